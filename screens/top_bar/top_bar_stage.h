#pragma once

#include "flow/stages/game_stage.h"
#include "model/levels/level_manager.h"
#include "screens/top_bar/top_bar.h"
#include "support/container.h"

namespace Zel::UI {

// Moves the top bar to the hero's new state, if he has one. The bar is right from the moment the stage is made.
class TopBarGameStage final : public FixedTimeGameStage {
public:
    TopBarGameStage(std::shared_ptr<Kovo::Scheduler> scheduler, std::shared_ptr<Logic::LevelManager> levelManager,
                    std::shared_ptr<Logic::Player> player, TopBar* topBar);

private:
    float FixedTimePerform() override;

    std::shared_ptr<Logic::LevelManager> _levelManager;
    Logic::Player _shownPlayer;
    std::shared_ptr<Logic::Player> _player;
    double _shownCompletion;
    Engine::WeakRef<TopBar> _topBar;
};

} // namespace Zel::UI

namespace Zel::Composition {

// The top bar needs nothing registered: the scene holds the bar and the stage factory makes its stage.
struct TopBarComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
