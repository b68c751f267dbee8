#include "model/losing/fail_detector.h"

#include "support/saturate.h"

#include <algorithm>

namespace Zel::Logic {

ZeroParameterDetector::ZeroParameterDetector(std::shared_ptr<IParameterComponent> parameters,
                                             const std::vector<Node>& runs)
    : _parameters(std::move(parameters))
{
    // A saved list that lacked a stat would let the player sit at zero for ever, and one that held another parameter
    // would lose the game whenever that ran out, so the three stats are watched whatever was saved.
    for (const ParameterType type : {ParameterType::Love, ParameterType::School, ParameterType::Authority}) {
        const auto saved = std::ranges::find(runs, type, &Node::first);
        _nodes.emplace_back(type, saved == runs.end() ? 0 : std::max(saved->second, 0));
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
