/*
 * Offers the waiting daily rewards in a dialog, opened either by a stage of a pipeline or by a
 * launcher that listens to the bonus manager and looks again on scheduler ticks. Both ask the same
 * manager for waiting days and hold back during a lesson. Inside the dialog, a click runs through
 * a chain of delegates: the innermost takes the rewards, the one around it closes the dialog, and
 * for the launcher an outer one reports the change. The composer therefore gives each opener a
 * dialog factory of its own.
 */
#include "dialogs/daily_bonus/daily_bonus_dialog.h"

#include "dialogs/daily_bonus/daily_bonus_panel.h"
#include "flow/controller/state_change_reporter.h"
#include "scene/containers/nested_scene.h"
#include "support/non_lazy.h"

namespace Zel::UI {

namespace {

// The bonus itself.
class DailyBonusPanelDelegate final : public IDailyBonusPanelDelegate {
public:
    explicit DailyBonusPanelDelegate(std::shared_ptr<Logic::DailyBonusManager> manager) : _manager(std::move(manager))
    {
    }

    const std::vector<Logic::Parameter>& GetRewards() const override { return _manager->GetRewards(); }
    const std::vector<int>& GetActiveDays() const override { return _manager->GetActiveDays(); }
    void Activate() override { _manager->TakeRewards(); }

private:
    std::shared_ptr<Logic::DailyBonusManager> _manager;
};

// Does one more thing once the rewards are taken.
class DailyBonusPanelDelegateDecorator : public IDailyBonusPanelDelegate {
public:
    const std::vector<Logic::Parameter>& GetRewards() const final { return _inner->GetRewards(); }
    const std::vector<int>& GetActiveDays() const final { return _inner->GetActiveDays(); }

    void Activate() final
    {
        // The inner delegate goes first, so nested decorators act from the inside out: rewards
        // taken, dialog closed, change reported. Reporting earlier would announce a state in which
        // the rewards are still waiting.
        _inner->Activate();
        OnTaken();
    }

protected:
    explicit DailyBonusPanelDelegateDecorator(std::shared_ptr<IDailyBonusPanelDelegate> inner)
        : _inner(std::move(inner))
    {
    }

private:
    virtual void OnTaken() = 0;

    std::shared_ptr<IDailyBonusPanelDelegate> _inner;
};

// Closes the dialog.
class DialogDailyBonusPanelDelegateDecorator final : public DailyBonusPanelDelegateDecorator {
public:
    DialogDailyBonusPanelDelegateDecorator(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                           std::shared_ptr<IDailyBonusPanelDelegate> inner)
        : DailyBonusPanelDelegateDecorator(std::move(inner)), _dialogManager(std::move(dialogManager))
    {
    }

private:
    void OnTaken() override { _dialogManager->Close(); }

    std::shared_ptr<Kovo::DialogManager> _dialogManager;
};

// Has the game saved and the screens refreshed, for a dialog that no pipeline has opened.
class GameControllerDailyBonusPanelDelegateDecorator final : public DailyBonusPanelDelegateDecorator {
public:
    GameControllerDailyBonusPanelDelegateDecorator(std::shared_ptr<IDailyBonusPanelDelegate> inner,
                                                   std::shared_ptr<StateChangeReporter> reporter)
        : DailyBonusPanelDelegateDecorator(std::move(inner)), _reporter(std::move(reporter))
    {
    }

private:
    void OnTaken() override { _reporter->Report(); }

    std::shared_ptr<StateChangeReporter> _reporter;
};

} // namespace

DailyBonusGameStage::DailyBonusGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                         std::shared_ptr<Logic::DailyBonusManager> manager,
                                         std::shared_ptr<IDailyBonusDialogFactory> dialogFactory,
                                         std::shared_ptr<ITutorialSequenceLauncher> lessons)
    : DialogGameStage(std::move(dialogManager)),
      _manager(std::move(manager)),
      _dialogFactory(std::move(dialogFactory)),
      _lessons(std::move(lessons))
{
}

bool DailyBonusGameStage::WillOpen()
{
    // The launcher tests the same two conditions, so a change to one of them belongs in both
    // places.
    return !_manager->GetActiveDays().empty() && !IsLessonUnderWay(_lessons.get());
}

DailyBonusLauncher::DailyBonusLauncher(std::shared_ptr<Logic::DailyBonusManager> manager,
                                       std::shared_ptr<Kovo::DialogManager> dialogManager,
                                       std::shared_ptr<IDailyBonusDialogFactory> dialogFactory,
                                       std::shared_ptr<GameController> gameController,
                                       std::shared_ptr<ITutorialSequenceLauncher> lessons,
                                       std::shared_ptr<Kovo::Scheduler> scheduler)
    : _manager(std::move(manager)),
      _dialogManager(std::move(dialogManager)),
      _dialogFactory(std::move(dialogFactory)),
      _gameController(std::move(gameController)),
      _lessons(std::move(lessons)),
      _frames(std::move(scheduler), [this](float) { LaunchWhenTheLessonIsThrough(); })
{
    // Days that were waiting before the launcher existed are treated like one that arrives now.
    // This stands in the body because OnBonus uses the controller, the lessons and the waiting
    // flag, which must be initialised first.
    if (!_manager->GetActiveDays().empty()) {
        OnBonus();
    }
}

void DailyBonusLauncher::OnBonus()
{
    // The flag stays unset here, so a day that arrives during a pipeline without a lesson is not
    // launched later from the tick; it is left to the stage.
    if (!_gameController->IsAvailable()) {
        return;
    }
    if (IsLessonUnderWay(_lessons.get())) {
        _isWaitingForTheLesson = true;
    } else {
        Launch();
    }
}

// A day that the stage took meanwhile is no longer waiting.
void DailyBonusLauncher::LaunchWhenTheLessonIsThrough()
{
    if (_manager->GetActiveDays().empty()) {
        _isWaitingForTheLesson = false;
    } else if (IsLessonUnderWay(_lessons.get())) {
        // Set here as well as in OnBonus, because OnBonus returns early when a pipeline is
        // running. A day that arrives in the lesson's own turn is thus remembered on the next
        // tick.
        _isWaitingForTheLesson = true;
    } else if (_isWaitingForTheLesson && _gameController->IsAvailable()) {
        // Cleared before the launch, since the days stay active until the player takes the
        // rewards. With the flag still set, the following ticks could show the dialog again and
        // again. If the controller is unavailable, the flag stays set and a later tick tries
        // again.
        _isWaitingForTheLesson = false;
        Launch();
    }
}

void DailyBonusLauncher::Launch()
{
    _dialogManager->Show(_dialogFactory->Create());
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

std::shared_ptr<UI::DailyBonusItemFactory> MakeItemFactory(Container& context)
{
    // The position in this list is the day counted from 0, so "daily_1.png" belongs to day 0. A
    // reward beyond the seventh would get no item.
    std::vector<std::string> pictures = {"daily_1.png", "daily_2.png", "daily_3.png", "daily_4.png",
                                         "daily_5.png", "daily_6.png", "daily_7.png"};
    return std::make_shared<UI::DailyBonusItemFactory>("DailyBonusDialog/Item.csb", std::move(pictures),
                                                       context.resolve<Kovo::INodeFactory>());
}

// Builds the dialog in a container of its own, for the stage or, with the state change, for the launcher.
class DailyBonusDialogFactory final : public UI::IDailyBonusDialogFactory {
public:
    DailyBonusDialogFactory(std::weak_ptr<Container> container, bool withStateChange)
        : _container(std::move(container)), _withStateChange(withStateChange)
    {
    }

    Kovo::Dialog* Create() override
    {
        // The registrations made here belong to the dialog's own container, so each dialog gets a
        // fresh chain of delegates and the two kinds of dialog can differ.
        return BuildDialog(_container, "DailyBonusDialog/Dialog.csb", [this](ContainerBuilder& builder) {
            ComposeDelegate(builder);
            builder.registerInstanceFactory(&MakeItemFactory).singleInstance();
        });
    }

private:
    void ComposeDelegate(ContainerBuilder& builder) const
    {
        using namespace UI;
        builder.registerType<DailyBonusPanelDelegate>().singleInstance();
        // Registered as itself too, so that the outer decorator can name it as its inner delegate.
        // The inner one is given by its concrete type, because asking for the interface could lead
        // a decorator back to itself.
        builder.registerType<DialogDailyBonusPanelDelegateDecorator>()
            .as<IDailyBonusPanelDelegate>()
            .asSelf()
            .with<IDailyBonusPanelDelegate, DailyBonusPanelDelegate>()
            .singleInstance();
        // Wraps the closing decorator under the same interface. The stage's dialog goes without
        // it, as a pipeline is already running there.
        if (_withStateChange) {
            builder.registerType<GameControllerDailyBonusPanelDelegateDecorator>()
                .as<IDailyBonusPanelDelegate>()
                .with<IDailyBonusPanelDelegate, DialogDailyBonusPanelDelegateDecorator>()
                .singleInstance();
        }
    }

    std::weak_ptr<Container> _container;
    bool _withStateChange;
};

auto MakeDialogFactory(bool withStateChange)
{
    return [withStateChange](Container& context) {
        // The container keeps this factory as a single instance, so the factory holds it weakly; a
        // shared pointer would make a cycle that keeps both alive.
        return std::make_shared<DailyBonusDialogFactory>(context.weak_from_this(), withStateChange);
    };
}

} // namespace

void DailyBonusPanelComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeDialogFactory(/*withStateChange=*/false))
        .as<UI::IDailyBonusDialogFactory>()
        .singleInstance();
    // The launcher is given its own factory in place of the one registered above, which is meant
    // for the stage.
    builder.registerType<UI::DailyBonusLauncher>()
        .with<UI::IDailyBonusDialogFactory>(MakeDialogFactory(/*withStateChange=*/true))
        .singleInstance();
    // The launcher works through its subscriptions and not through calls from others, so it has to
    // be built without anyone asking for it.
    MakeNonLazy<UI::DailyBonusLauncher>(builder);
}

} // namespace Zel::Composition
