#pragma once

#include "data/info/info_library.h"
#include "model/parameters/parameter.h"
#include "support/container.h"

#include <string>

namespace Zel::UI {

// How strong an effect looks. The number is that of the marks shown.
enum class ParameterIntensity { Low = 1, Medium = 2, High = 3 };

// The pictures of a parameter.
struct ParameterInfo {
    std::string image;
    std::string unavailableImage;
    std::string icon;
    Logic::ParameterType type = Logic::ParameterType::None;

    using Key = Logic::ParameterType;
    bool Matches(const Key& key) const { return type == key; }

    static ParameterIntensity GetIntensity(double value);
};

using ParameterInfoLibrary = InfoLibrary<ParameterInfo>;

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::ParameterInfoLibrary> MakeParameterInfoLibrary(Container& context);

// Registers the library of the pictures of stats and money.
struct ParameterInfoComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
