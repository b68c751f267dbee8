#pragma once

#include "engine/core/geometry.h"

namespace Zel::Kovo {

// What scenes ask about the screen.
class Device {
public:
    Device() = delete;

    // Whether the screen has a notch that needs extra bars. A desktop window never has.
    static bool IsIPhoneX();

    // The rectangle in which scenes are built.
    static Engine::Rect GetSafeArea();
};

} // namespace Zel::Kovo
