/*
 * Bakes a small drawing and its rig into a skeleton, shows it on a stage 200 points square and
 * checks colours at chosen points. The fixture writes both sources into a temporary folder, bakes
 * them and points the stage at the result, so a test calls Bake before Show. Other tests damage
 * the baked files, which must then draw nothing, or the sources, which must then fail the bake
 * with one error at the right line.
 */
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton_animation.h"
#include "tests/common/temporary_directory.h"
#include "tests/stage/stage.h"
#include "tools/bake/bake.h"

#include <gmock/gmock.h>

namespace Zel::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kBlue{0, 0, 255};
constexpr Color kGreen{0, 255, 0};

// A post with an arm that points right from its top.
const std::string kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<g id="post"><rect x="40" y="40" width="20" height="60" fill="#FFF"/></g>
<g id="arm"><rect x="60" y="40" width="40" height="20" fill="#F00"/></g>
<g id="arm-blue" display="none"><rect x="60" y="40" width="40" height="20" fill="#00F"/></g>
<g id="hat" display="none"><rect x="40" y="20" width="20" height="20" fill="#0F0"/></g>
</svg>)";

// Coordinates are those of the drawing, where y grows downwards, so the move to -80 lifts the
// figure. The arm turns about (50, 50), which is 50 above the origin. Tests below quote line
// numbers of this text and of the drawing, so adding or removing a line here means changing them
// too.
const std::string kRig = R"(<skeleton origin="50 100">
<bone name="post" at="50 100"><bone name="arm" at="50 50"/></bone>
<slot name="post" bone="post" show="post"/>
<slot name="arm" bone="arm" show="arm"/>
<slot name="top" bone="post" also="hat"/>
<skin name="blue"><swap attachment="arm" piece="arm-blue"/></skin>
<animation name="jump" duration="1"><move bone="post" keys="0:0,0 1:0,-80" ease="linear"/></animation>
<animation name="point" duration="1"><rotate bone="arm" keys="0:0 0.5:180"/><show slot="top" keys="0.25:hat"/></animation>
</skeleton>)";

// Changes only the first match. If the old text is absent, find returns npos and replace throws
// std::out_of_range, so a case whose text has gone fails loudly instead of testing an unchanged
// file.
std::string Replaced(std::string text, const std::string& old, const std::string& fresh)
{
    return text.replace(text.find(old), old.size(), fresh);
}

class Skeletons : public testing::Test {
protected:
    // Returns the errors of the bake, so an empty list means success. Repeated calls overwrite the
    // same two sources, and the default arguments restore whichever one a previous call had
    // altered.
    std::vector<std::string> Bake(const std::string& drawing = kDrawing, const std::string& rig = kRig)
    {
        folder.Write("in/skeletons/A/B.svg", drawing);
        folder.Write("in/skeletons/A/B.xml", rig);
        stage.UseResources(folder.GetPath("out"));
        return Bake::BakeResources({folder.GetPath("in"), folder.GetPath("out"), folder.GetPath("cache")});
    }

    // With the foot of the post at (100, 0).
    SkeletonAnimation* Show()
    {
        auto* figure = stage.Add(create<SkeletonAnimation>("A/B.json", "A/B.atlas", 0.5f));
        figure->SetPosition({100, 0});
        return figure;
    }

    // Declared before the stage and therefore destroyed after it, so the files outlast whatever
    // the stage shows from them.
    Testing::TemporaryDirectory folder;
    Testing::Stage stage{{200, 200}};
};

TEST_F(Skeletons, AFigureStandsAsItWasDrawnAndWearsWhatItIsTold)
{
    ASSERT_THAT(Bake(), ElementsAre());
    SkeletonAnimation* figure = Show();
    // The origin (50, 100) lands on (100, 0), so a drawn point (x, y) appears at (50 + x, 100 -
    // y). The post's left edge, x = 40, falls on 90: half a point to either side is white or
    // black. The arm's far corner (100, 40) falls on (150, 60), and (100, 70) is where the hat
    // would be.
    EXPECT_EQ(stage.ColorAt({90.5f, 0.5f}), kWhite);
    EXPECT_EQ(stage.ColorAt({89.5f, 0.5f}), kBlack);
    EXPECT_EQ(stage.ColorAt({149.5f, 59.5f}), kRed);
    EXPECT_EQ(stage.ColorAt({100, 70}), kBlack);

    figure->SetSkin("blue");
    figure->SetAttachment("top", "hat");
    // Unknown skins and slots, and an attachment that the slot does not have, must change nothing:
    // the arm stays blue and the hat stays on.
    figure->SetSkin("unknown");
    figure->SetAttachment("top", "arm");
    figure->SetAttachment("unknown", "hat");
    EXPECT_EQ(stage.ColorAt({130, 50}), kBlue);
    EXPECT_EQ(stage.ColorAt({100, 70}), kGreen);

    // Empty names undo the choices. The arm shows its own piece again, and the top shows nothing,
    // as it has no "show" in the rig.
    figure->SetSkin("");
    figure->SetAttachment("top", "");
    EXPECT_EQ(figure->GetShownPiece("arm"), "arm");
    EXPECT_EQ(figure->GetShownPiece("top"), "");
}

TEST_F(Skeletons, TracksAddUpAndOnlyTheLowestHoldsItsLastPose)
{
    ASSERT_THAT(Bake(), ElementsAre());
    SkeletonAnimation* figure = Show();
    figure->SetAnimation(0, "jump", false);
    EXPECT_EQ(figure->SetAnimation(1, "point", false), 1);
    // An unknown name gives 0 and leaves "point" playing on the track, as the checks after the
    // waits prove. The top is still empty because its key comes at 0.25.
    EXPECT_EQ(figure->SetAnimation(1, "unknown", false), 0);
    EXPECT_EQ(figure->GetShownPiece("top"), "");

    // After a quarter of the second the jump has lifted the arm's pivot from (100, 50) to (100,
    // 70). The arm, turned by 90 degrees, hangs from there over y 20 to 60, drawn in front of the
    // post.
    stage.Wait(0.25f);
    EXPECT_EQ(stage.ColorAt({100, 40}), kRed) << "a quarter turn clockwise, 20 points up";
    stage.Wait(0.25f);
    // At half a second the pivot is at (100, 90) and the arm has turned by 180 degrees, so it
    // points left over x 50 to 90.
    EXPECT_EQ(stage.ColorAt({60, 90}), kRed);
    EXPECT_EQ(figure->GetShownPiece("top"), "hat");

    // Both animations are over by now. Track 0 keeps its last pose, 80 points up, while track 1 is
    // cleared: the arm points right again from (100, 130) and the hat is gone.
    stage.Wait(1);
    EXPECT_EQ(stage.ColorAt({140, 130}), kRed);
    EXPECT_EQ(figure->GetShownPiece("top"), "");
    EXPECT_EQ(figure->GetAnimation(1), "");

    figure->SetAnimation(0, "jump", true);
    // When looped, 2.5 seconds are two whole jumps and a half, so the pivot is 40 points up at
    // (100, 90).
    stage.Wait(2.5f);
    EXPECT_EQ(stage.ColorAt({140, 90}), kRed);
}

TEST_F(Skeletons, AMissingOrDamagedSkeletonShowsNothing)
{
    // A sound pair is baked first and read back as text, so that each case differs from a working
    // skeleton by a single damage.
    ASSERT_THAT(Bake(), ElementsAre());
    const std::string json = *Files::ReadResource("A/B.json");
    const std::string atlas = *Files::ReadResource("A/B.atlas");
    const std::pair<std::string, std::string> cases[] = {
        {json.substr(0, json.size() / 2), atlas},
        {"[]", atlas},
        {Replaced(json, R"("parent":0)", R"("parent":1)"), atlas},
        {Replaced(json, R"("target":0)", R"("target":7)"), atlas},
        {Replaced(json, R"("shown":0)", R"("shown":1e30)"), atlas},
        {Replaced(json, R"("duration":1.0)", R"("duration":0)"), atlas},
        {json, atlas.substr(0, atlas.size() / 2)},
        {json, Replaced(atlas, "B.png", "C.png")},
    };
    for (const auto& [description, regions] : cases) {
        // The damage goes straight into the baked output. Figures from earlier rounds are not
        // removed, so an empty drawing covers them as well.
        folder.Write("out/SD/A/B.json", description);
        folder.Write("out/SD/A/B.atlas", regions);
        EXPECT_EQ(Show()->SetAnimation(0, "jump", true), 0);
        stage.RunFrames();
        EXPECT_TRUE(stage.Draw().GetBatches().empty());
    }

    auto* absent = stage.Add(create<SkeletonAnimation>("A/None.json", "A/None.atlas", 0.5f));
    EXPECT_EQ(absent->SetAnimation(0, "jump", true), 0);
    stage.RunFrames();
    EXPECT_TRUE(stage.Draw().GetBatches().empty());
}

TEST_F(Skeletons, AMistakeFailsTheBakeAtItsLine)
{
    // Line numbers count from the first line of the raw string. The key at 2 lies beyond the
    // animation's one second, and y="200" moves the hat off a canvas 100 high.
    const struct {
        std::string old, fresh, error;
    } cases[] = {
        {R"(bone="arm" show)", R"(bone="leg" show)", "B.xml:4: there is no bone called 'leg'"},
        {R"(also="hat")", R"(also="cap")", "B.xml:5: there is no piece called 'cap'"},
        {R"(name="top")", R"(name="arm")", "B.xml:5: there is another slot"},
        {"1:0,-80", "2:0,-80", "B.xml:7: '2:0,-80'"},
        {"linear", "smooth", "B.xml:7: there is no easing"},
        {"0.25:hat", "0.25:arm", "B.xml:8: the slot has no attachment"},
        {R"(<g id="arm">)", "<g>", "B.svg:3: "},
        {R"(y="20")", R"(y="200")", "B.svg:5: this piece draws nothing"},
    };
    for (const auto& [old, fresh, error] : cases) {
        const bool isInRig = error.starts_with("B.xml");
        EXPECT_THAT(isInRig ? Bake(kDrawing, Replaced(kRig, old, fresh)) : Bake(Replaced(kDrawing, old, fresh)),
                    ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace Zel::Engine
