#pragma once

#include "services/ads/ad_bridge.h"

#include <algorithm>
#include <vector>

namespace Zel::Testing {

// An ad network that notes what it is asked for, and says only what the test has it say.
class ScriptedAdBridge final : public UI::AdBridge {
public:
    // Takes the place of the house ads from the next launch on, for as long as the result is held.
    static std::shared_ptr<ScriptedAdBridge> Install()
    {
        auto bridge = std::make_shared<ScriptedAdBridge>();
        SetCurrent(bridge);
        return bridge;
    }

    void Initialise(int adTypes) override { initialisedTypes = adTypes; }
    void SetAutoCache(bool isOn, int adTypes) override { cachedTypes = isOn ? adTypes : 0; }
    bool IsReady(UI::AdStyle) const override { return isReady; }
    void HideBanner() override { ++bannerHides; }

    bool Show(UI::AdStyle style) override
    {
        requests.push_back(style);
        return accepts;
    }

    long CountRequests(UI::AdStyle style) const { return std::count(requests.begin(), requests.end(), style); }

    bool isReady = true;
    bool accepts = true;
    int initialisedTypes = 0;
    int cachedTypes = 0;
    int bannerHides = 0;
    std::vector<UI::AdStyle> requests;
};

} // namespace Zel::Testing
