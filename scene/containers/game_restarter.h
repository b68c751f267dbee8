#pragma once

#include "engine/core/geometry.h"

namespace Zel::Composition {

// Builds the application anew from the save file, as at launch, and fades to its main scene.
class IGameRestarter {
public:
    virtual ~IGameRestarter() = default;
    virtual void Restart(Engine::Color fadeThrough) = 0;
};

} // namespace Zel::Composition
