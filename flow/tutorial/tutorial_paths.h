#pragma once

#include "engine/widgets/widget.h"
#include "screens/sections/sections_items_resolver.h"
#include "screens/sections/sections_navigator.h"

namespace Zel::UI {

// A page to take the player to: a section, or else a sub-section of the page on show.
struct NavigatorPath {
    static constexpr int kNone = -1;

    // A path to nowhere calls back at once.
    void Open(ISectionsNavigator& navigator, ISectionsNavigator::Callback callback) const;

    int section = kNone;
    int subSection = kNone;
};

// What the player is to tap, and what is lit up meanwhile.
struct TutorialControlInfo {
    Engine::WeakRef<Engine::Widget> control;
    Engine::WeakRef<Engine::Node> node;
};

// A control to point the player to.
struct SectionsItemsPath {
    enum class Kind { Section, SubSection, Item };

    static SectionsItemsPath Section(int index) { return {Kind::Section, index}; }
    static SectionsItemsPath SubSection(int index) { return {Kind::SubSection, index}; }
    static SectionsItemsPath Item(int index) { return {Kind::Item, index}; }

    // The control is null when it is not on show.
    TutorialControlInfo Get(const SectionsItemsResolver& resolver) const;

    Kind kind = Kind::Section;
    int index = 0;
};

} // namespace Zel::UI
