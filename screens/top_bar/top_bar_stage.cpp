/*
 * Compares the hero with a copy of him as last shown, and animates the bar only when something it
 * shows has changed. The constructor sets the bar without animation from that same copy, so the
 * first stage performed moves it only if he has changed since.
 */
#include "screens/top_bar/top_bar_stage.h"

#include <tuple>

namespace Zel::UI {

namespace {

// The tuple holds references, so the player must outlive it.
auto GetShownValues(const Logic::Player& player)
{
    // A value added to the bar must be added here too, or a change in it alone would go unnoticed.
    return std::tie(player.love, player.school, player.authority, player.pont, player.rubles, player.dollars,
                    player.level);
}

} // namespace

// The members' order in the class matters: the hero is copied before his pointer is moved from,
// and the level manager is in place before it is asked for the completion.
TopBarGameStage::TopBarGameStage(std::shared_ptr<Kovo::Scheduler> scheduler,
                                 std::shared_ptr<Logic::LevelManager> levelManager,
                                 std::shared_ptr<Logic::Player> player, TopBar* topBar)
    : FixedTimeGameStage(std::move(scheduler)),
      _levelManager(std::move(levelManager)),
      _shownPlayer(*player),
      _player(std::move(player)),
      _shownCompletion(_levelManager->GetNextLevelCompletion()),
      _topBar(topBar)
{
    if (_topBar) {
        _topBar->Set(_shownPlayer, _shownCompletion);
    }
}

float TopBarGameStage::FixedTimePerform()
{
    const double completion = _levelManager->GetNextLevelCompletion();
    if (GetShownValues(*_player) == GetShownValues(_shownPlayer) && completion == _shownCompletion) {
        return 0;
    }
    _shownPlayer = *_player;
    _shownCompletion = completion;
    return _topBar ? _topBar->Animate(_shownPlayer, _shownCompletion) : 0;
}

} // namespace Zel::UI

namespace Zel::Composition {

void TopBarComposer::Compose(ContainerBuilder&)
{
    // The bar is a node of the main scene, and its stage belongs to the stage factory.
}

} // namespace Zel::Composition
