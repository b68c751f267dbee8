#include "tests/game/game_test.h"

#include <functional>

namespace Zel::Testing {
namespace {

using enum Logic::ParameterType;

// One dialog, as a player comes upon it, and the taps that take him out of it.
struct DialogCase {
    const char* dialog;
    std::function<void(SavedState&)> prepare;
    // Taps from the home, if it does not come by itself.
    std::vector<std::string> open;
    std::vector<std::string> wayOut;
    // Or goes with its scene, which fades away.
    bool playsExit = true;
    // Where the taps that open it are.
    const char* list = nullptr;
};

// The window of the tests, in points and pixels alike.
constexpr Engine::Size kWindow{768, 1365};

void ZeroLove(SavedState& save, int turns)
{
    save.player.love.value = 0;
    for (auto& [type, run] : save.zeroRuns) {
        run = type == Love ? turns : 0;
    }
}

const DialogCase kDialogs[] = {
    {"AlertDialog", [](SavedState& save) { ZeroLove(save, 4); }, {}, {"AlertDialog/CloseButton"}},
    {"FailDialog", [](SavedState& save) { ZeroLove(save, 7); }, {}, {"FailDialog/RestartButton"}, false},
    {"LossDialog",
     [](SavedState& save) {
         save.businesses.push_back({"business1", 0, 0});
         save.lostBusinesses.push_back(save.businesses.back());
     },
     {},
     {"LossDialog/Button"}},
    {"Alert1DayDialog",
     [](SavedState& save) {
         save.turn = 100;
         save.businesses.push_back({"business3", 0, 0});
     },
     {},
     {"Alert1DayDialog/Button"}},
    {"ResponceNotificationLayer",
     [](SavedState& save) { save.currentEvent = "cell"; },
     {},
     {"VariantButtonsLayer/Button", "EventResultLayer/Button"}},
    {"PetsDialog",
     [](SavedState& save) {
         save.pets = {"cat"};
         save.hasPetsEvent = true;
     },
     {},
     {"PetsDialog/ResultLayer/Button"}},
    {"LevelUpDialog",
     [](SavedState& save) { save.experience = 49; },
     {"work1/Button"},
     {"LevelUpDialog/Button"},
     true,
     "work"},
    {"DailyBonusDialog", [](SavedState& save) { save.activeDays = {0}; }, {}, {"DailyBonusDialog/Button"}},
    {"ExchangeDialog", [](SavedState&) {}, {"ExchangeButton/Button"}, {"ExchangeDialog/CloseButton"}, true, "work"},
    {"SafeDialog", [](SavedState&) {}, {"SafeButton/Button"}, {"SafeDialog/CloseButton"}},
};

class EveryDialog : public GameTest {
protected:
    void Open(const DialogCase& dialog)
    {
        SavedState save = QuietGame();
        dialog.prepare(save);
        WriteSave(save);
        Launch();
        // Frame by frame, so that a dialog of the first moments is seen coming in.
        TapWhenReady("StartScene/Button");
        if (dialog.list) {
            OpenList(dialog.list);
        }
        for (const std::string& button : dialog.open) {
            TapWhenReady(button);
        }
        ASSERT_TRUE(WaitFor(dialog.dialog));
    }

    float ShadeOpacity(const DialogCase& dialog) const
    {
        return NodeOf(std::string(dialog.dialog) + "/Back").GetOpacity();
    }

    // True when a tap there would go to the dialog, and to nothing beneath it.
    bool TakesTapAt(const DialogCase& dialog, Engine::Vec2 point)
    {
        const Engine::Node* owner = &NodeOf(dialog.dialog);
        for (const Engine::Node* node = _game->GetDirector().FindTouchTarget(point); node; node = node->GetParent()) {
            if (node == owner) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(EveryDialog, ShadesAndHoldsTheScreenComesAndGoesAndLetsThePlayerOut)
{
    for (const DialogCase& dialog : kDialogs) {
        SCOPED_TRACE(dialog.dialog);
        ASSERT_NO_FATAL_FAILURE(Open(dialog));
        EXPECT_LT(ShadeOpacity(dialog), 1) << "it comes in";
        _game->Wait(1);
        EXPECT_EQ(ShadeOpacity(dialog), 1);
        // All but the banner, which stays above the game. Rows of pixels count from the top.
        const Engine::Rect shade = _game->Get(std::string(dialog.dialog) + "/Back").rect;
        const auto banner = _game->Find("Banner");
        const float top = shade.origin.y;
        const float bottom = top + shade.size.height;
        EXPECT_EQ(top, banner ? banner->rect.origin.y + banner->rect.size.height : 0);
        EXPECT_EQ(bottom, kWindow.height);
        EXPECT_EQ(shade.size.width, kWindow.width);
        for (const float x : {2.f, kWindow.width - 2}) {
            for (const float y : {top + 2, bottom - 2}) {
                EXPECT_TRUE(TakesTapAt(dialog, {x, kWindow.height - y})) << x << " " << y;
            }
        }

        for (const std::string& button : dialog.wayOut) {
            TapWhenReady(button);
        }
        _game->RunFrames(2);
        if (dialog.playsExit) {
            ASSERT_TRUE(Shows(dialog.dialog));
            EXPECT_LT(ShadeOpacity(dialog), 1) << "it goes out";
        }
        EXPECT_TRUE(WaitUntilGone(dialog.dialog));
    }
}

} // namespace
} // namespace Zel::Testing
