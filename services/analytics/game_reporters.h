/*
 * Turns game events into analytics reports. The level reporter wraps another level component and
 * forwards its calls, two components report on each turn, and the energy reporter subscribes to
 * the energy manager. They share the analytics service and keep no record of what was sent, so a
 * repeated event is reported again.
 */
#pragma once

#include "model/energy/energy.h"
#include "model/levels/level_component.h"
#include "model/losing/fail_detector.h"
#include "services/analytics/analytics.h"

namespace Zel::UI {

// Reports each level reached.
class LevelComponentAnalyticsDecorator final : public Logic::ILevelComponent {
public:
    LevelComponentAnalyticsDecorator(std::shared_ptr<ILevelComponent> inner, std::shared_ptr<IAnalytics> analytics)
        : _inner(std::move(inner)), _analytics(std::move(analytics))
    {
    }

    int GetLevel() const override { return _inner->GetLevel(); }

    void LevelUp(int level) override
    {
        // The report goes out before the inner component, and whatever it sets off, handles the
        // new level.
        _analytics->LevelUp(level);
        _inner->LevelUp(level);
    }

private:
    std::shared_ptr<ILevelComponent> _inner;
    std::shared_ptr<IAnalytics> _analytics;
};

// Reports the countdown to a lost game, and the loss.
class FailAnalyticsGameComponent final : public Logic::IGameComponent {
public:
    FailAnalyticsGameComponent(std::shared_ptr<Logic::FailDetector> detector, std::shared_ptr<IAnalytics> analytics)
        : _detector(std::move(detector)), _analytics(std::move(analytics))
    {
    }

    void MakeTurn(const std::string&) override
    {
        // The loss is tested first, so a lost game sends Fail and no Warning. A count still at
        // kTurnsToLose means no countdown is running, and nothing is sent.
        if (_detector->IsFailed()) {
            _analytics->Fail();
        } else if (const int daysLeft = _detector->GetDaysLeft(); daysLeft < Logic::FailDetector::kTurnsToLose) {
            _analytics->Warning(daysLeft);
        }
    }

private:
    std::shared_ptr<Logic::FailDetector> _detector;
    std::shared_ptr<IAnalytics> _analytics;
};

// Reports the item of each turn.
class ItemsAnalyticsGameComponent final : public Logic::IGameComponent {
public:
    explicit ItemsAnalyticsGameComponent(std::shared_ptr<IAnalytics> analytics) : _analytics(std::move(analytics)) {}

    void MakeTurn(const std::string& itemName) override { _analytics->Item(itemName); }

private:
    std::shared_ptr<IAnalytics> _analytics;
};

// Reports that the energy has run out.
class AnalyticsEnergyHandler final : public Logic::IEnergyHandler {
public:
    AnalyticsEnergyHandler(std::shared_ptr<Logic::EnergyManager> energy, std::shared_ptr<IAnalytics> analytics)
        : _energy(std::move(energy)), _analytics(std::move(analytics))
    {
    }

    void OnEnergyChanged() override
    {
        if (_energy->GetEnergy() == 0) {
            _analytics->NoEnergy();
        }
    }

private:
    std::shared_ptr<Logic::EnergyManager> _energy;
    std::shared_ptr<IAnalytics> _analytics;
    // Must stay below _energy, because members are initialised in the order of declaration and
    // this initialiser uses it. Being last, it is also destroyed first, while both services are
    // still held.
    Logic::Subscription _subscription = _energy->Subscribe(this);
};

} // namespace Zel::UI
