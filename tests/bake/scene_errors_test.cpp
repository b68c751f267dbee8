#include "tests/stage/scene_fixture.h"
#include "tools/bake/source.h"

#include <gmock/gmock.h>

namespace Zel::Bake {
namespace {

TEST(SceneSources, AMistakeIsToldWithItsFileAndLine)
{
    // Wraps tracks or events in an animation one second long, which is why an event at 2 counts as
    // outside it. It adds no line break, so the mistake stays on the line that the test expects.
    const auto animation = [](const std::string& content) {
        return R"(<animation name="a" duration="1">)" + content + "</animation>";
    };
    // Each line is set alone inside a Node. The complaint is searched for as a substring, so it
    // may be just the beginning of what the message says.
    const struct {
        std::string line;
        std::string complaint;
    } cases[] = {
        {"<Buton/>", "unknown class 'Buton'"},
        {"<Node a=>", "malformed XML"},
        {R"(<Sprite text="a"/>)", "unknown attribute 'text' of Sprite"},
        {R"(<Node x="1" x="2"/>)", "'x' is given twice"},
        {R"(<Node style="nothing"/>)", "unknown style 'nothing'"},
        {R"(<Node style="test-text"/>)", "unknown attribute 'text' of Node, from the style 'test-text'"},
        {R"(<Node size="10"/>)", R"(size="10" is not two lengths)"},
        {R"(<Node x="10px"/>)", R"(x="10px" is not points or a percentage)"},
        {R"(<Node opacity="255"/>)", R"(opacity="255" is not a number from 0 to 1)"},
        {R"(<Node color="#12345G"/>)", R"(color="#12345G" is not #RRGGBB)"},
        {R"(<Widget margin="1 2 3"/>)", R"(margin="1 2 3" is not one, two or four)"},
        {R"(<Text align="middle"/>)", R"(align="middle" is not one of left center right)"},
        {R"(<Sprite image="none.png"/>)", "unknown picture 'none.png'"},
        {R"(<Button property="none.mp3"/>)", "unknown sound 'none.mp3'"},
        {R"(<Text font="Fonts/None.ttf"/>)", "unknown font 'Fonts/None.ttf'"},
        {R"(<Text text="Сейф 🔒"/>)", "Fonts/Regular.ttf has no glyph '🔒'"},
        {R"(<SkeletonAnimation property="None"/>)", "unknown skeleton 'None.json'"},
        {R"(<SkeletonAnimation property="Home/Hero;Home/Hero;fly"/>)",
         "the skeleton 'Home/Hero' has no animation 'fly'"},
        {R"(<SkeletonAnimation property="Home/Hero"/>)", "the skeleton 'Home/Hero' has no animation 'animation'"},
        {R"(<Scene file="None.csb"/>)", "unknown scene 'None.csb'"},
        {R"(<Scene file="_named.csb"/>)", "unknown scene '_named.csb'"},
        {R"(<Scene file="Bad.csb"/>)", "'Bad.csb' embeds itself"},
        {R"(<include file="_none.xml"/>)", "unknown file '_none.xml'"},
        {R"(<include file="Bad.xml"/>)", "'Bad.xml' includes itself"},
        {R"(<include file="_named.xml"/>)", "the parameter 'name' is missing"},
        {R"(<include file="_named.xml" name="a" nmae="b"/>)", "unknown parameter 'nmae'"},
        {R"(<include file="_named.xml" name="a"><Node/></include>)", "the included file has no <content/>"},
        {R"(<Node autoplay="none"/>)", "unknown animation 'none'"},
        {animation(R"(<track node="None" of="scale" keys="0:1"/>)"), "unknown node 'None'"},
        {animation(R"(<track of="size" keys="0:1"/>)"), "a track cannot animate 'size'"},
        {animation(R"(<track of="scale" keys="0:1" ease="soft"/>)"), "unknown easing 'soft'"},
        {animation(R"(<track of="offset" keys="0:1"/>)"), "the key '0:1' is not seconds, a colon and two numbers"},
        {animation(R"(<track of="scale" keys="1:1 0:2"/>)"), "the key '0:2' is out of order"},
        {animation(R"(<event at="2" name="late"/>)"), "'2' is not a time within the animation"},
    };

    // The helper files go in first, because entries refer to them: the style "test-text" sets a
    // text, which a Node does not accept, and _named.xml cannot be included without a value for
    // "name".
    Testing::SceneFixture scenes;
    scenes.Add("_styles.xml", R"(<styles><style name="test-text" text="a"/></styles>)");
    scenes.Add("_named.xml", R"(<Node name="{name}"/>)");
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { scenes.Add("Bad.xml", "<Node>\n" + mistake.line + "\n</Node>"); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr("/Bad.xml:2: " + mistake.complaint)));
    }
}

// A dialog takes no taps until the end of its "enter", and none after the start of its "exit".
TEST(SceneSources, EveryKindOfDialogHasTheAnimationsByWhichItComesAndGoes)
{
    const auto animation = [](const char* name) {
        return R"(<animation name=")" + std::string(name) + R"(" duration="0.2"/>)";
    };
    // A null complaint means that the source must be accepted. With neither animation present, as
    // for FailDialog, the missing "enter" is the one reported. The plain Node shows that the
    // demand is made of dialogs and not of other roots.
    const struct {
        std::string root;
        std::string animations;
        const char* complaint;
    } cases[] = {
        {"Dialog", animation("exit"), "a dialog needs an animation 'enter'"},
        {"Dialog", animation("enter") + animation("leave"), "a dialog needs an animation 'exit'"},
        {"FailDialog", "", "a dialog needs an animation 'enter'"},
        {"RequirementsDialog", animation("enter"), "a dialog needs an animation 'exit'"},
        {"Dialog", animation("enter") + animation("exit"), nullptr},
        {"Node", "", nullptr},
    };

    Testing::SceneFixture scenes;
    for (const auto& [root, animations, complaint] : cases) {
        SCOPED_TRACE(root + animations);
        const auto add = [&, root = root, animations = animations] {
            scenes.Add("Bad.xml", "\n<" + root + ">\n" + animations + "\n</" + root + ">");
        };
        if (complaint) {
            EXPECT_THAT(
                add, testing::ThrowsMessage<SourceError>(testing::HasSubstr(std::string("/Bad.xml:2: ") + complaint)));
        } else {
            // This macro takes a statement, so the lambda is called here, whereas ThrowsMessage
            // above takes the lambda itself and calls it.
            EXPECT_NO_THROW(add());
        }
    }
}

} // namespace
} // namespace Zel::Bake
