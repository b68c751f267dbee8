#pragma once

#include "data/info/character.h"
#include "data/info/info_library.h"
#include "support/container.h"

#include <string>

namespace Zel::UI {

enum class EventType : std::int32_t { None, Good, Bad };

// What is said when an event has happened.
struct EventInfo {
    std::string name;
    std::string text;
    std::string sound;
    Character character = Character::None;
    EventType type = EventType::None;

    using Key = std::string;
    bool Matches(const Key& key) const { return name == key; }
};

// The question of a question event, and its two or three answers.
struct SuperEventInfo {
    std::vector<std::string> answers;
    std::string name;
    std::string text;
    std::string sound;
    Character character = Character::None;

    using Key = std::string;
    bool Matches(const Key& key) const { return name == key; }
};

} // namespace Zel::UI

namespace Zel::Reader {

// Reads the rows and cells of the two tables of event texts. The rows come without a sound.
struct EventsInfoReader {
    // name;character;text;good or bad
    static bool Read(const std::string& line, UI::EventInfo& out);
    // name;character;question;answer;answer;third answer, if there is one
    static bool Read(const std::string& line, UI::SuperEventInfo& out);

    static bool Read(const std::string& cell, UI::Character& out);
    static bool Read(const std::string& cell, UI::EventType& out);
};

} // namespace Zel::Reader

namespace Zel::Composition {

std::shared_ptr<UI::InfoLibrary<UI::EventInfo>> MakeEventInfoLibrary(Container& context);
std::shared_ptr<UI::InfoLibrary<UI::SuperEventInfo>> MakeSuperEventInfoLibrary(Container& context);

// Registers the libraries of event and question texts.
struct EventInfoComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
