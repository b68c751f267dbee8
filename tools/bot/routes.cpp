/*
 * Maps an item's name to the taps that open its list, and recognises that list's entries and the
 * tutorial's arrow in a described screen. The lookup goes by prefix, so an item and its bare list
 * name give the same route.
 */
#include "tools/bot/routes.h"

#include <stdexcept>

namespace Zel::Drive {

namespace {

constexpr Route kRoutes[] = {
    {"story", "BottomBar/SectionButton0", "Profile/SectionButton0"},
    {"friend", "BottomBar/SectionButton0", "Profile/SectionButton1"},
    {"gadget", "BottomBar/SectionButton0", "Profile/SectionButton2"},
    {"work", "BottomBar/SectionButton1", "Earnings/SectionButton0"},
    {"crime", "BottomBar/SectionButton1", "Earnings/SectionButton1"},
    {"business", "BottomBar/SectionButton1", "Earnings/SectionButton2"},
    {"love", "BottomBar/SectionButton2", ""},
    {"respect", "BottomBar/SectionButton3", ""},
    {"school", "BottomBar/SectionButton4", ""},
};

} // namespace

const Route& Route::To(std::string_view item)
{
    // No prefix in the table begins another, so the order of the rows does not matter.
    for (const Route& route : kRoutes) {
        if (item.starts_with(route.prefix)) {
            return route;
        }
    }
    throw std::invalid_argument("no list holds " + std::string(item));
}

bool Route::LeadsTo(const NodeInfo& node) const
{
    const std::string& name = node.node->GetName();
    // The entry must stand directly under "List" in the path; a namesake elsewhere does not count.
    return name.starts_with(prefix) && node.path.ends_with("/List/" + name);
}

std::optional<Engine::Vec2> FindPointedPlace(const NodeInfo& node)
{
    if (!node.Matches("TutorialControl/Arrow")) {
        return std::nullopt;
    }
    // Pixels grow downwards: an arrow 80 high with its centre at 400 gives 460, which is 20 below
    // its lower edge.
    return node.GetCenter() + Engine::Vec2{0, node.rect.size.height * 0.75f};
}

} // namespace Zel::Drive
