#pragma once

namespace Zel {
class ContainerBuilder;
}

namespace Zel::Composition {

// Registers the game of one play-through around its saved state. The per-turn components run in the order of
// registration, so the first two steps of a turn come before the state and its reporters after it.
struct GameComposer {
    // The game's notices, each turn's tasks and the losing rule.
    static void ComposeTurnStart(ContainerBuilder& builder);
    // Everything else that keeps no saved value, beginning with the reporters that watch each turn.
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
