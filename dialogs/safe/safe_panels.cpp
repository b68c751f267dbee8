/*
 * Shows the safe's capacity and how far the hero's dollars fill it. Both panels subscribe to the
 * game dispatcher when constructed, look up their widgets in OnLoad, and redraw on each state
 * change from the model's current numbers.
 */
#include "dialogs/safe/safe_panels.h"

#include "scene/node_lookup.h"
#include "screens/indicators/amount_label.h"
#include "support/saturate.h"

namespace Zel::UI {

namespace {

// A safe without room is full.
double GetOccupancyPercent(double dollars, double capacity)
{
    constexpr double kFull = 100;
    // 250 dollars in a safe of 1000 give 25. With a capacity of 0 and no debt the comparison
    // fails, so the result is 100 and nothing is divided by zero.
    return dollars < capacity ? dollars * kFull / capacity : kFull;
}

} // namespace

SafeCapacityPanel::SafeCapacityPanel(std::shared_ptr<Logic::Safe> safe,
                                     const std::shared_ptr<Logic::GameDispatcher>& dispatcher)
    : _subscription(dispatcher->Subscribe(this)), _safe(std::move(safe))
{
}

void SafeCapacityPanel::OnLoad()
{
    _label = Kovo::GetChildByNameRecursive<Engine::Text>(this, "Label");
    UpdateLabel();
}

void SafeCapacityPanel::UpdateLabel()
{
    ShowAmount(_label, _safe->capacity);
}

SafePanel::SafePanel(const std::shared_ptr<Logic::GameDispatcher>& dispatcher,
                     std::shared_ptr<ISafePanelDelegate> delegate)
    : _subscription(dispatcher->Subscribe(this)), _delegate(std::move(delegate))
{
}

void SafePanel::OnLoad()
{
    _occupancyBar = Kovo::GetChildByNameRecursive<Engine::LoadingBar>(this, "OccupancyBar");
    _occupancyLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "OccupancyLabel");
    _capacityLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "CapacityLabel");
    _valueLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "ValueLabel");
    // Comes after the lookups, since it writes to the widgets they find; it gives the first values
    // before any state change.
    UpdateState();
}

void SafePanel::UpdateState()
{
    const double dollars = _delegate->GetSafe().player->dollars;
    const double capacity = _delegate->GetSafe().safe->capacity;
    const double percent = GetOccupancyPercent(dollars, capacity);
    if (_occupancyBar) {
        _occupancyBar->SetPercent(static_cast<float>(percent));
    }
    if (_occupancyLabel) {
        _occupancyLabel->SetText(std::to_string(Saturate<int>(percent)) + "%");
    }
    ShowAmount(_capacityLabel, capacity);
    // Shows all the dollars, even beyond the capacity: 1500 in a safe of 1000 reads as 1500 beside
    // a bar at 100.
    ShowAmount(_valueLabel, dollars);
}

} // namespace Zel::UI
