#include "services/analytics/analytics_bridge.h"

#include "services/addresses.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

namespace Zel::UI {

namespace {

using Json = nlohmann::ordered_json;

// A pipe or a device that is not ready is never waited on: what it does not take at once is lost.
void Append(const std::string& path, const Json& record)
{
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    constexpr mode_t kNewFileMode = 0666;
    const int file = open(path.c_str(), kFlags, kNewFileMode);
    if (file < 0) {
        return;
    }
    // Item names come from the tables and need not be valid UTF-8.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    close(file);
}

} // namespace

void AnalyticsFile::Initialise()
{
    _path = Addresses::GetAnalyticsFile();
}

// Without a file the record is not even built: a turn reports several, and building them cost more than the turn.
void AnalyticsFile::LogScreen(const std::string& name)
{
    if (_path.empty()) {
        return;
    }
    Append(_path, {{"screen", name}});
}

void AnalyticsFile::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                             int value)
{
    if (_path.empty()) {
        return;
    }
    Append(_path, {{"category", category}, {"action", action}, {"label", label}, {"value", value}});
}

} // namespace Zel::UI
