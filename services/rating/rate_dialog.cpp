/*
 * Runs the conversation that asks for a rating and connects its answers to the links. A chosen
 * variant runs its action and hands over the next step; without a next step the dialog closes. The
 * actions call the AppRateManager, which forwards them to AppRateActivator and then marks the
 * request as answered, so that AppRateStage no longer opens.
 */
#include "services/rating/rate_dialog.h"

#include "scene/containers/nested_scene.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"
#include "services/links.h"

namespace Zel::UI {

void RateDialog::OnLoad()
{
    Dialog::OnLoad();
    _character = Kovo::GetChildByNameRecursive<CharacterNotificationLayer>(this, "Char");
    _buttons = Kovo::GetChildByNameRecursive<VariantButtonsLayer>(this, "Buttons");
    // Without both parts no callback is set and no step is shown, so the other methods can use the
    // two pointers unchecked.
    if (_character && _buttons) {
        _buttons->SetCallback([this](int index) { Select(index); });
        SetStep();
    }
}

void RateDialog::Select(int index)
{
    // The step is empty once the conversation has ended, so a late tap does nothing. With two
    // variants, only 0 and 1 pass.
    if (!_step || index < 0 || index >= std::ssize(_step->variants)) {
        return;
    }
    // A copy, because replacing _step below may release the step that holds this variant while its
    // next step is still needed.
    const RateDialogVariant answer = _step->variants[index];
    Engine::Notify(answer.action);
    _step = answer.next;
    if (_step) {
        NextStep();
    } else {
        Close();
    }
}

void RateDialog::SetStep()
{
    _character->Set(_step->line);
    SetButtons();
}

void RateDialog::NextStep()
{
    _character->Animate(_step->line);
    // The callback reads _step when it runs, not when it is set up, so it shows the titles of the
    // step that is current by then.
    Kovo::PlayAnimationOverChange(this, "next", [this] { SetButtons(); });
}

void RateDialog::SetButtons()
{
    // A quick second tap may have ended the conversation before the titles were due.
    if (!_step) {
        return;
    }
    // Sets the line again, so that the line and the titles come from the same step even if Animate
    // was given an earlier one.
    _character->Set(_step->line);
    for (int index = 0; index < std::ssize(_step->variants); ++index) {
        _buttons->SetText(_step->variants[index].text, index);
    }
}

AppRateStage::AppRateStage(std::shared_ptr<Kovo::DialogManager> dialogManager, std::shared_ptr<AppRateManager> manager,
                           std::shared_ptr<IRateDialogFactory> dialogs)
    : DialogGameStage(std::move(dialogManager)), _manager(std::move(manager)), _dialogs(std::move(dialogs))
{
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Turns 140 and 280 are due, 141 is not. It must not be zero, since AppRateManager takes a
// remainder by it.
constexpr int kTurnsBetweenRequests = 140;

// Sends the player where an answer leads.
class AppRateActivator final : public UI::IAppRateActivator {
public:
    void RateApp() override { UI::Links::OpenStorePage(); }
    void Support() override { UI::Links::OpenSupportMail(); }
    void Cancel() override {}
};

std::shared_ptr<UI::RateDialogStep> Ask(std::string question, UI::RateDialogVariant first, UI::RateDialogVariant second)
{
    return std::make_shared<UI::RateDialogStep>(
        UI::RateDialogStep{{UI::Character::Zerk, std::move(question), ""}, {std::move(first), std::move(second)}});
}

std::shared_ptr<UI::RateDialogStep> MakeConversation(Container& context)
{
    // This resolves to the AppRateManager, so each final answer is recorded as well as carried
    // out.
    const auto activator = context.resolve<UI::IAppRateActivator>();
    // Built first, because the opening question points to it. Refusing the opening question runs
    // no action and only leads here; the request counts as answered once a variant with an action
    // is chosen.
    const auto complaint = Ask("Что-то не так? Напиши разрабам - исправят!",
                               {.text = "Нет", .action = [activator] { activator->Cancel(); }},
                               {.text = "Написать", .action = [activator] { activator->Support(); }});
    return Ask("Помоги мне подняться, оцени игру!", {.text = "Нет", .next = complaint},
               {.text = "Да без базара", .action = [activator] { activator->RateApp(); }});
}

// Builds the dialog with a conversation of its own.
class RateDialogFactory final : public UI::IRateDialogFactory {
public:
    explicit RateDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create() override
    {
        return BuildDialog(_container, "RateDialog/Dialog.csb", [](ContainerBuilder& builder) {
            CharacterNodeFactoryComposer::Compose(builder);
            // The function is registered as a factory, so the steps are made from the dialog's own
            // container, with the activator resolved through it.
            builder.registerInstanceFactory(&MakeConversation).singleInstance();
        });
    }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void RateDialogComposer::Compose(ContainerBuilder& builder, bool wasRated)
{
    builder.registerType<RateDialogFactory>().as<UI::IRateDialogFactory>().singleInstance();
    // Registered under its own type only. The interface belongs to the manager below, which wraps
    // this object and must not be given itself.
    builder.registerType<AppRateActivator>().singleInstance();
    builder
        .registerInstanceFactory([wasRated](Container& context) {
            // An earlier answer passed in as wasRated makes IsAvailable false from the start. One
            // instance serves both names, so the dialog's answer reaches the same flag that the
            // stage reads.
            return std::make_shared<UI::AppRateManager>(context.resolve<Logic::TurnCounter>(),
                                                        context.resolve<AppRateActivator>(), wasRated,
                                                        kTurnsBetweenRequests);
        })
        .as<UI::IAppRateActivator>()
        .asSelf()
        .singleInstance();
}

} // namespace Zel::Composition
