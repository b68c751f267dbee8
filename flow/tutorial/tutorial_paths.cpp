/*
 * Resolves the page and control indices of a tutorial step against the screens.
 */
#include "flow/tutorial/tutorial_paths.h"

#include "screens/lists/item_node.h"

namespace Zel::UI {

void NavigatorPath::Open(ISectionsNavigator& navigator, ISectionsNavigator::Callback callback) const
{
    // Zero is a valid index, as kNone is -1. With section 2 and subSection 1 both set, only
    // section 2 opens.
    if (section >= 0) {
        navigator.OpenSection(section, std::move(callback));
    } else if (subSection >= 0) {
        navigator.OpenSubSection(subSection, std::move(callback));
    } else {
        Engine::Notify(callback, 0.0f);
    }
}

TutorialControlInfo SectionsItemsPath::Get(const SectionsItemsResolver& resolver) const
{
    if (kind == Kind::Item) {
        ListItem* entry = resolver.GetListItem(index);
        // The button takes the tap but the whole entry is lit up; without an entry both are null.
        return {entry ? entry->GetButton() : nullptr, entry};
    }
    Engine::Widget* button =
        kind == Kind::Section ? resolver.GetSectionButton(index) : resolver.GetSubSectionButton(index);
    return {button, button};
}

} // namespace Zel::UI
