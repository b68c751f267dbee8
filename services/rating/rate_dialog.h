#pragma once

#include "dialogs/character/speaking_character.h"
#include "dialogs/question/variant_buttons_layer.h"
#include "flow/stages/game_stage.h"
#include "services/rating/app_rate_manager.h"
#include "support/container.h"

#include <array>

namespace Zel::UI {

struct RateDialogStep;

// An answer, which either does something and ends the conversation or leads to another question.
struct RateDialogVariant {
    std::string text;
    std::function<void()> action{};
    std::shared_ptr<RateDialogStep> next{};
};

// A question with its two answers.
struct RateDialogStep {
    CharacterNotification line;
    std::array<RateDialogVariant, 2> variants;
};

// Leads the player through a tree of questions.
class RateDialog final : public Kovo::Dialog {
public:
    explicit RateDialog(std::shared_ptr<RateDialogStep> step) : _step(std::move(step)) {}

    void OnLoad() override;

private:
    void Select(int index);
    void SetStep();
    void NextStep();
    void SetButtons();

    Engine::RefPtr<CharacterNotificationLayer> _character;
    Engine::RefPtr<VariantButtonsLayer> _buttons;
    // Empty after the final answer.
    std::shared_ptr<RateDialogStep> _step;
};

// Builds the dialog that asks for a rating.
class IRateDialogFactory {
public:
    virtual ~IRateDialogFactory() = default;
    virtual Kovo::Dialog* Create() = 0;
};

// Asks for a rating when that is due.
class AppRateStage final : public DialogGameStage {
public:
    AppRateStage(std::shared_ptr<Kovo::DialogManager> dialogManager, std::shared_ptr<AppRateManager> manager,
                 std::shared_ptr<IRateDialogFactory> dialogs);

    bool WillOpen() override { return _manager->IsAvailable(); }

private:
    Kovo::Dialog* Create() override { return _dialogs->Create(); }

    std::shared_ptr<AppRateManager> _manager;
    std::shared_ptr<IRateDialogFactory> _dialogs;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the request for a rating.
struct RateDialogComposer {
    static void Compose(ContainerBuilder& builder, bool wasRated);
};

} // namespace Zel::Composition
