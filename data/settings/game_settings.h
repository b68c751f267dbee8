#pragma once

#include "data/settings/rows.h"
#include "model/levels/level_component.h"

namespace Zel::Composition {

// The five settings tables, read once when it is made.
class GameSettings {
public:
    GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Each replaces one list by the valid rows of the text.
    void ReadLevels(std::istream& stream);
    void ReadSuperEvents(std::istream& stream);
    void ReadItems(std::istream& stream, const Reader::Reader* reader);
    void ReadEvents(std::istream& stream, const Reader::Reader* reader);
    void ReadBusiness(std::istream& stream, const Reader::Reader* reader);

    // The row of the business that the item grants, at that level; null when there is none.
    const Reader::BusinessEntry* GetBusiness(const Reader::ItemEntry& item) const;
    std::vector<Logic::PlayerLevelInfo> GetPlayerLevelInfo() const;
    std::vector<Logic::Parameter> GetVideoBonusPerLevel() const;
    // Element k is what it takes to leave level k, so the top level has none.
    std::vector<double> GetExperiencePerLevel() const;
    std::vector<Logic::UnlockInfo> GetUnlockInfo() const;
    bool IsRevertable(const std::string& eventName) const;

    std::vector<Reader::BusinessEntry> business;
    std::vector<Reader::ItemEntry> items;
    std::vector<Reader::LevelEntry> levels;
    std::vector<Reader::EventEntry> events;
    std::vector<Logic::SuperEvent> superEvents;

private:
    void ReadAll();
};

} // namespace Zel::Composition
