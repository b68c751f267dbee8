/*
 * Turns the player's progress into events of one category, and drops tutorial sequences other than
 * "Business", items whose names do not start with "friend", and warnings on days other than the
 * first and last warning.
 */
#include "services/analytics/analytics.h"

#include "model/losing/fail_detector.h"

namespace Zel::UI {

void GoogleAnalytics::TutorialSequenceFinished(const std::string& name)
{
    if (name == "Business") {
        Log("achieved", "tutorial");
    }
}

void GoogleAnalytics::Item(const std::string& itemName)
{
    if (itemName.starts_with("friend")) {
        Log("addfriend", itemName);
    }
}

void GoogleAnalytics::LevelUp(int level)
{
    // Level 0 is logged as "level1"; adding 1LL widens the sum, so even the largest int does not
    // overflow.
    Log("achieved", "level" + std::to_string(level + 1LL));
}

void GoogleAnalytics::Warning(int daysLeft)
{
    if (daysLeft == Logic::FailDetector::kFirstWarning) {
        Log("warning1");
    } else if (daysLeft == Logic::FailDetector::kLastWarning) {
        Log("warning2");
    }
}

void GoogleAnalytics::Log(const std::string& action, const std::string& label)
{
    _bridge->LogEvent("progress", action, label, 0);
}

} // namespace Zel::UI
