/*
 * Carries the energy and daily bonus clocks out of a running game and sets up equal clocks
 * elsewhere. On a save, the decorator has the facade read the clocks into a WidgetGameState and
 * gives that to the receiver. Compose goes the other way and spreads the fields of such a state
 * over container registrations.
 */
#include "services/widget/widget_state.h"

namespace Zel::UI {

WidgetGameFacade::WidgetGameFacade(std::shared_ptr<Logic::DailyBonusManager> bonus,
                                   std::shared_ptr<Logic::DailyBonusTimer> bonusTimer,
                                   std::shared_ptr<Logic::EnergyFacade> energy)
    : _bonus(std::move(bonus)), _bonusTimer(std::move(bonusTimer)), _energy(std::move(energy))
{
}

WidgetGameState WidgetGameFacade::GetState() const
{
    // Designated initialisers must keep the order of the fields in WidgetGameState; one left out
    // would silently take its default of 0.
    return {.energy = _energy->manager->GetEnergy(),
            .maxEnergy = _energy->manager->GetMaxEnergy(),
            .energyRestoreTime = _energy->restorer->GetRestoreTime(),
            .energyRestorePeriod = _energy->restorer->GetPeriod(),
            .dailyBonusDay = _bonus->GetCurrentDay(),
            .dailyBonusFireTime = _bonusTimer->GetFireTime()};
}

WidgetGameSaverDecorator::WidgetGameSaverDecorator(std::shared_ptr<IWidgetStateReceiver> receiver,
                                                   std::shared_ptr<IWidgetGameFacade> facade,
                                                   std::shared_ptr<IGameSaver> inner)
    : _receiver(std::move(receiver)), _facade(std::move(facade)), _inner(std::move(inner))
{
}

bool WidgetGameSaverDecorator::Save()
{
    // The receiver gets the state before the outcome of the save is known, so it keeps it even if
    // the inner saver then returns false.
    _receiver->SetState(_facade->GetState());
    return _inner->Save();
}

} // namespace Zel::UI

namespace Zel::Composition {

using namespace Logic;

void WidgetComposer::Compose(ContainerBuilder& builder, const UI::WidgetGameState& state)
{
    builder.registerType<EnergyFacade>().singleInstance();
    builder.registerType<EnergySpender>().singleInstance();
    builder.registerInstance(std::make_shared<EnergyManager>(state.energy, state.maxEnergy));
    // The energy manager above exists at once, but the restorer is made when first resolved, since
    // it needs other registrations. By then Compose has returned, so the lambda holds its own copy
    // of the state, not the reference.
    builder
        .registerInstanceFactory([state](Container& clocks) {
            return std::make_shared<EnergyRestorer>(clocks.resolve<EnergyManager>(), clocks.resolve<ITimerScheduler>(),
                                                    state.energyRestorePeriod, state.energyRestoreTime);
        })
        .singleInstance();

    // Naming a role with `as` stops a type from answering for itself; `asSelf` brings that back,
    // and both roles share one scheduler.
    builder.registerType<TimerScheduler>().as<ITimerScheduler>().asSelf().singleInstance();
    builder.registerType<Time>().as<ITime>().singleInstance();

    // Days are only counted here: there is no hero to take a reward.
    builder.registerInstance(std::make_shared<DailyBonusManager>(nullptr, std::vector<Parameter>{}, state.dailyBonusDay,
                                                                 std::vector<int>{}));
    builder
        .registerInstanceFactory([state](Container& clocks) {
            return std::make_shared<DailyBonusTimer>(clocks.resolve<DailyBonusManager>(),
                                                     clocks.resolve<ITimerScheduler>(), state.dailyBonusFireTime);
        })
        .singleInstance();
}

} // namespace Zel::Composition
