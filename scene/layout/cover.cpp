/*
 * Sizes and centres a background so that no part of the area stays bare.
 */
#include "scene/layout/cover.h"

#include <algorithm>

namespace Zel::Kovo {

void ScaleToCover(Engine::Node* background, Engine::Size area)
{
    const Engine::Size own = background ? background->GetSize() : Engine::Size{};
    if (own.width > 0 && own.height > 0) {
        // The larger ratio covers both sides: 100 by 50 on 200 by 200 gives 2 and 4, so 4 makes it
        // 400 by 200.
        background->SetScale(std::max(area.width / own.width, area.height / own.height));
        background->SetAnchor({0.5f, 0.5f});
        background->SetPosition(area.AsVector() * 0.5f);
    }
}

} // namespace Zel::Kovo
