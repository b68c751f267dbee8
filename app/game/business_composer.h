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

// Registers the live view of the owned businesses, their tasks, and what settles and foresees their loss, each part
// where the game's order of registration puts it.
struct BusinessComposer {
    // The view: a business bought is stamped with its turn and brings its tasks.
    static void ComposeChain(ContainerBuilder& builder);
    // What keeping a business costs, and the templates of its incomes and payments.
    static void ComposeTasks(ContainerBuilder& builder);
    // The forecast, the bonus for a rescue, and the settling of a loss.
    static void ComposeLoss(ContainerBuilder& builder);
};

// The factory of the businesses' incomes and payments, kept by the container of the economy they act on: the game's,
// or the forecast's sandbox. A business that cannot be paid for goes onto that economy's loss queue instead of away.
struct TaskActionFactory {
    std::shared_ptr<Logic::IActionFactory> actions;
};

// The forecast's sandbox: a container of its own that only reads the real game, and in which every ranged amount is at
// its lowest. Its IBusinessLossAnalyser is what the game container answers.
std::shared_ptr<Container> BuildForecastSandbox(Container& game);
std::shared_ptr<Logic::IBusinessLossAnalyser> MakeBusinessLossAnalyser(Container& game);

} // namespace Zel::Composition
