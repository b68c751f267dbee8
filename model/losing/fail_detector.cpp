#include "model/losing/fail_detector.h"

#include "support/saturate.h"

#include <algorithm>

namespace Zel::Logic {

ZeroParameterDetector::ZeroParameterDetector(std::shared_ptr<IParameterComponent> parameters, std::vector<Node> runs)
    : _parameters(std::move(parameters)), _nodes(std::move(runs))
{
    // An unknown parameter always reads 0, so watching it would lose the game whatever the player did.
    std::erase_if(_nodes, [](const Node& node) { return node.first == ParameterType::None; });
    for (auto& [type, turns] : _nodes) {
        turns = std::max(turns, 0);
    }
}

void ZeroParameterDetector::MakeTurn()
{
    for (auto& [type, turns] : _nodes) {
        turns = _parameters->GetParameter(type).value > 0 ? 0 : SaturatingAdd(turns, 1);
    }
}

void ZeroParameterDetector::ResetTurns()
{
    for (auto& [type, turns] : _nodes) {
        turns = 0;
    }
}

int ZeroParameterDetector::GetZeroTurns(ParameterType type) const
{
    const auto found = std::ranges::find(_nodes, type, &Node::first);
    return found == _nodes.end() ? 0 : found->second;
}

ZeroParameterDetector::Node ZeroParameterDetector::GetMax() const
{
    return _nodes.empty() ? Node{} : *std::ranges::max_element(_nodes, {}, &Node::second);
}

int FailDetector::GetDaysLeft() const
{
    const int run = GetParameter().second;
    return run == 0 ? kNoDanger : std::max(kTurnsToLose - run, 0);
}

} // namespace Zel::Logic
