/*
 * Sets up a save in which eight things are due at launch and checks that the game tells them one
 * dialog at a time in a fixed order. The table rows and the save are prepared first, since Play
 * starts the pipeline. The test then walks through the expected dialogs, tapping each one away,
 * and finally reads the save.
 */
#include "scene/dialog/dialog.h"
#include "tests/game/game_test.h"

#include <algorithm>

namespace Zel::Testing {
namespace {

using Pipeline = GameTest;

TEST_F(Pipeline, WhatIsDueAtOnceIsToldOneDialogAtATimeTheGravestFirst)
{
    SetRows("superevents.csv", "trial;1;trial_ruin;trial_ruin;");
    SetRows("supereventsInfo.csv", "trial;GOX;Что выберете?;Это;То;");
    SetRows("events.csv", "trial_ruin;-business2;1;;\nyak_moo;+1Aut;1;;");
    SetRows("eventsInfo.csv", "trial_ruin;GOX;Вот и все.;bad\nyak_moo;GOX;Як мычит.;good");
    SetRows("business.csv", "business3;;;1000Usa;1");

    SavedState save = QuietGame();
    save.turn = 10;
    save.player.love.value = 0;
    save.zeroRuns.front().second = 6;
    // Each business has its part: business1 is already lost, business2 is taken by the answer, and
    // business3 is the one about to fall due.
    save.businesses.insert(save.businesses.end(), {{"business1"}, {"business2"}, {"business3"}});
    save.lostBusinesses = {{"business1"}};
    save.pets = {"yak"};
    save.hasPetsEvent = true;
    save.currentEvent = "trial";
    save.activeDays = {0};
    save.energy = 0;
    Play(save);

    const struct {
        std::string_view dialog;
        std::vector<std::string_view> taps;
    } told[] = {
        {"the warning", {"Panel/CloseButton"}},
        {"the waiting loss", {"LossDialog/Button"}},
        {"the pet", {"ResultLayer/Button"}},
        {"the question", {"VariantButtonsLayer/Button", "EventResultLayer/Button"}},
        {"the loss that the answer caused", {"LossDialog/Button"}},
        {"the daily bonus", {"DailyBonusDialog/Button"}},
        {"the coming loss", {"Alert1DayDialog/Button"}},
        {"the lack of energy", {"EnergyDialog/CloseButton"}},
    };
    const auto countDialogs = [this] {
        return std::ranges::count_if(_game->Tree(), [](const Drive::NodeInfo& node) {
            // The pointer cast gives null for other nodes, so dialogs of any derived type are
            // counted whatever their names.
            return dynamic_cast<const Kovo::Dialog*>(node.node) != nullptr;
        });
    };
    for (const auto& [dialog, taps] : told) {
        _game->Wait(2);
        ASSERT_EQ(countDialogs(), 1) << dialog;
        for (const std::string_view button : taps) {
            ASSERT_NO_THROW(TapWhenReady(button)) << dialog;
        }
    }
    _game->Wait(2);
    EXPECT_EQ(countDialogs(), 0);

    // Without quitting: each dialog that changed the game was followed by a save.
    const SavedState after = ReadSave();
    // One pont comes from the yak and ten from the first bonus day.
    EXPECT_EQ(after.player.pont, 1 + 10);
    // What remains is the story and business3.
    EXPECT_EQ(after.businesses.size(), 2u);
    EXPECT_EQ(after.turn, save.turn);
}

} // namespace
} // namespace Zel::Testing
