#pragma once

#include <functional>
#include <memory>

namespace Zel {
class Container;
class ContainerBuilder;
} // namespace Zel

namespace Zel::Composition {

// Builds the container of one play-through from the settings and the save file, nested in the application's, which
// must hold GameSettings, GameLoader and the analytics service. Its timers have caught up on the time away when this
// returns.
//
// `composeMore` registers last: its per-turn components run after the game's, and its services replace theirs.
std::shared_ptr<Container> BuildGameContainer(const std::shared_ptr<Container>& appContainer,
                                              const std::function<void(ContainerBuilder&)>& composeMore = {});

} // namespace Zel::Composition
