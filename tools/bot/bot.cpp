/*
 * Plays turns through a loop of small steps: look at the screen, deal with the topmost dialog, or
 * else read the save, settle on an item and get one action closer to it. A step leaves no record
 * of how far it got; the next one judges afresh from the screen, so a missed tap or an inexact
 * scroll is simply followed by another try. A plan lives until the save file changes. Node
 * pointers lead into the last look and must not be used after a new one.
 */
#include "tools/bot/bot.h"

#include "data/save/game_data_writer.h"
#include "engine/platform/files.h"
#include "scene/dialog/dialog.h"
#include "support/container.h"
#include "support/saturate.h"
#include "tools/bot/routes.h"

#include <algorithm>
#include <stdexcept>

namespace Zel::Drive {

using Engine::Vec2;
using Logic::ParameterType;

namespace {

constexpr int kStepsPerTurn = 400;

// Seconds.
constexpr double kStepTime = 0.4;
constexpr double kTurnTime = 1.1;
constexpr double kCoastTime = 1.5;
constexpr double kRestTime = 3000;

// A list coasts on after a drag, to about this many times its length.
constexpr float kFling = 3;
// Of the slider's length: its knob and its whole percents make a tap inexact, and too little would be of no use.
constexpr float kSliderSlack = 0.02f;

bool IsDialog(const NodeInfo& node)
{
    return dynamic_cast<const Kovo::Dialog*>(node.node) != nullptr;
}

// For "business12" the prefix takes 8 letters, which leaves 12. A name that belongs to no list, or
// has no number after the prefix, throws.
int GetItemNumber(const std::string& item)
{
    return std::stoi(item.substr(Route::To(item).prefix.size()));
}

} // namespace

Bot::Bot(Driver& game) : _game(game), _tables(Balance::LoadTables()) {}

void Bot::MakeTurn()
{
    _game.Wait(kTurnTime);
    // With 0.4 s after each of 400 steps, the bot gives up after 160 s of game time, plus whatever
    // the steps themselves wait.
    for (int step = 0; step < kStepsPerTurn; ++step) {
        if (Step()) {
            ++_tally.turns;
            return;
        }
        _game.Wait(kStepTime);
    }
    throw std::runtime_error("no turn can be made" + (_plan ? " with " + _plan->item : "") + DescribeScreen());
}

bool Bot::Step()
{
    Look();
    if (const NodeInfo* dialog = Find(IsDialog)) {
        Answer(*dialog);
    } else if (FindLive("BottomBar/SectionButton0")) {
        // Reading first drops a plan that was made for an older save, so the bot thinks again
        // before it acts.
        ReadSave();
        if (!_plan) {
            _plan = Think();
        }
        return Pursue(*_plan);
    } else {
        TapIfLive("StartScene/Button");
    }
    return false;
}

void Bot::Answer(const NodeInfo& dialog)
{
    // Nothing is tapped during the clip; the waits between steps let it run on.
    if (dialog.Matches("AdClip")) {
        return;
    }
    if (const NodeInfo* arrow = Find([](const NodeInfo& node) { return FindPointedPlace(node).has_value(); })) {
        _game.Tap(*FindPointedPlace(*arrow));
        return;
    }
    // There is no return here: after the rest, control goes on to the close button, at the place
    // it had in the last look.
    if (dialog.Matches("EnergyDialog")) {
        _game.Away(kRestTime);
        ++_tally.rests;
    }
    if (TapIfLive("CloseButton")) {
        return;
    }

    std::vector<const NodeInfo*> buttons;
    for (const NodeInfo& node : _screen) {
        if (node.takesTouch && node.className.ends_with("Button")) {
            buttons.push_back(&node);
        }
    }
    if (!buttons.empty()) {
        // Evaluate1 yields an iterator over pointers, hence the two stars.
        const NodeInfo& button = **_dice.Evaluate1(buttons.begin(), buttons.end());
        _tally.restarts += button.click == "Restart";
        _game.Tap(button.GetCenter());
    }
}

// Any entry of the item's list shows that the list is open. An exchange goes before the play; once
// it reaches the save, the plan is void and the next step thinks again with the new amounts.
bool Bot::Pursue(const Plan& plan)
{
    const Route& route = Route::To(plan.item);
    const NodeInfo* entry = Find([&](const NodeInfo& node) { return route.LeadsTo(node); });
    if (!entry) {
        OpenList(plan.item);
    } else if (plan.sold != ParameterType::None) {
        Exchange(plan);
    } else if (const NodeInfo* button = FindLive(plan.item + "/Button")) {
        return Play(*button);
    } else {
        ScrollTo(plan.item, *entry);
    }
    return false;
}

void Bot::OpenList(const std::string& item)
{
    const Route& route = Route::To(item);
    // The button inside the page is tried before the tab: "story3" tries Profile/SectionButton0,
    // and BottomBar/SectionButton0 only when the first cannot be tapped.
    if (route.button.empty() || !TapIfLive(route.button)) {
        TapIfLive(route.tab);
    }
}

void Bot::ScrollTo(const std::string& item, const NodeInfo& someEntry)
{
    const NodeInfo* list = Find([](const NodeInfo& node) { return node.Matches("List"); });
    const auto rows = static_cast<float>(GetItemNumber(item) - GetItemNumber(someEntry.node->GetName()));
    const Vec2 center = list->GetCenter();
    // Rows are taken to be equally high. From entry 4 at y 500 to item 10, with rows of 100 and
    // the list's centre at 480, the distance is 500 + 600 - 480 = 620, so the finger moves up by
    // about 207 and the coasting does the rest.
    const float distance = someEntry.GetCenter().y + rows * someEntry.rect.size.height - center.y;
    _game.Drag(center, center - Vec2{0, distance / kFling});
    _game.Wait(kCoastTime);
}

bool Bot::Play(const NodeInfo& button)
{
    // Taken before the tap, because ReadSave replaces the saved game.
    const int turn = _savedGame->GetTurn();
    _game.Tap(button.GetCenter());
    // A save that changed without moving the turn on by one does not count as a turn.
    return ReadSave() && _savedGame->GetTurn() == SaturatingAdd(turn, 1);
}

void Bot::Exchange(const Plan& plan)
{
    const auto tapAndLook = [this](std::string_view names) {
        const bool isTapped = TapIfLive(names);
        _game.Wait(kStepTime);
        Look();
        return isTapped;
    };
    const bool buysDollars = plan.sold == ParameterType::Rubles;
    if (!tapAndLook("ExchangeButton/Button") ||
        !tapAndLook(buysDollars ? "ExchangeDialog/SectionButton0" : "ExchangeDialog/SectionButton1")) {
        return;
    }
    if (const NodeInfo* slider = FindLive("ExchangeDialog/Slider")) {
        const Engine::Rect track = slider->rect;
        // The knob is as wide as the slider is high, and stays within it.
        const float travel = track.size.width - track.size.height;
        // A share of 0.5 becomes 0.52. On a track 300 wide and 20 high the knob travels 280, so
        // the tap lands 10 + 145.6 = 155.6 from the left edge.
        const float share = std::min(static_cast<float>(plan.share) + kSliderSlack, 1.f);
        _game.Tap({track.Left() + track.size.height / 2 + share * travel, track.Center().y});
        _tally.exchanges += tapAndLook("ExchangeDialog/Button");
        // An exchange is not saved while the last turn is still being shown, but leaving always saves.
        _game.Away(0);
    }
}

const Balance::SimulatedGame& Bot::GetSavedGame()
{
    ReadSave();
    return *_savedGame;
}

bool Bot::ReadSave()
{
    // A missing file counts as an empty save. The first call builds a game even then, so
    // _savedGame has a value after any call.
    auto save = Engine::Files::ReadFile(_tables->resolve<UI::GameDataWriter>()->GetSavePath()).value_or("");
    if (_savedGame && save == _save) {
        return false;
    }
    _save = std::move(save);
    _savedGame.emplace(_tables, /*seed=*/0);
    _plan.reset();
    return true;
}

Bot::Plan Bot::Think()
{
    const double rubles = _savedGame->GetAmount(ParameterType::Rubles);
    const double dollars = _savedGame->GetAmount(ParameterType::Dollars);
    Plan plan{_player.ChooseItem(*_savedGame).name};
    // The player makes its exchanges in the copy, which shows what to sell.
    for (const auto& [currency, before] :
         {std::pair{ParameterType::Rubles, rubles}, {ParameterType::Dollars, dollars}}) {
        // If 1000 falls to 250, the share sold is 1 - 0.25 = 0.75.
        if (const double left = _savedGame->GetAmount(currency); left < before) {
            plan = {plan.item, currency, 1 - left / before};
        }
    }
    return plan;
}

void Bot::Look()
{
    _screen = _game.Tree();
}

const NodeInfo* Bot::Find(const Driver::Filter& filter) const
{
    // Nodes are kept in drawing order, so a search from the back meets the topmost first.
    const auto found = std::find_if(_screen.rbegin(), _screen.rend(), filter);
    return found == _screen.rend() ? nullptr : &*found;
}

const NodeInfo* Bot::FindLive(std::string_view names) const
{
    return Find([&](const NodeInfo& node) { return node.takesTouch && node.Matches(names); });
}

bool Bot::TapIfLive(std::string_view names)
{
    const NodeInfo* widget = FindLive(names);
    if (widget) {
        _game.Tap(widget->GetCenter());
    }
    return widget != nullptr;
}

std::string Bot::DescribeScreen() const
{
    std::string text = "; the screen has:";
    // This takes a new tree, since frames have run after the last look.
    for (const NodeInfo& node : _game.Tree()) {
        if (node.takesTouch || IsDialog(node)) {
            text += "\n  " + node.path;
        }
    }
    return text;
}

} // namespace Zel::Drive
