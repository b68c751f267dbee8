/*
 * Moves the bars for the stats and for experience, and works out how long each move lasts. A stat
 * has two bars on top of each other: one leads to the new value and the other follows after a
 * short delay. Experience has one bar whose width within its parent is its only record of
 * progress, so a new move starts from wherever the last one got to. The Animate methods return the
 * full time at once, while the actions run on later frames.
 */
#include "screens/top_bar/progress_bars.h"

#include "data/tables/numbers.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"

#include <cmath>

namespace Zel::UI {

namespace Actions = Engine::Actions;

namespace {

constexpr float kFullPercent = 100;
constexpr float kLeadSeconds = 0.1f;
constexpr float kShortestFillSeconds = 0.5f;
constexpr float kLongestFillSeconds = 1;
constexpr float kEaseRate = 2;

// The seconds that a bar takes to move between two shares of its length.
float EvaluateDuration(float from, float to)
{
    // A longer move takes more time, but not in proportion: no change gives 0.5 seconds, half the
    // bar 1 - 0.5 * 0.25 = 0.875, and the whole bar 1.
    const float untouched = 1 - std::abs(to - from);
    return kLongestFillSeconds - (kLongestFillSeconds - kShortestFillSeconds) * untouched * untouched;
}

float ToPercent(Logic::LimitedValue stat)
{
    // A stat without a maximum shows as empty, which also avoids dividing by zero.
    return stat.max == 0 ? 0 : static_cast<float>(stat.value / stat.max * kFullPercent);
}

void MoveBar(Engine::LoadingBar* bar, float seconds, float percent, float delay)
{
    // The starting percent is read here and not after the delay, so an older move must be stopped
    // or both would write to the bar.
    auto* move = Actions::Tween(seconds, bar->GetPercent(), percent, [bar](float now) { bar->SetPercent(now); });
    bar->StopAllActions();
    bar->RunAction(delay > 0 ? Actions::Sequence({Actions::Delay(delay), move}) : move);
}

Engine::TimedAction* EaseAction(Engine::TimedAction* action)
{
    // Only a move of no length lasts exactly the shortest time and stays plain. Filling up and
    // starting again is eased as one action, not as two.
    return action->GetDuration() > kShortestFillSeconds ? Actions::EaseOut(action, kEaseRate) : action;
}

} // namespace

void ParameterProgressBar::OnLoad()
{
    _backBar = Kovo::GetChildByNameRecursive<Engine::LoadingBar>(this, "BackBar");
    _bar = Kovo::GetChildByNameRecursive<Engine::LoadingBar>(this, "Bar");
}

void ParameterProgressBar::Set(Logic::LimitedValue stat)
{
    SetAlert(stat.value == 0);
    Set(ToPercent(stat));
}

void ParameterProgressBar::Set(float percent)
{
    for (Engine::LoadingBar* bar : {_bar, _backBar}) {
        if (bar) {
            bar->StopAllActions();
            bar->SetPercent(percent);
        }
    }
}

float ParameterProgressBar::Animate(Logic::LimitedValue stat)
{
    SetAlert(stat.value == 0);
    return Animate(ToPercent(stat));
}

float ParameterProgressBar::Animate(float percent)
{
    if (!_bar || !_backBar) {
        return 0;
    }
    // From 40 to 70 the back bar gets there in 0.1 seconds, and the front bar then takes 1 - 0.5 *
    // 0.49 = 0.755, so 0.855 is returned.
    const bool isRising = _bar->GetPercent() < percent;
    Engine::LoadingBar* leader = isRising ? _backBar : _bar;
    Engine::LoadingBar* follower = isRising ? _bar : _backBar;

    // Timed by the follower's own distance, as the two bars may stand apart when an earlier move
    // is cut short.
    const float seconds = EvaluateDuration(follower->GetPercent() / kFullPercent, percent / kFullPercent);
    MoveBar(leader, kLeadSeconds, percent, 0);
    MoveBar(follower, seconds, percent, kLeadSeconds);
    return kLeadSeconds + seconds;
}

void ParameterProgressBar::SetAlert(bool isAlert)
{
    // The animation plays only when the state changes, so a stat that stays at zero doesn't start
    // it again.
    if (isAlert != _isAlert) {
        Kovo::PlayAnimation(this, isAlert ? "alert" : "normal");
        _isAlert = isAlert;
    }
}

void ExperienceProgressBar::OnLoad()
{
    _label = Kovo::GetChildByNameRecursive<Engine::Text>(this, "Label");
    _bar = Kovo::GetChildByNameRecursive(this, "Bar");
    if (_label) {
        // Takes the level from the scene's own text, which counts from 1, so that setting that
        // same level leaves the text alone.
        _level = Reader::ParseInteger(_label->GetText()) - 1;
    }
}

void ExperienceProgressBar::Set(double fraction, int level)
{
    if (_bar) {
        _bar->StopAllActions();
        SetPercentage(static_cast<float>(fraction));
    }
    SetLevel(level);
}

float ExperienceProgressBar::Animate(double fraction, int level)
{
    // Must be compared before SetLevel overwrites the old level.
    const bool isSameLevel = level == _level;
    SetLevel(level);
    if (!_bar) {
        return 0;
    }
    const float from = GetPercentage();
    const auto to = static_cast<float>(fraction);
    // From 0.8 to 0.3 of the next level, the bar takes 0.68 seconds to fill and 0.755 to reach
    // 0.3, 1.435 in all. The label shows the new level from the start.
    auto* action = EaseAction(isSameLevel ? AnimatePercentage(from, to)
                                          : Actions::Sequence({AnimatePercentage(from, 1), AnimatePercentage(0, to)}));
    _bar->StopAllActions();
    _bar->RunAction(action);
    return action->GetDuration();
}

float ExperienceProgressBar::GetPercentage() const
{
    const float full = _bar->GetParent()->GetSize().width;
    // A parent without width counts as an empty bar, not a division by zero.
    return full > 0 ? _bar->GetSize().width / full : 0;
}

void ExperienceProgressBar::SetPercentage(float fraction)
{
    _bar->SetSize({fraction * _bar->GetParent()->GetSize().width, _bar->GetSize().height});
}

void ExperienceProgressBar::SetLevel(int level)
{
    if (_label && level != _level) {
        _label->SetText(std::to_string(level + 1));
    }
    // Kept even without a label, since Animate needs it to notice a new level.
    _level = level;
}

Engine::TimedAction* ExperienceProgressBar::AnimatePercentage(float from, float to)
{
    return Actions::Tween(EvaluateDuration(from, to), from, to, [this](float now) { SetPercentage(now); });
}

} // namespace Zel::UI
