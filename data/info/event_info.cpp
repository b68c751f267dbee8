/*
 * Turns two text tables into lookup libraries, one for plain events and one for question events.
 * MakeLibrary opens a table and hands ReadRows the row reader that overload resolution picks by
 * entry type; the row reader takes the texts and leaves keyword cells to the cell readers. The
 * tables have no sound column, so MakeLibrary sets the sound afterwards, when the type of a plain
 * event is already known.
 */
#include "data/info/event_info.h"

#include "data/tables/data_source.h"
#include "data/tables/table.h"

namespace Zel::Reader {

using UI::Character;
using UI::EventType;

bool EventsInfoReader::Read(const std::string& line, UI::EventInfo& out)
{
    enum Column { kName, kCharacter, kText, kTone, kColumnCount };
    return ReadRow(line, kColumnCount, out, [](const Cells& cells, UI::EventInfo& row) {
        // Assigning the whole row also resets the fields not named here, so the keyword cells must
        // be read after it.
        row = {.name = cells[kName], .text = cells[kText]};
        return Read(cells[kCharacter], row.character) && Read(cells[kTone], row.type);
    });
}

bool EventsInfoReader::Read(const std::string& line, UI::SuperEventInfo& out)
{
    enum Column { kName, kCharacter, kQuestion, kFirstAnswer, kSecondAnswer, kThirdAnswer, kColumnCount };
    return ReadRow(line, kColumnCount, out, [](const Cells& cells, UI::SuperEventInfo& row) {
        row = {.answers = {cells[kFirstAnswer], cells[kSecondAnswer]}, .name = cells[kName], .text = cells[kQuestion]};
        if (!cells[kThirdAnswer].empty()) {
            row.answers.push_back(cells[kThirdAnswer]);
        }
        // Two answers are required and the third is optional: an empty third cell leaves a list of
        // two, while an empty first or second makes the row fail.
        return !cells[kFirstAnswer].empty() && !cells[kSecondAnswer].empty() && Read(cells[kCharacter], row.character);
    });
}

bool EventsInfoReader::Read(const std::string& cell, Character& out)
{
    // The empty cell is a keyword too, so a line without a speaker is valid. The comparison is
    // exact: "Tufra" matches nothing, returns false and leaves the output untouched.
    static constexpr std::pair<std::string_view, Character> kKeywords[] = {
        {"", Character::None},         {"TUFRA", Character::Tufra}, {"KRUL", Character::Krul},
        {"GOX", Character::Gox},       {"VOTAS", Character::Votas}, {"MIRLA", Character::Mirla},
        {"ORVENA", Character::Orvena}, {"ZERK", Character::Zerk},   {"KESTA", Character::Kesta},
        {"BROLA", Character::Brola}};
    for (const auto& [keyword, character] : kKeywords) {
        if (cell == keyword) {
            out = character;
            return true;
        }
    }
    return false;
}

bool EventsInfoReader::Read(const std::string& cell, EventType& out)
{
    // Unlike an empty character, an empty type is a failure. The output is overwritten with None
    // even then.
    out = cell == "good" ? EventType::Good : cell == "bad" ? EventType::Bad : EventType::None;
    return out != EventType::None;
}

} // namespace Zel::Reader

namespace Zel::Composition {

namespace {

const char* GetSound(const UI::EventInfo& info)
{
    // The row reader accepts just Good and Bad, so the second sound stands for Bad here.
    return info.type == UI::EventType::Good ? "good.mp3" : "bad.wav";
}

const char* GetSound(const UI::SuperEventInfo&)
{
    return "event.mp3";
}

template <class Info>
std::shared_ptr<UI::InfoLibrary<Info>> MakeLibrary(const char* fileName)
{
    const auto table = Reader::FileDataSource(fileName).Open();
    auto entries = Reader::ReadRows<Info>(
        *table, [](const std::string& line, Info& row) { return Reader::EventsInfoReader::Read(line, row); });
    for (Info& entry : entries) {
        entry.sound = GetSound(entry);
    }
    return std::make_shared<UI::InfoLibrary<Info>>(std::move(entries));
}

} // namespace

std::shared_ptr<UI::InfoLibrary<UI::EventInfo>> MakeEventInfoLibrary(Container&)
{
    return MakeLibrary<UI::EventInfo>("Settings/eventsInfo.csv");
}

std::shared_ptr<UI::InfoLibrary<UI::SuperEventInfo>> MakeSuperEventInfoLibrary(Container&)
{
    return MakeLibrary<UI::SuperEventInfo>("Settings/supereventsInfo.csv");
}

void EventInfoComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeEventInfoLibrary).singleInstance();
    builder.registerInstanceFactory(MakeSuperEventInfoLibrary).singleInstance();
}

} // namespace Zel::Composition
