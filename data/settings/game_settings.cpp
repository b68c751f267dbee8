/*
 * Loads the five settings tables from their CSV files during construction and derives from them
 * the lists that the rules ask for. Levels and super events are parsed on their own, while items,
 * events and businesses share one Reader for their cells. The Get methods that return vectors
 * compute them anew on each call, so they follow the tables as last read. The position of a row in
 * the levels table is its level, counted from 0.
 */
#include "data/settings/game_settings.h"

#include "data/tables/data_source.h"
#include "data/tables/table.h"
#include "support/saturate.h"

#include <algorithm>

namespace Zel::Composition {

using Reader::FileDataSource;
using Reader::ReadRows;

GameSettings::GameSettings()
{
    ReadAll();
}

void GameSettings::ReadAll()
{
    const Reader::Reader reader = Reader::MakeSettingsReader();
    // The data source is a temporary that lives to the end of its statement, so it outlasts the
    // reading of its stream.
    ReadLevels(*FileDataSource("Settings/levels.csv").Open());
    ReadSuperEvents(*FileDataSource("Settings/superevents.csv").Open());
    ReadItems(*FileDataSource("Settings/items.csv").Open(), &reader);
    ReadEvents(*FileDataSource("Settings/events.csv").Open(), &reader);
    ReadBusiness(*FileDataSource("Settings/business.csv").Open(), &reader);
}

void GameSettings::ReadLevels(std::istream& stream)
{
    levels = ReadRows<Reader::LevelEntry>(stream, [](const auto& line, auto& row) { return row.Read(line); });
}

void GameSettings::ReadSuperEvents(std::istream& stream)
{
    superEvents = ReadRows<Logic::SuperEvent>(stream, Reader::SuperEventReader::Read);
}

void GameSettings::ReadItems(std::istream& stream, const Reader::Reader* reader)
{
    items = reader->ReadItemsEntries(stream);
}

void GameSettings::ReadEvents(std::istream& stream, const Reader::Reader* reader)
{
    events = ReadRows<Reader::EventEntry>(stream, [=](const auto& line, auto& row) { return row.Read(line, reader); });
}

void GameSettings::ReadBusiness(std::istream& stream, const Reader::Reader* reader)
{
    business = reader->ReadBusinessEntries(stream);
}

// The pointer leads into the business list, so reading that table again makes it invalid.
const Reader::BusinessEntry* GameSettings::GetBusiness(const Reader::ItemEntry& item) const
{
    return Logic::FindByBusiness(business, item.business);
}

std::vector<Logic::PlayerLevelInfo> GameSettings::GetPlayerLevelInfo() const
{
    std::vector<Logic::PlayerLevelInfo> infos;
    double maximum = 0;
    for (const Reader::LevelEntry& level : levels) {
        // The table holds increments, and the limits are their running total: increments of 10, 5
        // and 20 give maxima of 10, 15 and 35, the same for all three stats. ToFinite is applied
        // at each step, so that an overflowing sum does not carry infinity into later levels.
        maximum = ToFinite(maximum + level.statsIncrement);
        infos.push_back({maximum, maximum, maximum});
    }
    return infos;
}

std::vector<Logic::Parameter> GameSettings::GetVideoBonusPerLevel() const
{
    std::vector<Logic::Parameter> bonuses;
    for (const Reader::LevelEntry& level : levels) {
        bonuses.push_back({Logic::ParameterType::Pont, level.videoBonus});
    }
    return bonuses;
}

std::vector<double> GameSettings::GetExperiencePerLevel() const
{
    std::vector<double> experience;
    // Row 0 is skipped because the experience in a row is what it takes to reach it. Rows of 0,
    // 100 and 250 give 100 and 250: leaving level 0 takes 100. An empty table gives an empty list.
    for (size_t level = 1; level < levels.size(); ++level) {
        experience.push_back(levels[level].experience);
    }
    return experience;
}

std::vector<Logic::UnlockInfo> GameSettings::GetUnlockInfo() const
{
    std::vector<Logic::UnlockInfo> infos;
    for (const Reader::ItemEntry& item : items) {
        infos.push_back(item.MakeUnlockInfo());
    }
    return infos;
}

bool GameSettings::IsRevertable(const std::string& eventName) const
{
    const auto row = std::ranges::find(events, eventName, &Reader::EventEntry::name);
    // An unknown event name counts as not revertable.
    return row != events.end() && row->revertable;
}

} // namespace Zel::Composition
