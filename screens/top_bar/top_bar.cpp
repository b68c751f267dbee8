/*
 * Passes the hero's state to the labels and bars on show. The top bar splits it between the level
 * bar and the player bar, and the player bar pairs each node with its value in one place that
 * serves both setting and animating. Nodes that the scene lacks are skipped, and the moves run
 * side by side, so the longest one is the time returned.
 */
#include "screens/top_bar/top_bar.h"

#include "scene/node_lookup.h"

#include <algorithm>

namespace Zel::UI {

void PlayerBar::OnLoad()
{
    for (std::size_t index = 0; index < _bars.size(); ++index) {
        // The scene numbers its nodes from 1: index 0 finds CurrencyLabel1 and ParameterBar1.
        const std::string number = std::to_string(index + 1);
        _labels[index] = Kovo::GetChildByNameRecursive<CurrencyLabel>(this, "CurrencyLabel" + number);
        _bars[index] = Kovo::GetChildByNameRecursive<ParameterProgressBar>(this, "ParameterBar" + number);
    }
}

template <class Visitor>
void PlayerBar::ForEachValue(const Logic::Player& player, Visitor visit) const
{
    const auto visitAll = [&](const auto& nodes, const auto& values) {
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            if (nodes[index]) {
                visit(*nodes[index], values[index]);
            }
        }
    };
    // The order ties values to node numbers: CurrencyLabel2 shows rubles and ParameterBar3
    // authority. Reordering either array moves a value to another node.
    visitAll(_labels, std::array{player.pont, player.rubles, player.dollars});
    visitAll(_bars, std::array{player.love, player.school, player.authority});
}

void PlayerBar::Set(const Logic::Player& player)
{
    ForEachValue(player, [](auto& node, auto value) { node.Set(value); });
}

float PlayerBar::Animate(const Logic::Player& player)
{
    float longest = 0;
    // With moves of 0.3, 0.5 and 0.855 seconds the result is 0.855, not their sum.
    ForEachValue(player, [&](auto& node, auto value) { longest = std::max(longest, node.Animate(value)); });
    return longest;
}

void TopBar::OnLoad()
{
    _playerBar = Kovo::GetChildByNameRecursive<PlayerBar>(this, "PlayerBar");
    _levelBar = Kovo::GetChildByNameRecursive<ExperienceProgressBar>(this, "LevelBar");
}

void TopBar::Set(const Logic::Player& player, double completion)
{
    if (_levelBar) {
        _levelBar->Set(completion, player.GetLevel());
    }
    if (_playerBar) {
        _playerBar->Set(player);
    }
}

float TopBar::Animate(const Logic::Player& player, double completion)
{
    const float level = _levelBar ? _levelBar->Animate(completion, player.GetLevel()) : 0;
    return std::max(level, _playerBar ? _playerBar->Animate(player) : 0);
}

} // namespace Zel::UI
