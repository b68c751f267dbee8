#pragma once

#include "support/container.h"
#include "tests/common/saved_state.h"
#include "tests/common/temporary_directory.h"
#include "tests/stage/stage.h"
#include "tools/drive/driver.h"

#include <gmock/gmock.h>

namespace Zel::Testing {

// Plays the real game through the driver, with a data folder of its own.
class GameTest : public testing::Test {
protected:
    GameTest();

    // A game at its first turn that has nothing to say: the tutorial is finished, the rating given, no bonus is due and
    // no question comes for a long time. Change it to taste and pass it to Play.
    SavedState QuietGame() const;
    // A quiet game in which no item is new, so that no badge shows or decides where a list opens.
    SavedState SeenGame(int level = 0) const;

    // Starts the program, ending an earlier run as a crash would. The clock goes on from that run.
    void Launch();
    // Launches and goes through the splashes and the start scene, until the main scene takes touches.
    void Play();
    void Play(const SavedState& save);
    // Closes the window.
    void Quit();

    // Waits for a node to come into sight, or to go. False after ten seconds.
    bool WaitFor(std::string_view names);
    bool WaitForText(std::string_view part);
    bool WaitUntilGone(std::string_view names);

    // Waits until a tap would reach the widget and it has stopped moving, then taps it. Throws if that never comes.
    void TapWhenReady(std::string_view names);
    void TapClick(std::string_view clickName);

    // Taps its way to the list of an item, or of a prefix such as "work", and waits until the page stands still.
    void OpenList(std::string_view item);
    // Turns the wheel until the item's entry, which bears its name, is in sight.
    void ScrollTo(const std::string& item);
    // Opens the item's list and taps its button. The turn's pipeline has only begun when this returns.
    void PlayItem(const std::string& item);
    // Taps the video button in sight and sits through the clip.
    void WatchVideo();

    bool Shows(std::string_view names) const { return _game->Find(names).has_value(); }
    std::string TextOf(std::string_view names) const;

    template <class T = Engine::Node>
    T& NodeOf(std::string_view names) const
    {
        return dynamic_cast<T&>(*_game->Get(names).node);
    }

    void WriteSave(const SavedState& save) const;
    SavedState ReadSave() const;
    // Has the running game save itself first.
    SavedState SaveNow();

    // From the next launch on, the game runs on resources in which that file has other content.
    void ReplaceResource(const std::string& name, const std::string& bytes);
    // The same for a scene, such as "A/B", from its source. That may hold a <Probe/>, for a ContainerProbe to read.
    void ReplaceScene(const std::string& name, std::string_view source);
    // The same for a table below "Settings/": each row takes the place of the one with its name, or joins the end.
    void SetRows(const std::string& table, const std::string& rows);

    // For composing something on top of an idle main scene.
    std::shared_ptr<Container> CatchMainSceneContainer();

    TemporaryDirectory _data;
    TemporaryDirectory _changedResources;
    RecordedAudio _audio;
    RecordedBrowser _browser;
    // 768 by 1365 until changed, so that a pixel is a point.
    Drive::DriverOptions _options;
    std::optional<Drive::Driver> _game;

private:
    void TapWhenReady(const Drive::Driver::Filter& isWanted, std::string_view description);
    void SelectTab(const std::string& tab);
    void Stop();
};

} // namespace Zel::Testing
