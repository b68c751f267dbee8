/*
 * Shows an amount and, when asked, steps towards a new one with a small swell at each step. The
 * amount last written is kept beside the text, and each count starts from it, even if the count
 * before was cut short. Set and Animate both stop a count under way before they do anything else
 * to the text.
 */
#include "screens/top_bar/currency_label.h"

#include "scene/node_lookup.h"
#include "screens/indicators/number_shortener.h"

#include <cmath>

namespace Zel::UI {

namespace Actions = Engine::Actions;

namespace {

constexpr int kMostSteps = 5;
constexpr float kStepSeconds = 0.1f;
constexpr float kStepScale = 1.1f;

} // namespace

void CurrencyLabel::OnLoad()
{
    _label = Kovo::GetChildByNameRecursive<Engine::Text>(this, "Label");
    Set(0);
}

void CurrencyLabel::Set(double amount)
{
    if (_label) {
        StopCounting();
        Show(amount);
    }
}

float CurrencyLabel::Animate(double amount)
{
    if (!_label) {
        return 0;
    }
    // Even when the text is right already: a count under way would carry it off to an older amount.
    StopCounting();
    // Truncated amounts are compared, so a change too small to alter them starts no count.
    if (NumberShortener(NumberShortener::Truncate(_shown)).IsEqual(NumberShortener::Truncate(amount))) {
        return 0;
    }
    Engine::TimedAction* count = AnimateLabel(amount);
    if (!count) {
        Show(amount);
        return 0;
    }
    _label->RunAction(count);
    return count->GetDuration();
}

void CurrencyLabel::StopCounting()
{
    _label->StopAllActions();
    // A count stopped in the middle of a step would leave the label swollen.
    _label->SetScale(1);
}

void CurrencyLabel::Show(double amount)
{
    _label->SetText(NumberShortener::Format(amount));
    _shown = amount;
}

Engine::TimedAction* CurrencyLabel::AnimateLabel(double amount)
{
    // From 100 to 1100 takes five steps, 300, 500, 700, 900 and 1100, in 0.5 seconds. From 0 to 3
    // takes three, in 0.3 seconds. The fraction of a change below five is dropped from the number
    // of steps, not from the amount reached.
    const double change = amount - _shown;
    const int count = std::abs(change) < kMostSteps ? static_cast<int>(std::abs(change)) : kMostSteps;
    std::vector<Engine::TimedAction*> steps;
    for (int step = 1; step <= count; ++step) {
        // The last step takes the amount itself, so no rounding is left in it.
        const double reached = step == count ? amount : _shown + change * step / count;
        steps.push_back(Actions::ScaleTo(kStepSeconds, kStepScale));
        steps.push_back(Actions::Call([this, reached] {
            _label->SetScale(1);
            Show(reached);
        }));
    }
    return Actions::Sequence(steps);
}

} // namespace Zel::UI
