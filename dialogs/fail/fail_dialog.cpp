/*
 * Shows why the game was lost and carries out the player's restart. The stage asks its factory for
 * a dialog about the losing stat, and the factory builds a nested container whose delegate already
 * holds the message for that stat. A click on "Restart" passes from the dialog to the analytics
 * decorator, and from there to the delegate that clears the save and relaunches.
 */
#include "dialogs/fail/fail_dialog.h"

#include "data/save/game_saver.h"
#include "engine/widgets/text.h"
#include "scene/containers/game_restarter.h"
#include "scene/containers/nested_scene.h"
#include "scene/node_lookup.h"
#include "services/video/video_item_performer.h"

namespace Zel::UI {

FailDialogDelegateAnalyticsDecorator::FailDialogDelegateAnalyticsDecorator(std::shared_ptr<IFailDialogDelegate> inner,
                                                                           std::shared_ptr<IAnalytics> analytics)
    : _inner(std::move(inner)), _analytics(std::move(analytics))
{
}

void FailDialogDelegateAnalyticsDecorator::Restart()
{
    // The report goes first, since the inner call relaunches the game and may leave no chance to
    // report afterwards.
    _analytics->Restart();
    _inner->Restart();
}

void FailDialog::OnLoad()
{
    Dialog::OnLoad();
    // In a scene without a "Text" label the dialog still opens, only without the message.
    if (auto* text = Kovo::GetChildByNameRecursive<Engine::Text>(this, "Text")) {
        text->SetText(_delegate->GetMessage());
    }
}

FailDialog::ClickCallback FailDialog::onLocateClickCallback(const std::string& name)
{
    // The string has to match the callback name given in the scene; any other name is left to the
    // base dialog.
    if (name == "Restart") {
        return [this] { Restart(); };
    }
    return Dialog::onLocateClickCallback(name);
}

void FailDialog::Restart()
{
    _delegate->Restart();
}

FailGameStage::FailGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                             std::shared_ptr<Logic::FailDetector> detector, std::shared_ptr<IFailDialogFactory> factory)
    : DialogGameStage(std::move(dialogManager)), _detector(std::move(detector)), _factory(std::move(factory))
{
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

constexpr Engine::Color kRestartFadeColor{255, 0, 0};

// A type without a case of its own, such as None, gives an empty string, and the label is then set
// to empty text.
std::string GetFailMessage(Logic::ParameterType type)
{
    switch (type) {
    case Logic::ParameterType::Love: return "Мирла уезжает навсегда.";
    case Logic::ParameterType::School: return "Тебя выгнали с позором,\nвыдав волчий билет.";
    case Logic::ParameterType::Authority: return "Ты роешь себе могилу в лесу\nпод дулом пистолета.";
    default: return {};
    }
}

// Starts again by dropping the game from the save file and launching anew from what is left.
class FailDialogDelegate final : public UI::IFailDialogDelegate {
public:
    FailDialogDelegate(std::shared_ptr<UI::IGameSaver> saver, std::shared_ptr<IGameRestarter> restarter,
                       std::string message)
        : _saver(std::move(saver)), _restarter(std::move(restarter)), _message(std::move(message))
    {
    }

    std::string GetMessage() const override { return _message; }

    void Restart() override
    {
        // The save is cleared before the relaunch, or the new launch could load the lost game
        // again.
        _saver->Clear();
        _restarter->Restart(kRestartFadeColor);
    }

private:
    std::shared_ptr<UI::IGameSaver> _saver;
    std::shared_ptr<IGameRestarter> _restarter;
    std::string _message;
};

// Builds the fail dialog in a container of its own.
class FailDialogFactory final : public UI::IFailDialogFactory {
public:
    explicit FailDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create(Logic::ParameterType type) override
    {
        // Both lambdas hold the type by value, so the inner one can still use it when the delegate
        // is first resolved.
        return BuildDialog(_container, "FailDialog/Dialog.csb", [type](ContainerBuilder& builder) {
            // Registered under its concrete type only, so whoever asks for the interface gets the
            // decorator below.
            builder
                .registerInstanceFactory([type](Container& context) {
                    return std::make_shared<FailDialogDelegate>(
                        context.resolve<UI::IGameSaver>(), context.resolve<IGameRestarter>(), GetFailMessage(type));
                })
                .singleInstance();
            // The inner delegate is named by its concrete type; asking for the interface here
            // would lead back to the decorator itself.
            builder.registerType<UI::FailDialogDelegateAnalyticsDecorator>()
                .as<UI::IFailDialogDelegate>()
                .with<UI::IFailDialogDelegate, FailDialogDelegate>()
                .singleInstance();
            VideoComposer::ComposeForDialog(builder);
        });
    }

private:
    // Weak, because the factory is kept as a single instance by a container; a shared pointer back
    // to it would form a cycle.
    std::weak_ptr<Container> _container;
};

} // namespace

void FailDialogComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<FailDialogFactory>().as<UI::IFailDialogFactory>().singleInstance();
}

} // namespace Zel::Composition
