/*
 * Stands in for the game and the interface on both sides of saving and loading. Loading code calls
 * the setters, each of which stores its value in a public field, and saving code calls the
 * getters, which read the same fields. A test can therefore fill the fields directly and save
 * them, or load into a fresh object and look at the fields.
 */
#pragma once

#include "data/save/interface_state.h"
#include "model/game/game_state.h"

namespace Zel::Testing {

// Keeps whatever is loaded into it, as it came, and gives the same back for saving.
struct SavedState final : Logic::IGameFacade, Logic::IGameCompilator, UI::IStateFacade, UI::IStateCompilator {
    using Names = std::vector<std::string>;
    using Businesses = std::vector<Logic::Business>;
    using Runs = std::vector<std::pair<Logic::ParameterType, int>>;
    using Rates = std::vector<std::pair<Logic::Parameter, Logic::Parameter>>;

    int GetTurn() const override { return turn; }
    double GetExperience() const override { return experience; }
    // Refers to the stored player, so the result is valid only while this object lives and shows
    // any later SetPlayer.
    const Logic::Player& GetPlayer() const override { return player; }
    // Returns a copy, as the other getters of lists do, so changing the result leaves the stored
    // state alone.
    Businesses GetBusiness() const override { return businesses; }
    bool GetHasPetsEvent() const override { return hasPetsEvent; }
    int GetEventsCooldown() const override { return eventsCooldown; }
    std::string GetCurrentEventName() const override { return currentEvent; }
    // A list of pairs and not a map, so order and duplicates survive as they were loaded.
    Runs GetZeroParameters() const override { return zeroRuns; }
    Rates GetCurrencyConvertionRate() const override { return rates; }
    double GetSafeCapacity() const override { return safeCapacity; }
    int GetDailyBonusCurrentDay() const override { return bonusDay; }
    std::vector<int> GetDailyBonusActiveDays() const override { return activeDays; }
    double GetDailyBonusFireTime() const override { return bonusTime; }
    int GetEnergy() const override { return energy; }
    double GetEnergyRestoreTime() const override { return restoreTime; }
    Businesses GetLostBusiness() const override { return lostBusinesses; }
    Names GetPets() const override { return pets; }
    UI::LayerPositions GetSectionsLayersState() const override { return sections; }
    // The field names differ from the interface here: the items' layers are kept in `lists`, and
    // the checked items below in `seenItems`.
    UI::LayerPositions GetItemsLayersState() const override { return lists; }
    Names GetCheckedItemsState() const override { return seenItems; }
    Names GetFinishedTutorialStages() const override { return finishedTutorials; }
    UI::SoundMusicSwitches GetSoundMusicStage() const override { return switches; }
    bool GetWasRated() const override { return wasRated; }

    // Nothing is checked or clamped: a turn of -1 comes back as -1, so a test sees exactly what
    // the loader passed.
    void SetTurn(int value) override { turn = value; }
    void SetExperience(double value) override { experience = value; }
    void SetPlayer(const Logic::Player& value) override { player = value; }
    void SetBusiness(Businesses value) override { businesses = value; }
    void SetHasPetsEvent(bool value) override { hasPetsEvent = value; }
    void SetEventsCooldown(int value) override { eventsCooldown = value; }
    void SetCurrentEventName(const std::string& value) override { currentEvent = value; }
    void SetZeroParameters(const Runs& value) override { zeroRuns = value; }
    void SetCurrencyConvertionRate(Rates value) override { rates = value; }
    void SetSafeCapacity(double value) override { safeCapacity = value; }
    // The one setter that fills two fields, each read by a getter of its own. The fire time is not
    // touched and has its own setter.
    void SetDailyBonus(int day, std::vector<int> days) override
    {
        bonusDay = day;
        activeDays = days;
    }
    void SetDailyBonusFireTime(double value) override { bonusTime = value; }
    void SetEnergy(int value) override { energy = value; }
    void SetEnergyRestoreTime(double value) override { restoreTime = value; }
    // Kept apart from `businesses`: neither setter moves or removes an entry in the other list.
    void SetLostBusiness(Businesses value) override { lostBusinesses = value; }
    void SetPets(Names value) override { pets = value; }
    void SetSectionsLayersState(UI::LayerPositions value) override { sections = value; }
    void SetItemsLayersState(UI::LayerPositions value) override { lists = value; }
    void SetCheckedItemsState(Names value) override { seenItems = value; }
    void SetFinishedTutorialStages(Names value) override { finishedTutorials = value; }
    void SetSoundMusicStage(UI::SoundMusicSwitches value) override { switches = value; }
    void SetWasRated(bool value) override { wasRated = value; }

    // The defaults are what a getter gives when its setter was never called. A loaded zero looks
    // the same as a value that was not loaded, so a test that must tell them apart needs a value
    // other than the default.
    int turn = 0;
    double experience = 0;
    Logic::Player player;
    Businesses businesses;
    bool hasPetsEvent = false;
    int eventsCooldown = 0;
    std::string currentEvent;
    Runs zeroRuns;
    Rates rates;
    double safeCapacity = 0;
    Businesses lostBusinesses;
    // The day and the active days are stored independently, with no check that the day is among
    // them.
    int bonusDay = 0;
    std::vector<int> activeDays;
    double bonusTime = 0;
    int energy = 0;
    double restoreTime = 0;
    Names pets;
    UI::LayerPositions sections;
    UI::LayerPositions lists;
    Names seenItems;
    Names finishedTutorials;
    UI::SoundMusicSwitches switches;
    bool wasRated = false;
};

} // namespace Zel::Testing
