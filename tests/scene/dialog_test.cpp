/*
 * Plays dialogs through a whole stage, with scenes written as XML, simulated touches and time that
 * moves when a test waits. The fixture is the handler of the dialogs it makes and writes each
 * notice down with the dialog's name, so the tests compare exact sequences. A dialog normally
 * reports entering, shown, leaving, hidden and done; the tests press, replace, cover or remove it
 * between these steps. The last ones cover building a dialog, resizing its frame and the loading
 * overlay.
 */
#include "engine/scene_file/reader_registry.h"
#include "engine/widgets/widget.h"
#include "scene/containers/nested_scene.h"
#include "scene/dialog/dialog_manager.h"
#include "scene/load_layer.h"
#include "scene/loading/node_reader.h"
#include "scene/node_lookup.h"
#include "tests/stage/scene_fixture.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

#include <functional>

namespace Zel::Kovo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a panel that grows with its text.
class GrowingPanel final : public Engine::Node, public Loadable {
public:
    void OnLoad() override { SetSize({GetSize().width, GetSize().height + 120}); }
};

class Dialogs : public testing::Test, public IDialogHandler {
protected:
    Dialogs()
    {
        using Composition::NodeReader;
        // The registry is reached by static calls and outlasts a fixture, so it is emptied before
        // each test fills it.
        Engine::ReaderRegistry::Clear();
        Engine::ReaderRegistry::Register("DialogReader", &Engine::GetReader<NodeReader<Dialog>>);
        Engine::ReaderRegistry::Register("ResizableDialogReader", &Engine::GetReader<NodeReader<ResizableDialog>>);
        Engine::ReaderRegistry::Register("TextBubbleReader", &Engine::GetReader<NodeReader<GrowingPanel>>);
        // Ok covers the point 50, 50 and Other the point 250, 50. Messages are case-sensitive:
        // "Close" closes the dialog, while "close" is merely passed on. The waits of 0.3 seconds
        // used below outlast both animations of 0.2.
        _scenes.Add("Plain.xml", R"(
            <Dialog>
              <Widget name="Ok" size="100 100" click="Close"/>
              <Widget name="Other" pos="200 0" size="100 100" click="close"/>
              <animation name="enter" duration="0.2"><event at="0.1" name="Cue"/></animation>
              <animation name="exit" duration="0.2"/>
            </Dialog>)");
    }

    Dialog* Make(const std::string& name)
    {
        Dialog* dialog = Composition::BuildDialog(_container, "Plain.csb");
        dialog->SetName(name);
        // The handler is added before the dialog is shown, so that its entering is noted too.
        dialog->AddHandler(this);
        return dialog;
    }

    std::vector<std::string> TakeNotices() { return std::exchange(_notices, {}); }

    void OnShowAnimationWillStart(Dialog* dialog, float) override { Note(dialog, "entering"); }
    void OnShowAnimationDidEnd(Dialog* dialog) override { Note(dialog, "shown"); }
    void OnHideAnimationWillStart(Dialog* dialog, float) override
    {
        // Noted before the closure runs, so that anything the closure causes comes later in the
        // list.
        Note(dialog, "leaving");
        if (_onLeaving) {
            _onLeaving(dialog);
        }
    }
    void OnHideAnimationDidEnd(Dialog* dialog) override { Note(dialog, "hidden"); }
    void OnMessage(Dialog* dialog, const std::string& message) override { Note(dialog, message); }
    void OnDone(Dialog* dialog) override { Note(dialog, "done"); }
    void Note(Dialog* dialog, const std::string& what) { _notices.push_back(dialog->GetName() + " " + what); }

    // The log and the closure are declared before the stage and the manager and so are destroyed
    // after them; a notice sent during teardown still finds both.
    std::vector<std::string> _notices;
    std::function<void(Dialog*)> _onLeaving;
    Testing::Stage _stage;
    Testing::SceneFixture _scenes;
    std::shared_ptr<Container> _container = ContainerBuilder().build();
    DialogManager _manager{&_stage.GetScene()};
};

TEST_F(Dialogs, ClicksAndCuesAreMessagesButNoTapCountsWhileItComesOrGoes)
{
    _manager.Show(Make("A"));
    // This tap on Ok falls during the enter animation and leaves no message.
    _stage.Tap({50, 50});
    _stage.Wait(0.3f);
    _stage.Tap({250, 50});
    EXPECT_THAT(TakeNotices(), ElementsAre("A entering", "A Cue", "A shown", "A close"));

    _stage.Tap({50, 50});
    // The first tap starts the exit animation, so the second finds a leaving dialog and does not
    // add another "A Close".
    _stage.Tap({50, 50});
    _stage.Wait(0.3f);
    EXPECT_THAT(TakeNotices(), ElementsAre("A Close", "A leaving", "A hidden", "A done"));
    EXPECT_THAT(_stage.GetScene().GetChildren(), IsEmpty());
}

TEST_F(Dialogs, ACoveredDialogComesBackWhenTheTopOneCloses)
{
    Dialog* below = Make("A");
    _manager.Push(below);
    _manager.Push(Make("B"));
    _stage.Wait(0.3f);
    EXPECT_FALSE(below->IsVisible());

    _stage.Tap({50, 50});
    _stage.Wait(0.3f);
    EXPECT_TRUE(below->IsVisible());

    // The same point now hits the uncovered dialog, which shows that it takes touches again as
    // well as being visible.
    _stage.Tap({50, 50});
    _stage.Wait(0.3f);
    EXPECT_THAT(_stage.GetScene().GetChildren(), IsEmpty());
}

TEST_F(Dialogs, APressOnADialogThatIsReplacedIsNoClick)
{
    _manager.Show(Make("A"));
    _stage.Press({250, 50});
    // The replacement comes while the finger is down. The release then belongs to neither dialog:
    // A is leaving and B never saw the press.
    _manager.Show(Make("B"));
    _stage.Release({250, 50});
    EXPECT_THAT(TakeNotices(), ElementsAre("A entering", "A leaving", "B entering"));
}

// Say the fail dialog goes because a watched video has revived the game: "Restart", pressed meanwhile, must not lose
// it.
TEST_F(Dialogs, APressOnADialogThatIsSentAwayIsNoClick)
{
    _manager.Show(Make("A"));
    _stage.Wait(0.3f);
    TakeNotices();
    _stage.Press({50, 50});
    _manager.Close();
    _stage.Release({50, 50});
    EXPECT_THAT(TakeNotices(), ElementsAre("A leaving"));
}

TEST_F(Dialogs, APressThatADialogInterruptsClicksNothingBeneathIt)
{
    const auto button = _scenes.Load(R"(<Button size="100 100"/>)");
    // The button takes the press, so the dialog appearing above it must cancel the click; if the
    // callback runs, the test fails.
    static_cast<Engine::Widget*>(_stage.Add(button.get()))->SetClickCallback([] { ADD_FAILURE() << "clicked"; });
    _stage.Press({50, 50});
    _manager.Show(Make("A"));
    _stage.Release({50, 50});
}

TEST_F(Dialogs, ShowReplacesTheWholeStack)
{
    _manager.Push(Make("A"));
    _manager.Push(Make("B"));
    _stage.Wait(0.3f);
    TakeNotices();

    _manager.Show(Make("C"));
    // B was on top and leaves with its animation. A was covered and is done at once, without
    // leaving or hidden.
    EXPECT_THAT(TakeNotices(), ElementsAre("B leaving", "A done", "C entering"));
    _stage.Wait(0.3f);
    // B's exit and C's entry run at the same time, so the order between their notices is left
    // open.
    EXPECT_THAT(TakeNotices(), testing::UnorderedElementsAre("C Cue", "B hidden", "B done", "C shown"));
}

TEST_F(Dialogs, ACoveredDialogThatClosesGoesAtOnceAndLeavesTheTopAlone)
{
    Dialog* below = Make("A");
    _manager.Push(below);
    _manager.Push(Make("B"));
    _stage.Wait(0.3f);
    TakeNotices();

    // No leaving or hidden is sent, since a covered dialog has nothing to animate, and B sends no
    // notice at all.
    below->Close();
    _stage.Wait(0.3f);
    EXPECT_THAT(TakeNotices(), ElementsAre("A Close", "A done"));
}

TEST_F(Dialogs, AHandlerMayRemoveADialogThatStartsToLeave)
{
    _manager.Show(Make("A"));
    _stage.Wait(0.3f);
    TakeNotices();
    // The dialog is removed from inside its own leaving notice. The animation's end must then not
    // be reported, and done must come exactly once.
    _onLeaving = [](Dialog* dialog) { dialog->Remove(); };

    _manager.Close();
    _stage.Wait(0.3f);
    EXPECT_THAT(TakeNotices(), ElementsAre("A leaving", "A done"));
    EXPECT_THAT(_stage.GetScene().GetChildren(), IsEmpty());
}

TEST_F(Dialogs, ADialogMayOutliveItsManager)
{
    // The manager is a temporary and is gone at the end of this statement, while the dialog stays
    // in the scene.
    DialogManager(&_stage.GetScene()).Show(Make("A"));
    _stage.Wait(0.3f);
    _stage.Tap({50, 50});
    EXPECT_THAT(TakeNotices(), testing::Contains("A Close"));
}

TEST_F(Dialogs, ADialogsServicesLiveExactlyAsLongAsItDoes)
{
    std::weak_ptr<int> service;
    _manager.Show(Composition::BuildDialog(_container, "Plain.csb", [&](ContainerBuilder& builder) {
        const auto instance = std::make_shared<int>();
        // A weak pointer watches without keeping the service alive. The local pointer ends with
        // the closure, so from then on the service depends on the dialog's own container.
        service = instance;
        builder.registerInstance(instance);
    }));
    _stage.Wait(0.3f);
    EXPECT_FALSE(service.expired());

    _manager.Close();
    _stage.Wait(0.3f);
    EXPECT_TRUE(service.expired());
}

TEST_F(Dialogs, ThereIsNoDialogWithoutItsFileItsClassOrItsParentContainer)
{
    _scenes.Add("NoDialog.xml", "<Node/>");
    // Null is the answer in three cases: the file is missing, it holds no dialog, or the parent
    // container is empty.
    EXPECT_EQ(Composition::BuildDialog(_container, "Missing.csb"), nullptr);
    EXPECT_EQ(Composition::BuildDialog(_container, "NoDialog.csb"), nullptr);
    EXPECT_EQ(Composition::BuildDialog({}, "Plain.csb"), nullptr);
}

TEST_F(Dialogs, AResizableFrameFollowsItsContent)
{
    _scenes.Add("Resizable.xml", R"(
        <ResizableDialog>
          <Node name="Frame" size="400 300">
            <Node name="Title" top="0" size="400 50"/>
            <TextBubble name="Content" size="400 100"/>
          </Node>
          <animation name="enter" duration="0.2"/>
          <animation name="exit" duration="0.2"/>
        </ResizableDialog>)");
    const Dialog* dialog = Composition::BuildDialog(_container, "Resizable.csb");

    // The content grows by 120 on loading, from 100 to 220, and the frame grows as much, from 300
    // to 420. The title is tied to the frame's top edge and moves up with it.
    EXPECT_EQ(GetChildByNameRecursive(dialog, "Frame")->GetSize(), (Engine::Size{400, 420}));
    EXPECT_EQ(GetChildByNameRecursive(dialog, "Title")->GetBounds().Top(), 420);
}

TEST_F(Dialogs, OverlappingWaitsShareOneOverlayAboveTheDialogs)
{
    _scenes.Add("Overlay.xml", R"(<Node name="Overlay"/>)");
    const auto& children = _stage.GetScene().GetChildren();
    UI::LoadLayerManager overlay(
        &_stage.GetScene(), std::make_shared<UI::LoadLayerFactory>("Overlay.csb", std::make_shared<NodeFactory>()));
    // A hide with nothing shown must not count. If it did, the two shows would be worth one and
    // the next hide would remove the overlay too early.
    overlay.HideLoadLayer();
    overlay.ShowLoadLayer();
    overlay.ShowLoadLayer();
    _manager.Show(Make("A"));
    overlay.HideLoadLayer();
    ASSERT_EQ(children.size(), 2u);
    // The dialog was shown after the overlay and still has to lie beneath it.
    EXPECT_EQ(children.back()->GetName(), "Overlay");

    overlay.HideLoadLayer();
    EXPECT_EQ(children.size(), 1u);
}

} // namespace
} // namespace Zel::Kovo
