/*
 * Answers for a desktop window: no notch takes anything away, so the safe area is the whole
 * visible size from the origin.
 */
#include "scene/device.h"

#include "engine/app/director.h"

namespace Zel::Kovo {

bool Device::IsIPhoneX()
{
    return false;
}

Engine::Rect Device::GetSafeArea()
{
    return {{0, 0}, Engine::Director::Get().GetVisibleSize()};
}

} // namespace Zel::Kovo
