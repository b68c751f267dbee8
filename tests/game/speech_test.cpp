/*
 * Loads the speech bubble, its rich text and the item icons from their scenes, without the rest of
 * the game. The fixture registers the node readers and builds a container with a formatter, a
 * sound manager and an empty business library; Show builds a page from that container and puts it
 * on the stage. The tests then set or animate lines, run frames and measure the nodes found by
 * name.
 */
#include "app/node_reader_composer.h"
#include "dialogs/character/speaking_character.h"
#include "scene/containers/nested_scene.h"
#include "scene/node_lookup.h"
#include "screens/bubbles/rich_text.h"
#include "screens/icons/item_icons.h"
#include "tests/stage/scene_fixture.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::Testing {
namespace {

using Kovo::GetChildByNameRecursive;
using UI::Character;

// Loads the pieces of the speaking dialogs by themselves.
class Speech : public testing::Test {
protected:
    // The readers must be registered before the first scene is loaded. The formatter already
    // exists here, since members are initialised before the constructor's body runs, and the tests
    // use the same instance as the dialogs.
    Speech()
    {
        Composition::NodeReaderComposer::RegisterAllReaders();
        ContainerBuilder builder;
        builder.registerInstance(_formatter);
        builder.registerInstance(std::make_shared<UI::SoundManager>(std::make_shared<Kovo::Scheduler>(), true, true));
        builder.registerInstance(std::make_shared<UI::BusinessInfoLibrary>(std::vector<UI::BusinessInfo>{}));
        Composition::ItemInfoComposer::Compose(builder);
        _container = builder.build();
    }

    template <class T>
    T* Show(const std::string& scene)
    {
        using namespace Composition;
        // T has to be the class of the node that comes back, otherwise the cast gives null.
        return dynamic_cast<T*>(
            _stage.Add(BuildPage(_container, scene, std::nullopt, &CharacterNotificationDialogComposer::Compose)));
    }

    template <class T = Engine::Node>
    T* Get(std::string_view name) const
    {
        return GetChildByNameRecursive<T>(&_stage.GetScene(), name);
    }

    std::string TextOf(std::string_view name) const { return Get<Engine::Text>(name)->GetText(); }

    // Members go in reverse order: the container and the formatter before the stage, and the
    // recorded audio last, so it outlives whatever might still stop a sound.
    RecordedAudio _audio;
    Stage _stage;
    SceneFixture _scenes;
    std::shared_ptr<UI::RichTextFormatter> _formatter = std::make_shared<UI::RichTextFormatter>(
        std::vector<UI::RichTextSymbol>{{"love2.png", u'L'}, {"none.png", u'N'}});
    std::shared_ptr<Container> _container;
};

TEST_F(Speech, TheBubbleFollowsItsTextWithTheSameMarginsAndCarriesTheSpeaker)
{
    auto* speaker = Show<UI::CharacterNotificationLayer>("Characters/Speaker.csb");
    // Gives the height of the paper apart from the measures that must not depend on the text: its
    // bottom edge and width, the label's left, top and bottom margins, and how far the bust stands
    // from the paper's top. Frames are run first so that the layout has settled.
    const auto measure = [&](const std::string& text) {
        speaker->Set({Character::Krul, text, ""});
        _stage.RunFrames();
        const Engine::Rect paper = Get("Paper")->GetWorldBounds();
        const Engine::Rect label = Get("Label")->GetWorldBounds();
        return std::pair(paper.size.height, std::vector{paper.Bottom(), paper.size.width, label.Left() - paper.Left(),
                                                        paper.Top() - label.Top(), label.Bottom() - paper.Bottom(),
                                                        Get("Bust")->GetWorldBounds().Bottom() - paper.Top()});
    };
    const auto [lowHeight, lowGaps] = measure("Да.");
    const auto [tallHeight, tallGaps] =
        measure("Братан, есть тема. Почти законная, я сам удивился, когда дочитал ее до конца и даже перечитал.");

    EXPECT_GT(tallHeight, lowHeight + 60);
    EXPECT_THAT(tallGaps, testing::Pointwise(testing::FloatNear(0.01f), lowGaps));
    // A short line after a long one must shrink the bubble back, so no height is carried over.
    EXPECT_FLOAT_EQ(measure("Нет.").first, lowHeight);
}

TEST_F(Speech, ALineChangesHalfwayAndTheLastOneAskedForStays)
{
    auto* speaker = Show<UI::CharacterNotificationLayer>("Characters/Speaker.csb");
    speaker->Set({Character::Krul, "Раз", ""});
    speaker->Animate({Character::Kesta, "Два", "good.mp3"});
    // At 0.1 s the old text and name are still up; by 0.2 s both have changed together.
    _stage.Wait(0.1f);
    EXPECT_EQ(TextOf("Label") + TextOf("Name"), "РазКрул");
    _stage.Wait(0.1f);
    EXPECT_EQ(TextOf("Label") + TextOf("Name"), "ДваКеста");

    speaker->Animate({Character::Brola, "Три", "bad.wav"});
    _stage.RunFrames();
    // Replaces "Три" before its halfway point, so neither its text nor "bad.wav" may turn up
    // later. The bust must also end fully opaque, although its change was interrupted.
    speaker->Animate({Character::Kesta, "Четыре", ""});
    _stage.Wait(1);
    EXPECT_EQ(TextOf("Label") + TextOf("Name"), "ЧетыреКеста");
    EXPECT_EQ(Get("Bust")->GetOpacity(), 1);
    EXPECT_THAT(_audio.effects, testing::ElementsAre("Sounds/good.mp3"));

    // A speaker cast from 99 must not keep the next line from showing its own text and name.
    speaker->Set({static_cast<Character>(99), "Пять", ""});
    speaker->Set({Character::Zerk, "Шесть", ""});
    EXPECT_EQ(TextOf("Label") + TextOf("Name"), "ШестьЗерк");
}

TEST_F(Speech, OnlyAMarkerWithAPictureBecomesAPlaceholder)
{
    // A marker turns into " @ ", and the places are the indexes of the "@" in the formatted text:
    // two in a row give 1 and 4. "%N" stays as text and takes two places, which puts the next "@"
    // at 3. The emoji also moves it to 3, because it counts as two UTF-16 units.
    const struct {
        const char* text;
        const char* formatted;
        std::vector<unsigned> places;
    } cases[] = {
        {"я%Lя", "я @ я", {2}}, {"%L%L", " @  @ ", {1, 4}}, {"%%L", "%%L", {}},
        {"100%", "100%", {}},   {"%N%L", "%N @ ", {3}},     {"😀%L", "😀 @ ", {3}},
    };
    for (const auto& [text, formatted, places] : cases) {
        const auto result = _formatter->Format(text);
        EXPECT_EQ(result.text, formatted);
        std::vector<unsigned> found;
        for (const auto& symbol : result.symbols) {
            found.push_back(symbol.first);
        }
        EXPECT_EQ(found, places) << text;
    }
}

TEST_F(Speech, PicturesStandOnTheirPlaceholdersUntilTheNextLine)
{
    auto* speaker = Show<UI::CharacterNotificationLayer>("Characters/RichSpeaker.csb");
    const Engine::Label& label = *Get<UI::TextBubble>("Bubble")->GetRawLabel();
    // Held by reference, so the list follows each later Set.
    const auto& pictures = label.GetChildren().at(0)->GetChildren();

    speaker->Set({Character::Krul, "Вот%L\nи еще%L", ""});
    ASSERT_EQ(pictures.size(), 2u);
    // With the markers widened the text is "Вот @ ", a line break and "и еще @ ". The break counts
    // as index 6, which makes 13 the second "@".
    EXPECT_NEAR(pictures[1]->GetBounds().Center().x, label.GetLetterCenter(13)->x, 0.01);
    EXPECT_NEAR(pictures[1]->GetBounds().Center().y, label.GetLetterCenter(13)->y, 0.01);

    speaker->Set({Character::Krul, "Все.", ""});
    EXPECT_TRUE(pictures.empty());
}

TEST_F(Speech, IconsPopUpInTurnAfterTheirPanel)
{
    _scenes.Add("Icons.xml", R"(<ItemIconPanel><Layout name="Layout"/>
        <animation name="popup" duration="0.5"><track of="scale" keys="0:0 0.5:1"/></animation></ItemIconPanel>)");
    auto* panel = Show<UI::ItemIconPanel>("Icons.csb");
    // The second call must replace these items: five frames are expected, not six.
    panel->SetItems({"gadget1"});
    panel->SetItems({"work1", "work2", "work3", "work4", "work5"});
    const auto frames = Kovo::GetAllChildrenByNameRecursive(panel, "Frame");
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(GetChildByNameRecursive<Engine::Sprite>(frames[4], "Sprite")->GetFrame(), "Items/work5.png");

    panel->AnimatePopUp();
    // Zero means that the icon has not moved yet, which is why the frames are counted from 1. An
    // icon starts when its scale first leaves 1.
    std::vector<float> starts(frames.size());
    for (int frame = 1; frame < 90; ++frame) {
        _stage.RunFrames();
        for (std::size_t icon = 0; icon < frames.size(); ++icon) {
            if (starts[icon] == 0 && frames[icon]->GetScale().x != 1) {
                starts[icon] = static_cast<float>(frame) / 60;
            }
        }
    }
    // The panel's own animation takes 0.5 s, then an icon follows every 0.125 s. The tolerance is
    // a little over two frames of 1/60 s, and the 90 frames watched reach past the last start.
    EXPECT_THAT(starts, testing::Pointwise(testing::FloatNear(0.04f), {0.5f, 0.625f, 0.75f, 0.875f, 1.0f}));
}

} // namespace
} // namespace Zel::Testing
