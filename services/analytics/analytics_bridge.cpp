#include "services/analytics/analytics_bridge.h"

#include "services/addresses.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace Zel::UI {

namespace {

using Json = nlohmann::ordered_json;

void Append(const std::string& path, const Json& record)
{
    if (!path.empty()) {
        // Item names come from the tables and need not be valid UTF-8.
        std::ofstream(path, std::ios::app) << record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    }
}

} // namespace

void AnalyticsFile::Initialise()
{
    _path = Addresses::GetAnalyticsFile();
}

void AnalyticsFile::LogScreen(const std::string& name)
{
    Append(_path, {{"screen", name}});
}

void AnalyticsFile::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                             int value)
{
    Append(_path, {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

} // namespace Zel::UI
