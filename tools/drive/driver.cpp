/*
 * Runs the application frame by frame and turns taps, drags and waits into director calls with
 * frames between them. Time is the launch time plus the frames counted so far, so nothing moves on
 * unless frames run or the clock is shifted. Queries describe the node tree as it stands, and the
 * node pointers in their results last only until the next frame.
 */
#include "tools/drive/driver.h"

#include "engine/platform/files.h"
#include "support/saturate.h"

#include <algorithm>
#include <cmath>

namespace Zel::Drive {

using namespace Engine;

namespace {

constexpr double kFramesPerSecond = 60;
constexpr int kDragFrames = 10;

long ToFrames(double seconds)
{
    // Rounding keeps a tiny floating-point error from costing a frame: 0.4 s is 24 frames and 1.1
    // s is 66.
    return Saturate<long>(std::round(seconds * kFramesPerSecond));
}

} // namespace

// The replaced clock is declared before the application, so the application is built on virtual
// time already. The data directory must be set before the claim, and the claim comes before the
// launch, so a refused claim throws before the game starts.
Driver::Driver(std::unique_ptr<ILaunchEntry> entry, const DriverOptions& options)
    : _launchTime(options.now), _application(std::move(entry), options.size)
{
    Files::SetResourceRoot(options.resources);
    Files::SetDataDirectory(options.dataDirectory);
    _claim.emplace();
    _application.Launch();
}

void Driver::RunFrames(long count)
{
    for (long frame = 0; frame < count; ++frame) {
        // Counted before the update, so the game sees the new time during the frame.
        ++_frames;
        GetDirector().Update(Director::kDefaultFrameInterval);
    }
}

void Driver::Wait(double seconds)
{
    RunFrames(ToFrames(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and after the last: 0.05 s allows 3 frames
    // and 4 tests, and zero seconds still gives one test.
    for (long left = ToFrames(seconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void Driver::Away(double seconds)
{
    _application.EnterBackground();
    ShiftClock(seconds);
    _application.EnterForeground();
    RunFrames();
}

double Driver::GetNow() const
{
    // Dividing the whole count avoids the drift of adding up intervals.
    return _launchTime + static_cast<double>(_frames) / kFramesPerSecond;
}

void Driver::Tap(Vec2 place)
{
    Director& director = GetDirector();
    director.BeginTouch(director.ToWorld(place));
    RunFrames();
    director.EndTouch(director.ToWorld(place));
    RunFrames();
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    Director& director = GetDirector();
    director.BeginTouch(director.ToWorld(from));
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        RunFrames();
        // From y 480 to 280 each of the ten moves covers 20, the first reaching 460 and the last
        // 280.
        director.MoveTouch(director.ToWorld(from + (to - from) * (static_cast<float>(frame) / kDragFrames)));
    }
    director.EndTouch(director.ToWorld(to));
    RunFrames();
}

void Driver::Wheel(Vec2 place, float notches)
{
    GetDirector().TurnWheel(GetDirector().ToWorld(place), notches);
    RunFrames();
}

std::vector<NodeInfo> Driver::Tree() const
{
    // Brings the layout up to date, so that the places described are current.
    Director::Get().Arrange();
    return DescribeNodes(Director::Get());
}

std::optional<NodeInfo> Driver::Find(const Filter& filter) const
{
    const auto nodes = Tree();
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](auto& node) { return node.isInSight && filter(node); });
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

std::optional<NodeInfo> Driver::Find(std::string_view names) const
{
    return Find([&](const NodeInfo& node) { return node.Matches(names); });
}

NodeInfo Driver::Get(std::string_view names) const
{
    if (auto node = Find(names)) {
        return *std::move(node);
    }
    throw std::invalid_argument("no visible node is called '" + std::string(names) + "'");
}

std::optional<NodeInfo> Driver::FindText(std::string_view part) const
{
    // Nodes without text never match, while an empty part matches any text in sight.
    return Find([&](const NodeInfo& node) { return node.text && node.text->find(part) != std::string::npos; });
}

const DrawList& Driver::Draw()
{
    GetDirector().Draw(_list);
    return _list;
}

void Driver::Shot(const std::string& path)
{
    if (!Render().WritePng(path)) {
        throw std::invalid_argument("cannot write '" + path + "'");
    }
}

} // namespace Zel::Drive
