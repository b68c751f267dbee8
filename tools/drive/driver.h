#pragma once

#include "engine/app/application.h"
#include "engine/app/data_folder_claim.h"
#include "engine/render/rasterizer.h"
#include "support/wall_clock.h"
#include "tools/drive/node_tree.h"

#include <functional>

namespace Zel::Drive {

struct DriverOptions {
    std::string resources;
    std::string dataDirectory;
    Engine::PixelSize size{540, 960};
    // Seconds since the Unix epoch at launch: noon of a day in November 2023, UTC.
    double now = 1'700'049'600;
};

// Plays a game from its launch with no window, on a virtual clock that the wall clock follows. Places are pixels from
// the top left. What cannot be done throws std::invalid_argument.
class Driver {
public:
    using Filter = std::function<bool(const NodeInfo&)>;

    // Holds the data folder as the game does: throws Engine::FatalError when another run holds it.
    Driver(std::unique_ptr<Engine::ILaunchEntry> entry, const DriverOptions& options);

    // What closing the window does: the game goes to the background, where it saves. A driver that is destroyed
    // without this ends the game as a crash would.
    void Close() { _application.EnterBackground(); }

    void RunFrames(long count = 1);
    void Wait(double seconds);
    // Runs frames until the condition holds; false when that takes longer than `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    // Background, the clock moves on, foreground.
    void Away(double seconds);
    double GetNow() const;
    // Sets the wall clock forward or back, with no frames and no notice.
    void ShiftClock(double seconds) { _launchTime += seconds; }

    // A frame follows each step of a touch.
    void Tap(Engine::Vec2 place);
    void Tap(std::string_view names) { Tap(Get(names).GetCenter()); }
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Wheel(Engine::Vec2 place, float notches);

    std::vector<NodeInfo> Tree() const;
    // The topmost node in sight that passes the filter.
    std::optional<NodeInfo> Find(const Filter& filter) const;
    // "A/B" is a B somewhere below an A.
    std::optional<NodeInfo> Find(std::string_view names) const;
    NodeInfo Get(std::string_view names) const;
    // By a part of its text.
    std::optional<NodeInfo> FindText(std::string_view part) const;

    const Engine::DrawList& Draw();
    const Engine::Bitmap& Render() { return _rasterizer.Draw(Draw()); }
    void Shot(const std::string& path);

    Engine::Director& GetDirector() { return _application.GetDirector(); }

private:
    double _launchTime;
    long _frames = 0;
    WallClock::Replacement _clock{[this] { return GetNow(); }};
    // Outlives the application, so that no part of the game is left to write once another run may hold the folder.
    std::optional<Engine::DataFolderClaim> _claim;
    Engine::Application _application;
    Engine::DrawList _list;
    Engine::Rasterizer _rasterizer;
};

} // namespace Zel::Drive
