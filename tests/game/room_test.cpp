/*
 * Tests of how home rooms are dressed by level, from the text of a table row to the rendered
 * picture. The first tests parse single lines and need no scene. The Rooms fixture builds a home
 * layer over real resources, and its tests drive it in two ways: Show sets the delegate's fields
 * and has the layer update itself, while Decorate applies a table written in the test straight to
 * the layer. Results are read back from node visibility, skeleton state or a copy of the rendered
 * pixels.
 */
#include "app/node_reader_composer.h"
#include "data/settings/rows.h"
#include "scene/loading/node_factory.h"
#include "scene/node_lookup.h"
#include "screens/home/decorator_reader.h"
#include "screens/home/home_composer.h"
#include "screens/home/home_layer.h"
#include "tests/common/resource_folders.h"
#include "tests/common/scripted_randomizer.h"
#include "tests/common/table_rows.h"
#include "tests/stage/stage.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace Zel::UI {

namespace {

using Engine::Node;
using Engine::Skeleton;
using Engine::SkeletonAnimation;
using Kovo::GetChildByNameRecursive;
using Reader::AnimationDecoratorReader;

constexpr int kEndless = std::numeric_limits<int>::max();
// The index of a name is cast to HomeType in Show and the name picks the file Home/<name>.csv, so
// the order here has to follow the values of the enum.
constexpr const char* kRooms[] = {"Drillhall", "Storeroom", "Study",   "Staffroom", "Sauna",
                                  "Club",      "Flat",      "Office",  "Hotel",     "Prison",
                                  "Election",  "Director",  "Tearoom", "Contest",   "Field"};

// The highest gadgets level that the items table can give, read as the game reads it: each gadget raises it by one,
// and every room must show each of them.
int CountGadgets()
{
    std::ifstream table(Testing::GetResourceSources() + "/Settings/items.csv");
    int count = 0;
    for (const Reader::ItemEntry& item : Reader::MakeSettingsReader().ReadItemsEntries(table)) {
        if (item.business.name == "gadget") {
            // Levels in the table count from 0, so a gadget with level 4 makes the result at least
            // 5. Taking the maximum lets the rows come in any order.
            count = std::max(count, item.business.level + 1);
        }
    }
    // Without a gadget row this is 0, which the picture test rejects before its loops, as it would
    // otherwise compare next to nothing.
    return count;
}

TEST(RoomTable, ARangeIsTheFirstNumberOrPairOfItsCell)
{
    // An empty cell covers all levels from 0, and a lone number has no upper end. A minus sign or
    // a space next to the dash breaks the pair: "3 - 5" reads as 3 and up. An upper end too large
    // for an int becomes kEndless, and a reversed pair such as 5-3 is kept as written.
    const struct {
        const char* cell;
        int min, max;
    } cases[] = {{"", 0, kEndless},   {"3", 3, kEndless},     {"2-4", 2, 4},           {"5-3", 5, 3},
                 {"-3", 3, kEndless}, {"3 - 5", 3, kEndless}, {"from 1-2, 7-8", 1, 2}, {"1-99999999999", 1, kEndless}};
    for (const auto& [cell, min, max] : cases) {
        const auto entry = AnimationDecoratorReader::ReadLine(std::string("node;Palm;") + cell);
        ASSERT_TRUE(entry) << cell;
        EXPECT_EQ(std::pair(entry->condition.min, entry->condition.max), std::pair(min, max)) << cell;
    }
}

TEST(RoomTable, ARowThatBreaksARuleIsDropped)
{
    // Type names are matched exactly, with neither case nor spaces forgiven. A range cell may be
    // empty, but text without a number in it, such as "all", drops the row.
    for (const char* line : {"", "node;Palm", "Node;Palm;1", "node ;Palm;1", "node;;1", "node;Palm;all", "skin;Hero;1",
                             "skin;Hero;1;", "anim;Hero;1;idle", "anim;Hero;1;;wave", "anim;Hero;1;idle;wave,,nod",
                             "slot;Hero;1;top", "slot;Hero;1;;hat"}) {
        EXPECT_FALSE(AnimationDecoratorReader::ReadLine(line)) << line;
    }
    // The last cell of an anim or slot row may be empty, but its separator must be there:
    // "anim;Hero;1;idle" is dropped above, and the same line with a closing semicolon is taken.
    for (const char* line : {"skin;Hero;1;starry", "anim;Hero;1;idle;", "slot;Hero;1;top;"}) {
        EXPECT_TRUE(AnimationDecoratorReader::ReadLine(line)) << line;
    }
}

// A home that a test dictates.
struct ChosenHome final : IHomeLayerDelegate {
    HomeType CurrentHome() const override { return room; }
    int GadgetsLevel() const override { return gadgets; }

    HomeType room = HomeType::Drillhall;
    int gadgets = 0;
};

// The real rooms and their tables in a home layer shaped like a tall phone's, which crops them most.
class Rooms : public testing::Test {
protected:
    static constexpr Engine::PixelSize kFrame{216, 380};

    Rooms()
    {
        _stage.UseResources(Testing::GetBakedResources());
        Composition::NodeReaderComposer::RegisterAllReaders();
        ContainerBuilder builder;
        Composition::NodeFactoryComposer::Compose(builder);
        Composition::HomeComposer::Compose(builder);
        _container = builder.build();

        _layer = _stage.Add(Engine::create<HomeLayer>(_home, _container->resolve<IHomeLayerFactory>()));
        _layer->SetSize({kFrame.width, kFrame.height});
        // The first room stands once this returns, so tests can look up its nodes without calling
        // Show first.
        _layer->OnLoad();
    }

    void Show(int room, int gadgets)
    {
        _home->room = static_cast<HomeType>(room);
        _home->gadgets = gadgets;
        // The new values take effect in the layer through this call; setting the fields alone is
        // not enough.
        _layer->Update();
    }

    void Decorate(const std::string& table, int level)
    {
        std::istringstream stream(table);
        for (const auto& decorator : AnimationDecoratorReader::Read(stream)) {
            decorator->Perform(_layer, level);
        }
    }

    // Looked up afresh at each call, because a change of room replaces the nodes. The room must
    // have a Hero of this type, as the result is dereferenced unchecked.
    SkeletonAnimation& Hero() const { return *GetChildByNameRecursive<SkeletonAnimation>(_layer, "Hero"); }

    std::vector<Engine::Color> Pixels()
    {
        const Engine::Color* first = _stage.Render().GetRow(0);
        // Copied so that a picture can be compared with a later render. One range of 216 * 380 =
        // 82080 pixels is taken from the first row, which relies on the rows lying end to end.
        return {first, first + kFrame.width * kFrame.height};
    }

    // Whether the room has everything that a row of its table names.
    bool HasAllOf(const Reader::Cells& row) const
    {
        Node* node = GetChildByNameRecursive(_layer, row[1]);
        const auto* figure = dynamic_cast<SkeletonAnimation*>(node);
        // A node row needs only the node itself. The other types need a skeleton, so for them a
        // missing node or one of another class ends here with false.
        if (row[0] == "node" || !figure) {
            return row[0] == "node" && node;
        }
        const Skeleton& skeleton = figure->GetSkeleton();
        if (row[0] == "skin") {
            return skeleton.skins.contains(row[3]);
        }
        if (row[0] == "anim") {
            std::vector<std::string> names;
            Reader::Utils::SplitAndTrim(row[4], ',', names);
            // The loop joins the gestures, so one check covers each animation that the row names.
            names.push_back(row[3]);
            return std::ranges::all_of(names, [&](const std::string& name) {
                return std::ranges::count(skeleton.animations, name, &Skeleton::Animation::name) > 0;
            });
        }
        const auto slot = std::ranges::find(skeleton.slots, row[3], &Skeleton::Slot::name);
        // Attachments are indexes into the skeleton's pieces. The piece must belong to this very
        // slot; the same name under another slot does not count.
        return slot != skeleton.slots.end() &&
               std::ranges::any_of(slot->attachments, [&](int piece) { return skeleton.pieces[piece].name == row[4]; });
    }

    Testing::Stage _stage{kFrame};
    std::shared_ptr<Container> _container;
    std::shared_ptr<ChosenHome> _home = std::make_shared<ChosenHome>();
    HomeLayer* _layer = nullptr;
};

TEST_F(Rooms, EveryRowOfEveryTableIsReadAndNamesThingsThatItsRoomHas)
{
    const int gadgetCount = CountGadgets();
    for (int room = 0; room < std::ssize(kRooms); ++room) {
        // The room has to be on show before its table is walked, since HasAllOf searches the
        // current layer.
        Show(room, 0);
        int rows = 0;
        Testing::ForEachRow(std::string("Home/") + kRooms[room] + ".csv", [&](const std::string& line) {
            if (!line.starts_with("type;")) {
                ++rows;
                // A failed assertion leaves the lambda, so HasAllOf, which indexes cells by
                // position, is not run on a row that the reader refused.
                ASSERT_TRUE(AnimationDecoratorReader::ReadLine(line));
                EXPECT_TRUE(HasAllOf(Reader::Utils::Split(line, ';')));
            }
        });
        EXPECT_GE(rows, gadgetCount) << kRooms[room];
    }
}

TEST_F(Rooms, EveryGadgetChangesThePictureOfEveryRoom)
{
    const int gadgetCount = CountGadgets();
    ASSERT_GT(gadgetCount, 0);
    for (int room = 0; room < std::ssize(kRooms); ++room) {
        Show(room, 0);
        // Each level is compared with the one before it. The extra step past the last gadget must
        // change nothing: with 5 gadgets, steps 1 to 5 differ and step 6 looks the same.
        for (int gadgets = 1; gadgets <= gadgetCount + 1; ++gadgets) {
            // One pose in both pictures, so that only the gadget can make the difference.
            Hero().SetAnimation(0, "idle", true);
            const auto before = Pixels();
            Show(room, gadgets);
            Hero().SetAnimation(0, "idle", true);
            EXPECT_EQ(Pixels() != before, gadgets <= gadgetCount) << kRooms[room] << ", gadget " << gadgets;
        }
    }
}

TEST_F(Rooms, AGadgetKeepsTheRoomAndAMoveKeepsTheGadgets)
{
    // A weak reference tells whether the room's node survived: it turns false once the node is
    // destroyed.
    const Engine::WeakRef<Node> first = _layer->GetChildren().front().get();
    Show(0, 1);
    _stage.RunFrames();
    EXPECT_TRUE(first);

    Show(1, 1);
    _stage.RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(Hero().GetShownPiece("glasses"), "shades");
}

TEST_F(Rooms, ANodeShowsWithinTheRangeOfItsFirstRow)
{
    for (int level = 1; level <= 5; ++level) {
        // Palm's first row decides alone: at level 5 the second row would show it, yet it stays
        // hidden. The rows for Nothing and for a skin on Palm must not disturb that.
        Decorate("node;Palm;2-4\nnode;Palm;5\nnode;Nothing;1\nskin;Palm;;starry", level);
        EXPECT_EQ(GetChildByNameRecursive(_layer, "Palm")->IsVisible(), level >= 2 && level <= 4) << level;
    }
}

TEST_F(Rooms, ASlotIsEmptyAtALevelThatNoneOfItsRowsCovers)
{
    // Indexed by level: the quiff covers 1 and 2, the hat 4 and up, so 0 and 3 are left bare. The
    // hat's row comes first in the table, so a row that does not apply must not clear what another
    // one put on.
    const char* const expected[] = {"", "quiff", "quiff", "", "hat"};
    for (int level = 0; level < std::ssize(expected); ++level) {
        Decorate("slot;Hero;4;top;hat\nslot;Hero;;wrist;watch\nslot;Hero;1-2;top;quiff", level);
        EXPECT_EQ(Hero().GetShownPiece("top"), expected[level]) << level;
        EXPECT_EQ(Hero().GetShownPiece("wrist"), "watch");
    }
}

TEST_F(Rooms, DecoratingAgainDoesNotRestartTheLoop)
{
    constexpr auto kTable = "anim;Hero;0-1;idle;\nanim;Hero;2;idle_proud;";
    // Moves the loop off its first frame; otherwise a restart would give the same picture and go
    // unnoticed.
    _stage.Wait(1);
    const auto before = Pixels();
    Decorate(kTable, 1);
    EXPECT_TRUE(Pixels() == before);

    Decorate(kTable, 2);
    EXPECT_EQ(Hero().GetAnimation(0), "idle_proud");
}

TEST_F(Rooms, GesturesComeFourToTenSecondsApart)
{
    constexpr float kMoment = 0.1f;
    const auto randomizer = std::make_shared<Testing::ScriptedRandomizer>();
    const auto decorate = [&] {
        SkeletonAnimationAnimationDecorator({}, "idle", {"wave", "nod"}, randomizer).Apply(Hero());
    };
    // Checks a moment before the pause ends and a moment after it, so it returns with the gesture
    // already kMoment into its run. That margin also absorbs the small gap between 10 seconds and
    // what a draw of 0.999 gives.
    const auto expectAfter = [&](float pause, const char* gesture) {
        _stage.Wait(pause - kMoment);
        EXPECT_EQ(Hero().GetAnimation(1), "");
        _stage.Wait(2 * kMoment);
        EXPECT_EQ(Hero().GetAnimation(1), gesture);
    };

    decorate();
    _stage.Wait(3);
    // The pause starts over: the shortest, the second gesture, the longest, the first gesture.
    randomizer->Queue({0, 0.9, 0.999, 0});
    decorate();
    expectAfter(4, "nod");
    const auto& animations = Hero().GetSkeleton().animations;
    // The gesture has already run for kMoment, so this wait stops at its end, from where the next
    // pause is counted.
    _stage.Wait(std::ranges::find(animations, "nod", &Skeleton::Animation::name)->duration - kMoment);
    expectAfter(10, "wave");
}

} // namespace

} // namespace Zel::UI
