/*
 * Supplies the stages from which the pipelines are put together. Sequences, parallels and delays
 * are made anew on each call, since their children or seconds differ. The other stages come out of
 * a private container that Bind fills when the factory is created. Those that Bind registers
 * itself are single instances, so asking twice gives the same object with the same state.
 */
#include "flow/controller/game_stage_factory.h"

#include "dialogs/business_loss/business_loss_stages.h"
#include "dialogs/daily_bonus/daily_bonus_dialog.h"
#include "dialogs/energy/energy_dialog.h"
#include "dialogs/fail/alert_dialog.h"
#include "dialogs/fail/fail_dialog.h"
#include "dialogs/level_up/level_up_stage.h"
#include "dialogs/pets/pets_dialog.h"
#include "dialogs/question/event_stage.h"
#include "dialogs/video_bonus/video_bonus_dialog.h"
#include "flow/stages/tail_stages.h"
#include "flow/tutorial/tutorial_manager.h"
#include "scene/containers/node_context.h"
#include "screens/home/home_composer.h"
#include "screens/home/home_stage.h"
#include "screens/top_bar/top_bar_stage.h"
#include "services/ads/interstitial.h"
#include "services/rating/rate_dialog.h"
#include "services/watch_reward/watch_reward.h"

namespace Zel::Composition {

namespace {

// Keeps the stages, and what only they need, in a container of its own.
class GameStageFactory final : public IGameStageFactory {
public:
    // The outer container keeps this factory as a single instance. A strong pointer back to it
    // would close a circle in which neither could be freed, so only a weak one is taken.
    explicit GameStageFactory(std::weak_ptr<Container> container) : _stages(Bind(std::move(container))) {}

    Stage CreateSequenceStage(UI::GameStages children) override
    {
        // The scheduler is looked up through the stage container, as the stages are.
        return std::make_shared<UI::SequenceGameStage>(Get<Kovo::Scheduler>(), std::move(children));
    }

    Stage CreateParallelStage(UI::GameStages children) override
    {
        return std::make_shared<UI::ParallelGameStage>(std::move(children));
    }

    Stage CreateDelayStage(float seconds) override
    {
        // Always a new stage, since a shared one could hold only one length of time.
        return std::make_shared<UI::DelayGameStage>(Get<Kovo::Scheduler>(), seconds);
    }

    // A new method of this kind needs its stage registered in Bind as well; otherwise Get has
    // nothing of that type to resolve.
    Stage CreateTopBarStage() override { return Get<UI::TopBarGameStage>(); }
    Stage CreateHomeStage() override { return Get<UI::HomeGameStage>(); }
    DialogStage CreateLevelUpStage() override { return Get<UI::LevelUpGameStage>(); }
    Stage CreateDispatcherStage() override { return Get<UI::DispatcherGameStage>(); }
    Stage CreateSaveStage() override { return Get<UI::SaveGameStage>(); }
    // The check list and the pipeline for a change of state both ask for this stage, and both
    // receive the same one.
    Stage CreateTutorialStage() override { return Get<UI::TutorialGameStage>(); }
    Stage CreateAdsStage() override { return Get<UI::InterstitialGameStage>(); }
    DialogStage CreateAppRateStage() override { return Get<UI::AppRateStage>(); }
    DialogStage CreateFailAlertStage() override { return Get<UI::FailAlertGameStage>(); }
    DialogStage CreateBusinessLossAlertStage() override { return Get<UI::BusinessLossAlertGameStage>(); }
    DialogStage CreateEnergyAlertStage() override { return Get<UI::EnergyAlertGameStage>(); }
    DialogStage CreateFailStage() override { return Get<UI::FailGameStage>(); }
    DialogStage CreateBusinessLossStage() override { return Get<UI::BusinessLossGameStage>(); }
    DialogStage CreateEventStage() override { return Get<UI::EventGameStage>(); }
    DialogStage CreateDailyBonusStage() override { return Get<UI::DailyBonusGameStage>(); }
    DialogStage CreatePetsStage() override { return Get<UI::PetsGameStage>(); }
    DialogStage CreateWatchRewardStage() override { return Get<UI::WatchRewardStage>(); }
    DialogStage CreateVideoBonusStage() override { return Get<UI::VideoBonusGameStage>(); }

private:
    static std::shared_ptr<Container> Bind(std::weak_ptr<Container> parent);

    template <class T>
    std::shared_ptr<T> Get()
    {
        return _stages->resolve<T>();
    }

    // Owned by the factory alone here, so the single instances in it last as long as the factory
    // does.
    std::shared_ptr<Container> _stages;
};

// Written out by hand because the bar is a node found in the scene by its name, which a
// registration by type could not express.
std::shared_ptr<UI::TopBarGameStage> MakeTopBarStage(Container& context)
{
    return std::make_shared<UI::TopBarGameStage>(
        context.resolve<Kovo::Scheduler>(), context.resolve<Logic::LevelManager>(), context.resolve<Logic::Player>(),
        ResolveNode<UI::TopBar>(context, "TopBar"));
}

std::shared_ptr<Container> GameStageFactory::Bind(std::weak_ptr<Container> parent)
{
    ContainerBuilder builder;
    // The composers add to the inner builder, which keeps what these dialogs need out of the outer
    // container.
    EnergyDialogComposer::Compose(builder);
    VideoNotificationDialogComposer::Compose(builder);
    builder.registerInstanceFactory(MakeTopBarStage).singleInstance();
    HomeComposer::ComposeStage(builder);

    // Single instances matter here: a stage may stand in several pipelines, and each Create method
    // would otherwise hand out a separate copy.
    builder.registerType<UI::LevelUpGameStage>().singleInstance();
    builder.registerType<UI::DispatcherGameStage>().singleInstance();
    builder.registerType<UI::FailAlertGameStage>().singleInstance();
    builder.registerType<UI::BusinessLossAlertGameStage>().singleInstance();
    builder.registerType<UI::EnergyAlertGameStage>().singleInstance();
    builder.registerType<UI::FailGameStage>().singleInstance();
    builder.registerType<UI::BusinessLossGameStage>().singleInstance();
    builder.registerType<UI::EventGameStage>().singleInstance();
    builder.registerType<UI::TutorialGameStage>().singleInstance();
    builder.registerType<UI::DailyBonusGameStage>().singleInstance();
    builder.registerType<UI::SaveGameStage>().singleInstance();
    builder.registerType<UI::AppRateStage>().singleInstance();
    builder.registerType<UI::PetsGameStage>().singleInstance();
    builder.registerType<UI::WatchRewardStage>().singleInstance();
    builder.registerType<UI::VideoBonusGameStage>().singleInstance();
    // Names the class that this stage is given where it asks for an IInterstitial.
    builder.registerType<UI::InterstitialGameStage>()
        .with<UI::IInterstitial, UI::InterstitialTurnController>()
        .singleInstance();
    // Ties the new container to the outer one, from which the stages can draw what is not
    // registered above, such as the game's own models.
    return builder.buildOwnedBy(std::move(parent));
}

} // namespace

void GameStageFactoryComposer::Compose(ContainerBuilder& builder)
{
    // The class is hidden in this file, so others reach it only through the interface. A second
    // factory would bring a second container with its own set of stages, hence the single
    // instance.
    builder.registerType<GameStageFactory>().as<IGameStageFactory>().singleInstance();
}

} // namespace Zel::Composition
