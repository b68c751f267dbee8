/*
 * Builds the game screen in two stages. The constructor registers the features, the saved
 * interface state and the scene services in one container nested in the game's. Create then loads
 * the scene file, records the root and the overlay, frames the scene on a notched screen, makes
 * the eager components and starts the timers. Factories registered in the first stage read _root
 * or _overlay when they run, so nothing built on them may be resolved before the second.
 */
#include "app/main_scene/main_scene_context.h"

#include "app/main_scene/state_storage.h"
#include "app/vital_scene.h"
#include "data/save/game_saver.h"
#include "dialogs/business_loss/business_loss_dialogs.h"
#include "dialogs/daily_bonus/daily_bonus_dialog.h"
#include "dialogs/fail/alert_dialog.h"
#include "dialogs/fail/fail_dialog.h"
#include "dialogs/level_up/level_up_dialog.h"
#include "dialogs/pets/pets_dialog.h"
#include "dialogs/question/event_stage.h"
#include "engine/nodes/color_layer.h"
#include "flow/controller/game_controller_composer.h"
#include "model/time/timer_scheduler.h"
#include "scene/device.h"
#include "scene/dialog/dialog_manager.h"
#include "scene/load_layer.h"
#include "screens/badges/notification_composer.h"
#include "screens/lists/item_state_tracker.h"
#include "screens/save_notice/save_notice.h"
#include "screens/sections/home_button.h"
#include "screens/sections/sections_layer_composer.h"
#include "screens/top_bar/top_bar_stage.h"
#include "services/settings/settings_dialog.h"
#include "services/video/video_item_performer.h"
#include "services/watch_reward/watch_reward.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

namespace {

// The order is that in which the features' eager components are created.
void ComposeFeatures(ContainerBuilder& builder)
{
    VideoComposer::Compose(builder);
    TopBarComposer::Compose(builder);
    LevelUpComposer::Compose(builder);
    GameSaverComposer::Compose(builder);
    SaveNoticeComposer::Compose(builder);
    LoadLayerComposer::Compose(builder);
    FailDialogComposer::Compose(builder);
    ItemLockerComposer::Compose(builder);
    WatchRewardComposer::Compose(builder);
    NodeFactoryComposer::Compose(builder);
    AlertDialogComposer::Compose(builder);
    NotificationComposer::Compose(builder);
    SectionsLayerComposer::Compose(builder);
    SettingsDialogComposer::Compose(builder);
    GameControllerComposer::Compose(builder);
    DailyBonusPanelComposer::Compose(builder);
    BusinessLossDialogComposer::Compose(builder);
    EventsNotificationComposer::Compose(builder);
    PetsNotificationDialogComposer::Compose(builder);
}

} // namespace

MainSceneContext::MainSceneContext(const std::shared_ptr<Container>& gameContainer)
    : _container(ComposeContext(gameContainer))
{
}

std::shared_ptr<Container> MainSceneContext::ComposeContext(const std::shared_ptr<Container>& gameContainer)
{
    ContainerBuilder builder;
    ComposeFeatures(builder);
    // The saved interface state is read at once, while registering, through the loader that the
    // game's container resolves.
    StateStorageComposer::Compose(builder, *gameContainer->resolve<UI::GameLoader>());
    ComposeSceneServices(builder);
    return builder.build(gameContainer);
}

void MainSceneContext::ComposeSceneServices(ContainerBuilder& builder)
{
    builder.registerType<UI::ItemStateTracker>().singleInstance();
    builder.registerType<Kovo::Scheduler>().singleInstance();
    // The lambda captures this and reads _overlay only when the manager is first resolved.
    // Resolved before Create has set the overlay, the single instance would keep an empty one.
    builder.registerInstanceFactory([this](Container&) { return std::make_shared<Kovo::DialogManager>(_overlay); })
        .singleInstance();
    builder
        .registerInstanceFactory([this](Container& context) {
            return std::make_shared<UI::LoadLayerManager>(_overlay, context.resolve<UI::LoadLayerFactory>());
        })
        .singleInstance();

    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<UI::HomeButtonControl>(ResolveNode<UI::HomeButton>(context, "HomeButton"),
                                                           *ResolveMainLayer(context));
        })
        .singleInstance();
    // Marked eager, so that CreateNonLazyComponents makes the control without anyone asking for
    // it. By then the scene is loaded and its button and main layer can be found.
    MakeNonLazy<UI::HomeButtonControl>(builder);

    builder
        .registerInstanceFactory(
            [this](Container&) { return std::make_shared<NodeRepresentation>(NodeRepresentation{_root}); })
        .singleInstance();
}

Engine::Node* MainSceneContext::Create(Engine::Rect rect)
{
    Engine::Node* root = LoadVitalScene<UI::SectionsLayer>(*_container, "MainScene.csb", rect.size);
    // On a plain screen the root is its own overlay. FrameForNotch replaces the overlay with a
    // separate node.
    _root = _overlay = root;
    // The root now owns this context, which is why the context refers back to its nodes weakly.
    // shared_from_this needs the context to be held by a shared_ptr already.
    root->AddComponent(Engine::create<ContextKeeper>(shared_from_this()));
    root->SetPosition(rect.origin);
    Engine::Node* content = Kovo::Device::IsIPhoneX() ? FrameForNotch(rect) : root;

    // Comes after the framing, since an eager component may bring in the dialog manager, which
    // takes the overlay as it is at that moment.
    CreateNonLazyComponents(*_container);
    ScheduleTimers();
    return content;
}

// Fills the screen above and below the safe area with bars, and gives the dialogs a place over them.
Engine::Node* MainSceneContext::FrameForNotch(Engine::Rect rect)
{
    using Engine::Size;
    constexpr Engine::Color kTopBarColor{109, 199, 238};
    constexpr Engine::Color kBottomBarColor{102, 197, 238};
    constexpr float kBarOverlap = 16;
    const Size screen = Engine::Director::Get().GetVisibleSize();

    // The bar reaches from the screen's top edge to 16 units below the top of the safe area. With
    // a screen 1660 high and rect.Top() at 1560 it is 100 + 16 = 116 high.
    auto* top =
        Engine::create<Engine::ColorLayer>(kTopBarColor, Size{screen.width, screen.height - rect.Top() + kBarOverlap});
    top->SetName("iPhoneXTopBar");
    top->SetAnchor({0, 1});
    top->SetPosition({0, screen.height});
    _overlay = Engine::create<Engine::Node>();
    _overlay->SetSize(screen);

    auto* frame = Engine::create<Engine::Node>();
    frame->SetSize(screen);
    frame->AddChild(_root, 0);
    frame->AddChild(top, 1);
    // Left at the origin, this bar grows upwards: with rect.Bottom() at 60 it is 76 high and
    // covers the lowest 16 units of the scene.
    frame->AddChild(
        Engine::create<Engine::ColorLayer>(kBottomBarColor, Size{screen.width, rect.Bottom() + kBarOverlap}), 1);
    // The order 0, 1, 2 puts the bars over the scene and the overlay over the bars, so dialogs can
    // cover the whole screen.
    frame->AddChild(_overlay, 2);
    return frame;
}

void MainSceneContext::ScheduleTimers()
{
    // The callback holds the timer scheduler by shared_ptr and ignores the elapsed time it is
    // given. The subscription is kept in a field, so it lasts beyond this call.
    _timers.emplace(_container->resolve<Kovo::Scheduler>(),
                    [timers = _container->resolve<Logic::TimerScheduler>()](float) { timers->Update(); });
}

} // namespace Zel::Composition
