#pragma once

#include "screens/top_bar/currency_label.h"
#include "screens/top_bar/progress_bars.h"

#include <array>

namespace Zel::UI {

// The hero's three kinds of money and three stats.
class PlayerBar final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    void Set(const Logic::Player& player);
    // Returns the seconds it takes.
    float Animate(const Logic::Player& player);

private:
    // Calls `visit(node, value)` for each label and bar with the value that it stands for.
    template <class Visitor>
    void ForEachValue(const Logic::Player& player, Visitor visit) const;

    std::array<Engine::RefPtr<ParameterProgressBar>, 3> _bars;
    std::array<Engine::RefPtr<CurrencyLabel>, 3> _labels;
};

// The hero's state along the top of the main scene. `completion` is the share of the way to the next level.
class TopBar final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    void Set(const Logic::Player& player, double completion);
    // Returns the seconds it takes.
    float Animate(const Logic::Player& player, double completion);

private:
    Engine::RefPtr<ExperienceProgressBar> _levelBar;
    Engine::RefPtr<PlayerBar> _playerBar;
};

} // namespace Zel::UI
