#pragma once

#include "services/analytics/analytics_bridge.h"

#include <memory>
#include <string>

namespace Zel::UI {

// Is told how the player fares.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void TutorialSequenceFinished(const std::string& name) = 0;
    // A turn was made with this item.
    virtual void Item(const std::string& itemName) = 0;
    // Counted from 0.
    virtual void LevelUp(int level) = 0;
    virtual void Warning(int daysLeft) = 0;
    virtual void Fail() = 0;
    virtual void Restart() = 0;
    virtual void NoEnergy() = 0;
};

// Picks out the moments worth reporting and logs each as one event.
class GoogleAnalytics final : public IAnalytics {
public:
    explicit GoogleAnalytics(std::shared_ptr<IAnalyticsBridge> bridge) : _bridge(std::move(bridge)) {}

    void TutorialSequenceFinished(const std::string& name) override;
    void Item(const std::string& itemName) override;
    void LevelUp(int level) override;
    void Warning(int daysLeft) override;
    void Fail() override { Log("wasted"); }
    void Restart() override { Log("startagain", "wasted"); }
    void NoEnergy() override { Log("nomoves"); }

private:
    void Log(const std::string& action, const std::string& label = {});

    std::shared_ptr<IAnalyticsBridge> _bridge;
};

} // namespace Zel::UI
