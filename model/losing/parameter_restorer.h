#pragma once

#include "model/actions/action.h"
#include "model/losing/fail_detector.h"
#include "model/parameters/player.h"

#include <memory>

namespace Zel::Logic {

// Rescues a game that is close to being lost.
class ParameterRestorer {
public:
    ParameterRestorer(std::shared_ptr<ZeroParameterDetector> detector, std::shared_ptr<Player> player);

    // Raises each stat to at least this share of its maximum and forgets the turns spent at zero.
    void Restore(double share);

private:
    std::shared_ptr<ZeroParameterDetector> _detector;
    std::shared_ptr<Player> _player;
};

// Restores the stats to a fixed share.
class RestoreAction final : public Action {
public:
    RestoreAction(std::shared_ptr<ParameterRestorer> restorer, double share)
        : _restorer(std::move(restorer)), _share(share)
    {
    }

    void Perform() const override { _restorer->Restore(_share); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<RestoreAction>(*this); }

private:
    std::shared_ptr<ParameterRestorer> _restorer;
    double _share;
};

// Makes the actions that rewards perform.
class ShopActionFactory {
public:
    explicit ShopActionFactory(std::shared_ptr<ParameterRestorer> restorer) : _restorer(std::move(restorer)) {}

    std::unique_ptr<Action> RestoreStats(double share) const
    {
        return std::make_unique<RestoreAction>(_restorer, share);
    }

private:
    std::shared_ptr<ParameterRestorer> _restorer;
};

} // namespace Zel::Logic
