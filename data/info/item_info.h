#pragma once

#include "data/info/info_library.h"
#include "support/container.h"

#include <string>

namespace Zel::UI {

// The texts, pictures and sounds of an item.
struct ItemInfo {
    std::string id;
    std::string title;
    std::string icon;
    std::string unavailableIcon;
    std::string activateText;       // on the button of an item that costs nothing
    std::string secondActivateText; // on an owned business that needs no payments
    std::vector<std::string> sounds;

    using Key = std::string;
    bool Matches(const Key& key) const { return id == key; }
};

} // namespace Zel::UI

namespace Zel::Reader {

// id;icon;unavailable icon;title;sounds;activate text;second activate text
struct ItemsInfoReader {
    static bool Read(const std::string& line, UI::ItemInfo& out);
};

} // namespace Zel::Reader

namespace Zel::Composition {

std::shared_ptr<UI::InfoLibrary<UI::ItemInfo>> MakeItemInfoLibrary(Container& context);

// Registers the library of item texts.
struct ItemInfoComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
