#pragma once

#include <memory>

namespace Zel {
class Container;
class ContainerBuilder;
} // namespace Zel

namespace Zel::Logic {
class IActionFactory;
class IBusinessLossAnalyser;
} // namespace Zel::Logic

namespace Zel::Composition {

// Registers the live view of the owned businesses, their tasks, and what settles and foresees their loss.
struct BusinessComposer {
    static void Compose(ContainerBuilder& builder);
};

// The factory of the businesses' incomes and payments, from a small container nested in `economy`: the game's, or the
// forecast's sandbox. A business that cannot be paid for goes onto the loss queue of `economy` instead of away.
std::shared_ptr<Logic::IActionFactory> MakeTaskActionFactory(const std::shared_ptr<Container>& economy);

// The forecast's sandbox: a container of its own that only reads the real game, and in which every ranged amount is at
// its lowest. Its IBusinessLossAnalyser is what the game container answers.
std::shared_ptr<Container> BuildForecastSandbox(Container& game);
std::shared_ptr<Logic::IBusinessLossAnalyser> MakeBusinessLossAnalyser(Container& game);

} // namespace Zel::Composition
