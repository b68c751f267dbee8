#pragma once

#include <string>

namespace Zel::UI {

// The narrow way to an analytics service. Nothing is read back, and failures stay on its side.
class IAnalyticsBridge {
public:
    virtual ~IAnalyticsBridge() = default;
    virtual void Initialise() = 0;
    virtual void LogScreen(const std::string& name) = 0;
    virtual void LogEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value) = 0;
};

// Appends one JSON object a line to the analytics file of Addresses, when one is named.
class AnalyticsFile final : public IAnalyticsBridge {
public:
    void Initialise() override;
    void LogScreen(const std::string& name) override;
    void LogEvent(const std::string& category, const std::string& action, const std::string& label, int value) override;

private:
    std::string _path;
};

} // namespace Zel::UI
