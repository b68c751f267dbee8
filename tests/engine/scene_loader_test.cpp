/*
 * Loads scenes written as XML and checks the nodes that come out. SceneFixture turns the text into
 * the binary .csb form, SceneLoader decodes it, and the readers in ReaderRegistry, looked up by
 * class name plus "Reader", make the nodes. The registry is shared by the whole process, so the
 * fixture empties it before and after each test. The later tests feed the decoder damaged,
 * senseless and self-embedding files.
 */
#include "engine/scene_file/scene_loader.h"

#include "engine/platform/files.h"
#include "engine/scene_file/click_callback_provider.h"
#include "engine/scene_file/node_reader.h"
#include "engine/scene_file/reader_registry.h"
#include "engine/scene_file/scene_document.h"
#include "engine/scene_file/timeline.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "tests/stage/scene_fixture.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::Engine {
namespace {

// Takes the click names that its property lists, and notes them.
class Listener : public Node, public IClickCallbackProvider {
public:
    // Returning null means that the name is not taken, and the search goes on to the next
    // ancestor. The match is by substring, so a property of "Both Outer" takes both names.
    ClickCallback onLocateClickCallback(const std::string& name) override
    {
        if (GetCustomProperty().find(name) == std::string::npos) {
            return nullptr;
        }
        // The name is captured by copy, because the parameter is a reference that need not last
        // until the click. Appending makes a click delivered twice show up as a doubled name.
        return [this, name] { heard += name; };
    }

    std::string heard;
};

// Stands for a class that has a reader but whose node cannot be made.
class RefusingReader : public NodeReader {
public:
    Node* CreateNode(const NodeOptions&) const override { return nullptr; }
};

class SceneLoading : public testing::Test {
protected:
    SceneLoading()
    {
        // The first registration of a name wins, so one left over from elsewhere would shadow
        // those below.
        ReaderRegistry::Clear();
        ReaderRegistry::Register("ListenerReader", &GetReader<StockReader<Listener>>);
        ReaderRegistry::Register("RefusedReader", &GetReader<RefusingReader>);
        // Unread is listed as a class but gets no reader, which the test of left-out nodes relies
        // on.
        scenes.Add("classes.txt", "Listener Node\nRefused Node\nUnread Node");
    }
    ~SceneLoading() override { ReaderRegistry::Clear(); }

    // Throws for a missing child and for one of another class, so a test stops with the name
    // instead of following a null pointer.
    template <class T = Node>
    static T& Child(Node* parent, const std::string& name)
    {
        auto* child = dynamic_cast<T*>(parent->GetChildByName(name));
        return child ? *child : throw std::runtime_error("no child " + name + " of that class");
    }

    Testing::Stage stage;
    Testing::SceneFixture scenes;
};

TEST_F(SceneLoading, NodesKeepTheirPlacesWhenTheRootIsResized)
{
    // Expected bounds are for a root of 400 by 800. In the second case 50% by 25% gives 200 by
    // 200, and a centre at (200, 100) puts the corner at (100, 0). In the third the width is 400 -
    // 10 - 30 = 360 and the bottom edge 800 - 40 - 60 = 700. In the last, x is 400 and the anchor
    // is the right edge of a box scaled to 40 by 30, so it starts at 360.
    const struct {
        std::string attributes;
        Rect bounds;
    } cases[] = {
        {R"(size="20 10" pos="5 6")", {{5, 6}, {20, 10}}},
        {R"(size="50% 25%" center="50% 100")", {{100, 0}, {200, 200}}},
        {R"(left="10" right="30" top="40" height="60")", {{10, 700}, {360, 60}}},
        {R"(size="20 10" right="5" bottom="7" anchor="0.5 1")", {{375, 7}, {20, 10}}},
        {R"(size="20 10" x="100%" anchor="1 0" scale="2 3")", {{360, 0}, {40, 30}}},
    };
    for (const auto& [attributes, bounds] : cases) {
        const auto root = scenes.Load(R"(<Node size="100 100"><Node name="A" )" + attributes + "/></Node>");
        // The scene was loaded at 100 by 100, so places worked out once at loading would be wrong
        // from here on.
        root->SetSize({400, 800});
        EXPECT_EQ(Child(root, "A").GetBounds(), bounds) << attributes;
    }
}

TEST_F(SceneLoading, WidgetsTakeTheirAttributes)
{
    const auto root = scenes.Load(R"(
        <Layout size="400 800" clip="true" layout="column" touch="true">
          <CheckBox name="Box" size="200 80" text="Да" font-size="40" text-color="#102030" outline="3" selected="true"
                    property="click.mp3" enabled="false" margin="4 8" gravity="end"/>
          <LoadingBar name="Bar" percent="30" visible="false"/>
          <Slider name="Slider" percent="70" opacity="0.5"/>
          <ImageView name="Natural" image="Items/work1.png"/>
          <ImageView name="Sized" image="Items/work1.png" size="40 30"/>
          <ListView name="List" size="300 100" direction="horizontal" spacing="12">
            <Widget size="200 50"/>
            <Node size="200 50"/>
          </ListView>
        </Layout>)");
    // The column gives its children their places here, so bounds are read after this call.
    root->LayOut();

    EXPECT_TRUE(root->ClipsChildren() && root->AcceptsTouchAt({1, 1}));
    const auto& box = Child<CheckBox>(root, "Box");
    // Gravity "end" and the margin of 4 across and 8 down give x = 400 - 4 - 200 = 196 and y = 800
    // - 8 - 80 = 712.
    EXPECT_EQ(box.GetBounds(), (Rect{{196, 712}, {200, 80}}));
    EXPECT_EQ(box.GetTitle() + box.GetCustomProperty() + box.GetClassName(), "Даclick.mp3CheckBox");
    EXPECT_EQ(box.GetTitleLabel()->GetFontSize(), 40);
    EXPECT_EQ(box.GetTitleLabel()->GetColor(), (Color{0x10, 0x20, 0x30}));
    EXPECT_EQ(box.GetTitleLabel()->GetOutline().width, 3);
    EXPECT_TRUE(box.IsSelected() && !box.IsEnabled());
    EXPECT_EQ(Child<LoadingBar>(root, "Bar").GetPercent(), 30);
    EXPECT_FALSE(Child(root, "Bar").IsVisible());
    EXPECT_EQ(Child<Slider>(root, "Slider").GetPercent(), 70);
    EXPECT_EQ(Child(root, "Slider").GetOpacity(), 0.5f);
    // Without a size of its own the view takes that of its picture.
    EXPECT_EQ(Child(root, "Natural").GetSize(), (Size{96, 96}));
    // A size given in the scene has to survive a change of picture.
    Child<ImageView>(root, "Sized").SetImage("Items/work2.png");
    EXPECT_EQ(Child(root, "Sized").GetSize(), (Size{40, 30}));
    // Two items of 200 and one gap of 12 make 412. The plain Node counts as an item just like the
    // Widget.
    EXPECT_EQ(Child<ListView>(root, "List").GetInnerSize(), (Size{412, 100}));
}

TEST_F(SceneLoading, ATextGivesWayWhereItsBoxIsNotFixed)
{
    const auto root = scenes.Load(R"(
        <Node size="120 400">
          <Text name="Free" text="раз два три четыре"/>
          <Text name="Wide" text="раз два три четыре" left="0" right="0"/>
          <Text name="Boxed" text="раз два три четыре" size="100% 30"/>
        </Node>)");
    // With no width to keep to, the text stays on one line, which serves as the measure for the
    // wrapped one.
    const Size line = Child(root, "Free").GetSize();
    EXPECT_GT(line.width, 120);
    EXPECT_EQ(Child(root, "Wide").GetSize().width, 120);
    // More than one and a half lines high means that the text was wrapped at least once.
    EXPECT_GT(Child(root, "Wide").GetSize().height, line.height * 1.5f);
    EXPECT_EQ(Child(root, "Boxed").GetSize(), (Size{120, 30}));
    // Both sides of this box are fixed, so the text itself must become small enough to fit.
    EXPECT_LE(Child<Text>(root, "Boxed").GetLabel()->GetTextSize().height, 30);
}

TEST_F(SceneLoading, OwnAttributesOutrankStylesAndLaterStylesEarlierOnes)
{
    // test-wide starts from test-base and replaces only the width, giving 50 by 10. test-tagged is
    // named after it, so its tag 2 beats the inherited 1.
    scenes.Add("_styles.xml", R"(
        <styles>
          <style name="test-base" size="10 10" left="5" tag="1" z="1"/>
          <style name="test-wide" style="test-base" width="50"/>
          <style name="test-tagged" tag="2" z="2"/>
        </styles>)");
    const auto root = scenes.Load(R"(<Node><Node name="A" style="test-wide test-tagged" z="3" x="70"/></Node>)");
    // The node's own x of 70 also displaces the left edge of 5 that comes from the style, though
    // the two are different attributes.
    EXPECT_EQ(Child(root, "A").GetBounds(), (Rect{{70, 0}, {50, 10}}));
    EXPECT_EQ(Child(root, "A").GetTag(), 2);
    EXPECT_EQ(Child(root, "A").GetZOrder(), 3);
}

TEST_F(SceneLoading, IncludesAreFilledInWithParametersAndContent)
{
    // A fragment makes no node of its own: its children land directly in the node that includes
    // it.
    scenes.Add("_pair.xml", R"(<fragment><Node name="{stem}1"/><Node name="{stem}2"/></fragment>)");
    // The text after the bar is used when a parameter is not given, so tag becomes 7 here. The
    // title "Safe" turns the stem into "SafeSide", and the pair is then named SafeSide1 and
    // SafeSide2.
    scenes.Add("Box/_frame.xml", R"(
        <Node name="{title|Untitled}" tag="{tag|7}" z="{z|}">
          <include file="_pair.xml" stem="{title}Side"/>
          <Node name="Inside"><content/></Node>
        </Node>)");
    const auto root = scenes.Load(R"(<include file="Box/_frame.xml" title="Safe"><Node name="Guest"/></include>)");
    EXPECT_EQ(root->GetName(), "Safe");
    EXPECT_EQ(root->GetTag(), 7);
    EXPECT_TRUE(root->GetChildByName("SafeSide1") && root->GetChildByName("SafeSide2"));
    // What is written inside the include element ends up where the content element stands.
    EXPECT_TRUE(Child(root, "Inside").GetChildByName("Guest"));
}

TEST_F(SceneLoading, EachEmbeddedSceneHasItsOwnTimelineAndTheAttributesOfItsPlace)
{
    scenes.Add("Badge.xml", R"(
        <Listener name="Badge" size="10 10" left="1" property="old">
          <animation name="pop" duration="1"><track of="rotation" keys="0:45"/></animation>
        </Listener>)");
    // Attributes on the Scene element replace those of the embedded root, and the rest stay: the
    // first badge moves from 1 to 30 but keeps its size of 10 by 10. The second gives none and
    // keeps the name "Badge".
    const auto root = scenes.Load(R"(
        <Node>
          <Scene file="Badge.csb" name="First" x="30" property="new"><Node name="Guest"/></Scene>
          <Scene file="Badge.csb"/>
        </Node>)");
    auto& first = Child<Listener>(root, "First");
    EXPECT_EQ(first.GetBounds(), (Rect{{30, 0}, {10, 10}}));
    EXPECT_EQ(first.GetCustomProperty(), "new");
    EXPECT_TRUE(first.GetChildByName("Guest"));

    // The outer scene has no animations, so its root carries no timeline, and the embedded one
    // must be asked for on the embedded root.
    EXPECT_FALSE(root->FindAction<Timeline>());
    // Play applies the first key at once, so no frame has to run before the check.
    first.FindAction<Timeline>()->Play("pop");
    EXPECT_EQ(first.GetRotation(), 45);
    EXPECT_EQ(Child(root, "Badge").GetRotation(), 0);
}

TEST_F(SceneLoading, AClickGoesToTheNearestAncestorThatTakesItsName)
{
    // Inner takes "Both" before the outer listener is asked. It declines "Outer", which goes on to
    // the outer one, and "Nobody" is declined by both.
    scenes.Add("Inner.xml", R"(
        <Listener name="Inner" property="Both">
          <Button click="Both" size="9 9"/>
          <Widget click="Outer" size="9 9" x="100"/>
          <Button click="Nobody" size="9 9" x="200"/>
        </Listener>)");
    const auto root = scenes.Load(R"(<Listener property="Both Outer"><Scene file="Inner.csb"/></Listener>)");
    stage.Add(root.get());
    auto& inner = Child<Listener>(root, "Inner");
    // The widgets stand 100 apart, so a tap on one cannot land on another.
    for (Node* widget : inner.GetChildren()) {
        stage.Tap(*widget);
    }
    EXPECT_EQ(inner.heard, "Both");
    EXPECT_EQ(static_cast<Listener&>(*root).heard, "Outer");
}

TEST_F(SceneLoading, ANodeThatCannotBeMadeIsLeftOutWithItsSubtree)
{
    // The animation names a node that is lost with its refused parent, and it starts by itself, so
    // a track without a target must do no harm.
    const auto root = scenes.Load(R"(
        <Node autoplay="turn">
          <Refused><Node name="Lost"/></Refused>
          <Unread><Node/></Unread>
          <Node name="Kept"/>
          <animation name="turn" duration="1"><track node="Lost" of="rotation" keys="0:1"/></animation>
        </Node>)");
    // An assertion, since the next line indexes the list.
    ASSERT_EQ(root->GetChildren().size(), 1u);
    EXPECT_EQ(root->GetChildren()[0]->GetName(), "Kept");
    // When the root itself cannot be made there is no scene at all.
    EXPECT_FALSE(scenes.Load("<Refused><Node/></Refused>"));
}

TEST_F(SceneLoading, TheFirstReaderOfANameHoldsUntilTheRegistryIsEmptied)
{
    ReaderRegistry::Register("NodeReader", &GetReader<StockReader<Listener>>);
    // Has no effect, because the name is already taken. If it replaced the first reader, the load
    // below would give null.
    ReaderRegistry::Register("NodeReader", &GetReader<RefusingReader>);
    EXPECT_TRUE(dynamic_cast<Listener*>(scenes.Load("<Node/>").get()));

    // With the registry empty, loading falls back to the stock reader, which makes a plain Node
    // again.
    ReaderRegistry::Clear();
    const auto stock = scenes.Load("<Node/>");
    EXPECT_TRUE(stock && !dynamic_cast<Listener*>(stock.get()));
}

TEST_F(SceneLoading, AMissingOrDamagedFileLoadsAsNothing)
{
    EXPECT_FALSE(SceneLoader::Load(""));
    EXPECT_FALSE(SceneLoader::Load("Missing.csb"));

    scenes.Add("Whole.xml", R"(<Node name="A"><Node/><animation name="a" duration="1"/></Node>)");
    const std::string whole = *Files::ReadResource("Whole.csb");
    // Without this the refusals below would prove nothing, as they could come from a file that was
    // bad all along.
    ASSERT_TRUE(DecodeScene(whole));
    // Each byte in turn gets a single bit flipped, and each shorter prefix is tried, from the
    // empty string to one byte short. The decoder has to notice damage at every position.
    for (std::size_t index = 0; index < whole.size(); ++index) {
        std::string flipped = whole;
        flipped[index] ^= 0x40;
        EXPECT_FALSE(DecodeScene(flipped)) << index;
        EXPECT_FALSE(DecodeScene(whole.substr(0, index))) << index;
    }
}

TEST_F(SceneLoading, AWellFormedFileThatMakesNoSenseDoesNoHarm)
{
    const NodeRecord node{NodeOptions("Node")};
    // Among these are a document with no nodes at all, a track without keys and a track for node 1
    // where the only node has index 0.
    const SceneDocument senseless[] = {
        {},
        {{node, {NodeOptions("Node"), 1}}},
        {{node}, {{"no keys", 1, 2, {Track{}}}}},
        {{node}, {{"no such node", 1, 2, {{.node = 1, .keys = {TrackKey{}}}}}}},
    };
    for (const SceneDocument& scene : senseless) {
        // The encoder writes such documents without complaint, so it falls to the decoder to
        // refuse them.
        EXPECT_FALSE(DecodeScene(EncodeScene(scene)));
    }

    // A scene that embeds itself would be loaded without end. The loader has to leave the inner
    // one out and still return the outer root.
    NodeRecord itself{NodeOptions("Scene")};
    itself.options.Set({"file", "Circle.csb"});
    scenes.GetFolder().Write("Circle.csb", EncodeScene({{node, itself}}));
    EXPECT_TRUE(SceneLoader::Load("Circle.csb")->GetChildren().empty());
}

} // namespace
} // namespace Zel::Engine
