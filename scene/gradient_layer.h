#pragma once

#include "engine/nodes/color_layer.h"
#include "scene/loading/loadable.h"

namespace Zel::Kovo {

// A gradient described by its custom property, "r,g,b,a;r,g,b,a;x,y": start colour, end colour and direction.
class GradientLayer final : public Engine::GradientLayer, public Loadable {
public:
    void OnLoad() override;
};

} // namespace Zel::Kovo
