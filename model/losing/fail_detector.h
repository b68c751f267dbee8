#pragma once

#include "model/game/game_component.h"
#include "model/parameters/parameter_component.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Zel::Logic {

// Counts, for each of the three stats, the turns in a row that have ended with it at zero.
class ZeroParameterDetector {
public:
    // A parameter and the length of its run.
    using Node = std::pair<ParameterType, int>;

    // The runs of the stats that `runs` does not give start at 0; what it gives of other parameters is dropped.
    ZeroParameterDetector(std::shared_ptr<IParameterComponent> parameters, const std::vector<Node>& runs);

    void MakeTurn();
    void ResetTurns();

    const std::vector<Node>& GetZeroTurns() const { return _nodes; }
    // 0 for a parameter that is not watched.
    int GetZeroTurns(ParameterType type) const;
    // The longest run; the first of equal ones.
    Node GetMax() const;

private:
    std::shared_ptr<IParameterComponent> _parameters;
    std::vector<Node> _nodes;
};

// The losing rule: a week of turns with the same stat at zero.
class FailDetector final : public IGameComponent {
public:
    static constexpr int kTurnsToLose = 7;
    // The days left at which the player is warned.
    static constexpr int kFirstWarning = 3;
    static constexpr int kLastWarning = 1;
    static constexpr int kNoDanger = std::numeric_limits<int>::max();

    explicit FailDetector(std::shared_ptr<ZeroParameterDetector> detector) : _detector(std::move(detector)) {}

    void MakeTurn(const std::string&) override { _detector->MakeTurn(); }

    // The stat closest to losing the game, and its run.
    ZeroParameterDetector::Node GetParameter() const { return _detector->GetMax(); }
    // kNoDanger while no stat is at zero.
    int GetDaysLeft() const;
    bool IsFailed() const { return GetDaysLeft() == 0; }

private:
    std::shared_ptr<ZeroParameterDetector> _detector;
};

} // namespace Zel::Logic
