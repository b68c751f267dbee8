/*
 * Drives a small game through the text commands of a Driver and checks the JSON replies, the
 * clicks that reach the game and the time it sees. The fixture writes a scene, hands a Game to the
 * driver and sends one line at a time. The game loads that scene and writes to a log shared with
 * the fixture, so a test can compare what a command answered with what it did. Coordinates in
 * commands are pixels of a 200 by 200 frame counted from the top left, while the scene is 400
 * points wide, so one pixel is two points.
 */
#include "tools/drive/protocol.h"

#include "engine/scene_file/scene_loader.h"
#include "engine/widgets/widget.h"
#include "tests/common/resource_folders.h"
#include "tests/stage/scene_fixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Zel::Drive {
namespace {

using namespace Engine;
using Json = nlohmann::json;
using Log = std::vector<std::string>;
using testing::ElementsAre;

// Cover lies exactly over Covered and takes touches, but has no click name, so a tap there leaves
// no trace in the log. The list is 100 points high and its first item 150, which puts the second
// out of sight until the list is scrolled.
constexpr const char* kScene = R"(<Node name="Root" size="400 400">
  <Node name="Left"><Node name="Row"><Button name="Ok" pos="0 300" size="100 100" text="Да" click="left" property="click.mp3"/></Node></Node>
  <Node name="Far right"><Button name="Ok" pos="300 300" size="100 100" click="right"/></Node>
  <Node name="Hidden" visible="false"><Button name="Ok" size="100 100" click="hidden"/></Node>
  <Button name="Covered" pos="150 300" size="100 100" click="covered"/>
  <Layout name="Cover" pos="150 300" size="100 100" touch="true"/>
  <ListView name="List" size="400 100"><Layout name="First" size="400 150"/><Layout name="Second" size="400 100"/></ListView>
</Node>)";

// Shows the scene, 400 points wide, and notes its clicks and notices.
class Game final : public ILaunchEntry {
public:
    explicit Game(Log& log) : _log(log) {}

    ViewAttributes GetViewAttributes() const override { return {}; }
    void DidEnterBackground() override { Note("background"); }
    void WillEnterForeground() override { Note("foreground"); }

    bool DidFinishLaunching() override
    {
        Director::Get().SetDesignWidth(400);
        auto* scene = create<Scene>();
        scene->AddChild(SceneLoader::Load("Game.csb"));
        Listen(*scene);
        Director::Get().RunScene(scene);
        return true;
    }

private:
    void Note(const std::string& notice)
    {
        // Frames add up to a fractional time, so the clock is rounded to give whole seconds that a
        // test can compare.
        _log.push_back(notice + " at " + std::to_string(std::lround(WallClock::Now())));
    }

    void Listen(Node& node)
    {
        // Only widgets with a click name get a callback. The walk goes down through every node, as
        // the buttons sit at different depths.
        if (auto* widget = dynamic_cast<Widget*>(&node); widget && !widget->GetClickName().empty()) {
            widget->SetClickCallback([this, widget] { _log.push_back(widget->GetClickName()); });
        }
        for (Node* child : node.GetChildren()) {
            Listen(*child);
        }
    }

    // Belongs to the fixture, which declares its log before the driver so that the log is still
    // there when the driver and this game are destroyed.
    Log& _log;
};

class Protocol : public testing::Test {
protected:
    Protocol()
    {
        scenes.Add("Game.xml", kScene);
        // Built last, because the scene must be in its folder before the game is launched. The
        // clock starts at 1000.
        driver.emplace(std::make_unique<Game>(log),
                       DriverOptions{Testing::GetBakedResources(), scenes.GetFolder().GetPath(), {200, 200}, 1000});
    }

    Json Send(const std::string& line) { return Json::parse(Answer(*driver, line)); }

    Log log;
    Testing::SceneFixture scenes;
    std::optional<Driver> driver;
};

TEST_F(Protocol, TheTreeTellsOfVisibleNodesInDrawingOrder)
{
    // Copied by value, as the reply it is taken from is a temporary.
    const Json nodes = Send("tree")["nodes"];
    Log paths;
    for (const Json& node : nodes) {
        paths.push_back(node["path"].get<std::string>() + (node.contains("touch") ? "!" : ""));
    }
    // Hidden and its button are missing, and so is Second, which the list clips away. Covered is
    // listed without a touch mark because Cover would take the press.
    EXPECT_THAT(paths,
                ElementsAre("Root", "Root/Left", "Root/Left/Row", "Root/Left/Row/Ok!", "Root/Far right",
                            "Root/Far right/Ok!", "Root/Covered", "Root/Cover!", "Root/List!", "Root/List/First"));
    // The button's top edge is at 300 + 100 = 400 points, the top of the scene, hence y 0. Its 100
    // points make 50 pixels.
    EXPECT_EQ(
        nodes[3],
        R"({"path": "Root/Left/Row/Ok", "class": "Button", "rect": [0, 0, 50, 50], "text": "Да", "click": "left", "property": "click.mp3", "touch": true})"_json);
}

TEST_F(Protocol, ATapGoesThroughTheRealTouchPath)
{
    for (const char* line : {"tap Ok", "tap Left/Ok\r", "tap Covered", "  tap 190 10", "tap Far right/Ok"}) {
        EXPECT_EQ(Send(line), R"({"ok": true})"_json);
    }
    // Five taps leave four clicks, since the one on Covered lands on Cover. A bare Ok finds the
    // right button, Left/Ok may skip Row, and pixel 190, 10 is point 380, 380, inside the right
    // button.
    EXPECT_THAT(log, ElementsAre("right", "left", "right", "right"));
}

TEST_F(Protocol, ADragScrollsAList)
{
    EXPECT_FALSE(driver->Find("Second"));
    // The finger moves up 95 pixels, or 190 points, more than the 150 that hide the second item.
    Send("drag 100 195 100 100");
    Send("wait 3");
    EXPECT_TRUE(driver->Find("List/Second"));
}

TEST_F(Protocol, TheWallClockFollowsFramesAndAbsences)
{
    Send("wait 60");
    Send("away 3600");
    driver->Close();
    // 1000 + 60 gives 1060, and an absence of 3600 gives 4660. Closing the driver sends the game
    // to the background once more.
    EXPECT_THAT(log, ElementsAre("background at 1060", "foreground at 4660", "background at 4660"));
}

TEST_F(Protocol, AShotIsAPictureOfTheFrame)
{
    const std::string path = scenes.GetFolder().GetPath("a shot.png");
    Send("shot " + path);
    EXPECT_EQ(Bitmap::ReadPng(path).value().GetSize(), (PixelSize{200, 200}));
}

TEST_F(Protocol, ABadCommandIsAnsweredWithAnErrorAndChangesNothing)
{
    // The bytes that are not UTF-8 must still get a reply that parses as JSON, or Send would
    // throw. /dev/full opens but refuses what is written to it.
    for (const char* line : {"",
                             "dance",
                             "\xff\xfe",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait 1e99",
                             "wait 1s",
                             "away x",
                             "tap",
                             "tap 1 2 3",
                             "tap 1e40 0",
                             "tap Hidden/Ok",
                             "tap Row/Left/Ok",
                             "tap /",
                             "drag 1 2 3",
                             "shot",
                             "shot /nowhere/a.png",
                             "shot /dev/full",
                             "tree 1"}) {
        const Json answer = Send(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(driver->GetNow(), 1000);
}

} // namespace
} // namespace Zel::Drive
