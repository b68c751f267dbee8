#pragma once

#include "model/dispatcher.h"
#include "model/time/timer_scheduler.h"

#include <memory>

namespace Zel::Logic {

// Hears that the energy has been set.
class IEnergyHandler {
public:
    virtual ~IEnergyHandler() = default;
    virtual void OnEnergyChanged() {}
};

// The energy that turns cost. The maximum only limits what comes back with time: the energy may lie above it.
class EnergyManager : public Dispatcher<IEnergyHandler> {
public:
    EnergyManager(int energy, int maximum);

    int GetEnergy() const { return _energy; }
    int GetMaxEnergy() const { return _maximum; }

    void SetEnergy(int energy);
    void OnEnergyChanged();

private:
    int _energy;
    int _maximum;
};

// Gives back one unit of energy a period for as long as it is below the maximum.
class EnergyRestorer final : public IEnergyHandler {
public:
    // Catches up at once on the periods that have passed since the saved `restoreTime`.
    EnergyRestorer(std::shared_ptr<EnergyManager> manager, std::shared_ptr<ITimerScheduler> scheduler, double period,
                   double restoreTime);
    ~EnergyRestorer() override;

    void OnEnergyChanged() override;

    // From 0 to 1; 1 when nothing is being restored.
    double GetRestoreCompletion() const;
    // When the next unit comes back; 0 when nothing is being restored.
    double GetRestoreTime() const;
    double GetPeriod() const { return _period; }

private:
    void UpdateTimer(double fireTime);
    void StopTimer();
    void Restore(int count);

    std::shared_ptr<EnergyManager> _manager;
    std::shared_ptr<ITimerScheduler> _scheduler;
    Timer* _timer = nullptr;
    double _period;
    Subscription _subscription = _manager->Subscribe(this);
};

// Pays for a turn.
class EnergySpender {
public:
    explicit EnergySpender(std::shared_ptr<EnergyManager> manager) : _manager(std::move(manager)) {}

    bool IsAvailable() const { return _manager->GetEnergy() > 0; }
    // Only while IsAvailable().
    void SpendEnergy() { _manager->SetEnergy(_manager->GetEnergy() - 1); }

private:
    std::shared_ptr<EnergyManager> _manager;
};

// What the energy panel shows.
struct EnergyFacade {
    EnergyFacade(std::shared_ptr<EnergyRestorer> energyRestorer, std::shared_ptr<EnergySpender> energySpender,
                 std::shared_ptr<EnergyManager> energyManager)
        : restorer(std::move(energyRestorer)), spender(std::move(energySpender)), manager(std::move(energyManager))
    {
    }

    std::shared_ptr<EnergyRestorer> restorer;
    std::shared_ptr<EnergySpender> spender;
    std::shared_ptr<EnergyManager> manager;
};

} // namespace Zel::Logic
