#pragma once

#include "data/save/game_saver.h"
#include "model/bonus/daily_bonus.h"
#include "model/energy/energy.h"
#include "support/container.h"

namespace Zel::UI {

// The game's two real-time clocks, for something outside the game to show; nothing does at present. Times are
// wall-clock seconds.
struct WidgetGameState {
    int energy = 0;
    int maxEnergy = 0;
    double energyRestoreTime = 0; // 0 when nothing is being restored
    double energyRestorePeriod = 0;
    int dailyBonusDay = 0;
    double dailyBonusFireTime = 0;

    bool operator==(const WidgetGameState&) const = default;
};

// Takes a snapshot of the clocks.
class IWidgetGameFacade {
public:
    virtual ~IWidgetGameFacade() = default;
    virtual WidgetGameState GetState() const = 0;
};

// Reads the clocks of a running game.
class WidgetGameFacade final : public IWidgetGameFacade {
public:
    WidgetGameFacade(std::shared_ptr<Logic::DailyBonusManager> bonus,
                     std::shared_ptr<Logic::DailyBonusTimer> bonusTimer, std::shared_ptr<Logic::EnergyFacade> energy);

    WidgetGameState GetState() const override;

private:
    std::shared_ptr<Logic::DailyBonusManager> _bonus;
    std::shared_ptr<Logic::DailyBonusTimer> _bonusTimer;
    std::shared_ptr<Logic::EnergyFacade> _energy;
};

// Carries a snapshot out of the game.
class IWidgetStateReceiver {
public:
    virtual ~IWidgetStateReceiver() = default;
    virtual void SetState(const WidgetGameState& state) = 0;
};

// Hands out a snapshot before every save.
class WidgetGameSaverDecorator final : public IGameSaver {
public:
    WidgetGameSaverDecorator(std::shared_ptr<IWidgetStateReceiver> receiver, std::shared_ptr<IWidgetGameFacade> facade,
                             std::shared_ptr<IGameSaver> inner);

    bool Save() override;
    bool Clear() override { return _inner->Clear(); }

private:
    std::shared_ptr<IWidgetStateReceiver> _receiver;
    std::shared_ptr<IWidgetGameFacade> _facade;
    std::shared_ptr<IGameSaver> _inner;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers clocks that go on from a snapshot, with no game around them.
struct WidgetComposer {
    static void Compose(ContainerBuilder& builder, const UI::WidgetGameState& state);
};

} // namespace Zel::Composition
