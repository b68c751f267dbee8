/*
 * Checks how scenes become nodes: which class an element gets, what its constructor receives and
 * what happens to the tree after loading. The fixture maps elements to node classes in the
 * engine's registry; tests bake small sources and create them with a node factory or the plain
 * loader. Witness writes to a journal from its load hooks, which makes the order of the walk
 * visible. Other tests search loaded trees by name, measure text and read a gradient's property.
 */
#include "engine/scene_file/reader_registry.h"
#include "engine/text/font.h"
#include "engine/widgets/text.h"
#include "scene/gradient_layer.h"
#include "scene/loading/custom_readers.h"
#include "scene/loading/node_factory.h"
#include "scene/loading/node_reader.h"
#include "scene/node_lookup.h"
#include "tests/common/allocations.h"
#include "tests/stage/scene_fixture.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::Kovo {
namespace {

using testing::ElementsAre;

struct IJournal {
    virtual ~IJournal() = default;
    virtual void Write(const std::string& line) = 0;
};

struct Journal : IJournal {
    void Write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// The journal comes through the constructor, so a node can be made only where a container supplies
// one. Both hooks write the name, which must therefore be set before WillLoad.
class Witness final : public Engine::Node, public Loadable {
public:
    explicit Witness(std::shared_ptr<IJournal> journal) : _journal(std::move(journal)) {}

    void WillLoad() override { _journal->Write("<" + GetName()); }
    void OnLoad() override { _journal->Write(GetName() + ">"); }

private:
    std::shared_ptr<IJournal> _journal;
};

class Loading : public testing::Test {
protected:
    Loading()
    {
        using Composition::NodeReader;
        // The fixture leaves its readers registered when it ends, so each test starts by dropping
        // what an earlier one left.
        Engine::ReaderRegistry::Clear();
        Engine::ReaderRegistry::Register("TopBarReader", &Engine::GetReader<NodeReader<Witness, IJournal>>);
        Engine::ReaderRegistry::Register("GradientLayerReader", &Engine::GetReader<NodeReader<GradientLayer>>);
    }

    Testing::Stage _stage;
    Testing::SceneFixture _scenes;
    // Holds the roots of scenes whose labels are used by reference. Being declared last, it lets
    // go of them before the stage is destroyed.
    std::vector<Engine::RefPtr<Engine::Node>> _kept;
};

TEST_F(Loading, NodesGetTheFactorysServicesAndAreWalkedParentsAroundChildren)
{
    _scenes.Add("Tree.xml", R"(
        <TopBar name="A" size="10 20">
          <Node><TopBar name="B"><TopBar name="C"/></TopBar></Node>
          <TopBar name="D" width="50%"/>
        </TopBar>)");
    const auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    Composition::NodeFactoryComposer::Compose(builder);
    builder.registerInstance(journal).as<IJournal>();
    const auto container = builder.build();

    // The 300 replaces the root's width of 10 and leaves its height of 20. D's 50% then gives 150,
    // so percentages must be worked out from the new width.
    const Engine::Node* root = container->resolve<INodeFactory>()->Create("Tree.csb", 300.0);

    // WillLoad comes on the way down and OnLoad on the way up. The plain node between A and B has
    // no hooks but does not stop the walk.
    EXPECT_THAT(journal->lines, ElementsAre("<A", "<B", "<C", "C>", "B>", "<D", "D>", "A>"));
    EXPECT_EQ(root->GetSize(), (Engine::Size{300, 20}));
    EXPECT_EQ(root->GetChildByName("D")->GetSize().width, 150);
    // Readers get their container through this static source. It must be empty again after Create,
    // or a later load would use the services of this one.
    EXPECT_EQ(Composition::NodeReaderContainerSource::GetContainer(), nullptr);
}

TEST_F(Loading, ANodeWhoseCollaboratorIsMissingIsLeftOut)
{
    _scenes.Add("Tree.xml", R"(<Node><TopBar name="A"/><Node name="B"/></Node>)");
    const auto empty = ContainerBuilder().build();

    // The first factory is given no container, the second one without an IJournal. Both drop A and
    // still load B.
    for (const Engine::Node* root :
         {NodeFactory().Create("Tree.csb"), Composition::NodeFactory(empty).Create("Tree.csb")}) {
        ASSERT_EQ(root->GetChildren().size(), 1u);
        EXPECT_EQ(root->GetChildren()[0]->GetName(), "B");
    }
}

TEST_F(Loading, ANameIsSoughtAmongChildrenFirstThenSubtreeBySubtree)
{
    const auto root = _scenes.Load(R"(
        <Node name="X1">
          <Node name="A"><Node><Node name="X1" tag="2"/></Node></Node>
          <Node name="B"><Sprite name="X2" tag="3"/></Node>
          <Node name="X3" tag="1"/>
          <Node name="X33"/>
        </Node>)");
    std::vector<int> tags;
    for (const Engine::Node* found : GetAllChildrenByNameRecursive(root, "X[[:digit:]]")) {
        tags.push_back(found->GetTag());
    }

    // The direct child X3 comes first, then the find in A's subtree, then the one in B's. The root
    // is not a candidate, and X33 is left out because the pattern must match the whole name.
    EXPECT_THAT(tags, ElementsAre(1, 2, 3));
    EXPECT_EQ(GetChildByNameRecursive(root, "B/X.")->GetTag(), 3);
    // A match of another class and a malformed pattern both give null; the search does not throw.
    EXPECT_EQ(GetChildByNameRecursive<GradientLayer>(root, "X2"), nullptr);
    EXPECT_EQ(GetChildByNameRecursive(root, "X("), nullptr);
}

TEST_F(Loading, APlainNameIsFoundWithoutCompilingAPattern)
{
    if (!Testing::CanCountAllocations()) {
        GTEST_SKIP() << "needs the address sanitizer";
    }
    const auto root = _scenes.Load(R"(<Node><Node name="A"><Node name="Deep"/></Node><Node name="B"/></Node>)");
    const auto allocationsToFind = [&root](std::string_view name) {
        // The check runs inside the counted call, so it must not allocate either when it passes.
        return Testing::CountAllocations([&] { EXPECT_NE(GetChildByNameRecursive(root, name), nullptr) << name; });
    };

    EXPECT_EQ(allocationsToFind("Deep"), 0);
    EXPECT_GT(allocationsToFind("De+p"), 0) << "a pattern is compiled";
}

TEST_F(Loading, ATextsLineIsAsTallAsItsCapitalsAndItsLinesKeepTheirPitch)
{
    const auto label = [&](const char* text) -> Engine::Label& {
        const auto root = _scenes.Load(std::string(R"(<Node><Text name="T" style="body" line-spacing="4" text=")") +
                                       text + R"("/></Node>)");
        // The result refers into the loaded tree, so the root has to outlive this call.
        _kept.push_back(root);
        return *GetChildByNameRecursive<Engine::Text>(root.get(), "T")->GetLabel();
    };
    const auto pitch = [](const Engine::Label& lines) {
        // Letter 1 is the line break, so 0 and 2 are the letters of the first and the second line.
        // The first has the greater y.
        return lines.GetLetterCenter(0)->y - lines.GetLetterCenter(2)->y;
    };
    const Engine::Label& stockLine = label("A");
    const Engine::Label& stockLines = label("A&#10;A");
    // The labels above come from the engine's own reader, which serves Text while no other is
    // registered, so they must be loaded before this change.
    Engine::ReaderRegistry::Clear();
    Engine::ReaderRegistry::Register("TextReader", &Engine::GetReader<TextReader>);
    const Engine::Label& line = label("A");
    const Engine::Label& lines = label("A&#10;A");

    const float capitals = line.GetFont()->GetAscent() * line.GetFontSize();
    EXPECT_FLOAT_EQ(line.GetTextSize().height, capitals);
    EXPECT_LT(line.GetTextSize().height, stockLine.GetTextSize().height);
    EXPECT_FLOAT_EQ(pitch(lines), pitch(stockLines));
    // Only one line is cut to the height of its capitals; the second adds a full pitch.
    EXPECT_FLOAT_EQ(lines.GetTextSize().height, capitals + pitch(lines));
}

TEST_F(Loading, AGradientTakesWhatIsWellFormedOfItsProperty)
{
    // The property has three parts split by semicolons. With only two, all defaults stay. With
    // three, a part with too few numbers becomes zeros, 257 wraps to 1 in a byte, x counts as 0,
    // and a space before a number is skipped.
    const struct {
        const char* property;
        Engine::Color start, end;
        Engine::Vec2 direction;
    } cases[] = {
        {"255,200,0,255;255, 80,0,128;1,0.5", {255, 200, 0, 255}, {255, 80, 0, 128}, {1, 0.5f}},
        {"255,200,0,255;255,80,0,255", Engine::kWhite, Engine::kWhite, {0, -1}},
        {"255,200,0;257,x,0,255;1", {0, 0, 0, 0}, {1, 0, 0, 255}, {0, 0}},
    };
    for (const auto& [property, start, end, direction] : cases) {
        auto* layer = Engine::create<GradientLayer>();
        layer->SetCustomProperty(property);
        // No loader runs here, so the load step is called by hand.
        NodeFactory::OnLoad(layer);

        EXPECT_TRUE(layer->GetStartColor() == start && layer->GetEndColor() == end) << property;
        EXPECT_TRUE(layer->GetDirection() == direction) << property;
    }
}

} // namespace
} // namespace Zel::Kovo
