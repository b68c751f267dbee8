/*
 * Restores energy over time through a timer that exists only while energy is below the maximum.
 * Every SetEnergy posts a notice, which brings the restorer back to UpdateTimer to start or stop
 * that timer. The timer's own callback sets energy as well, so this loop also ends the restoring
 * once the maximum is reached.
 */
#include "model/energy/energy.h"

#include "support/saturate.h"

#include <algorithm>
#include <utility>

namespace Zel::Logic {

EnergyManager::EnergyManager(int energy, int maximum) : _energy(std::max(energy, 0)), _maximum(maximum) {}

void EnergyManager::SetEnergy(int energy)
{
    _energy = energy;
    OnEnergyChanged();
}

void EnergyManager::OnEnergyChanged()
{
    Post(&IEnergyHandler::OnEnergyChanged);
}

EnergyRestorer::EnergyRestorer(std::shared_ptr<EnergyManager> manager, std::shared_ptr<ITimerScheduler> scheduler,
                               double period, double restoreTime)
    : _manager(std::move(manager)), _scheduler(std::move(scheduler)), _period(period)
{
    UpdateTimer(restoreTime);
}

EnergyRestorer::~EnergyRestorer()
{
    StopTimer();
}

void EnergyRestorer::OnEnergyChanged()
{
    // The 0 matters only if a timer has to be started; a running one keeps its progress.
    UpdateTimer(0);
}

double EnergyRestorer::GetRestoreCompletion() const
{
    return _timer ? std::clamp(_scheduler->GetCompletion(_timer), 0.0, 1.0) : 1;
}

double EnergyRestorer::GetRestoreTime() const
{
    return _timer ? _timer->GetFireTime() : 0;
}

void EnergyRestorer::UpdateTimer(double fireTime)
{
    if (_manager->GetEnergy() >= _manager->GetMaxEnergy()) {
        StopTimer();
    } else if (!_timer) {
        // A saved time that can be resumed keeps its progress; otherwise a full period starts now.
        const double start = _scheduler->CanResumeAt(fireTime) ? fireTime : _scheduler->Now() + _period;
        _timer = _scheduler->Schedule(start, _period, [this](int periods) { Restore(periods); });
        // No turn can be made without energy, so a clock that is put right must not hold it up for hours or years.
        _timer->LimitWait();
        // This may call Restore, which can reach the maximum and clear `_timer` through the
        // notice. So `_timer` is assigned beforehand and must not be used afterwards.
        _timer->Update(_scheduler->Now());
    }
}

void EnergyRestorer::StopTimer()
{
    if (Timer* timer = std::exchange(_timer, nullptr)) {
        timer->Stop();
    }
}

void EnergyRestorer::Restore(int count)
{
    // With energy 3, a maximum of 6 and 5 periods passed, 8 is cut to 6.
    _manager->SetEnergy(std::min(SaturatingAdd(_manager->GetEnergy(), count), _manager->GetMaxEnergy()));
}

} // namespace Zel::Logic
