/*
 * Supplies the pictures for stats and money from a fixed list and grades the size of an effect
 * into three steps.
 */
#include "data/info/parameter_info.h"

namespace Zel::UI {

ParameterIntensity ParameterInfo::GetIntensity(double value)
{
    constexpr double kMediumFrom = 100;
    constexpr double kHighFrom = 1000;
    // Both limits belong to the higher step: 99.9 is Low, 100 is Medium and 1000 is High. Negative
    // values are Low.
    if (value >= kHighFrom) {
        return ParameterIntensity::High;
    }
    return value >= kMediumFrom ? ParameterIntensity::Medium : ParameterIntensity::Low;
}

} // namespace Zel::UI

namespace Zel::Composition {

std::shared_ptr<UI::ParameterInfoLibrary> MakeParameterInfoLibrary(Container&)
{
    using Logic::ParameterType;
    // A type without an entry here, such as Experience, gets the library's empty entry, whose
    // picture names are blank.
    return std::make_shared<UI::ParameterInfoLibrary>(std::vector<UI::ParameterInfo>{
        {"bonus_love_a.png", "bonus_love_n.png", "love.png", ParameterType::Love},
        {"bonus_school_a.png", "bonus_school_n.png", "ball.png", ParameterType::School},
        {"bonus_avtoritet_a.png", "bonus_avtoritet_n.png", "gun.png", ParameterType::Authority},
        {"bonus_pont_a.png", "bonus_pont_n.png", "ponty_b.png", ParameterType::Pont},
        {"bonus_rubels_a.png", "bonus_rubels_n.png", "r_button.png", ParameterType::Rubles},
        {"bonus_dollar_a.png", "bonus_dollar_n.png", "d_button.png", ParameterType::Dollars},
    });
}

void ParameterInfoComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeParameterInfoLibrary).singleInstance();
}

} // namespace Zel::Composition
