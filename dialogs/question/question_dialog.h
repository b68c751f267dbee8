#pragma once

#include "dialogs/character/speaking_character.h"
#include "dialogs/event_result/event_result_layer.h"
#include "dialogs/question/variant_buttons_layer.h"
#include "scene/dialog/dialog.h"

#include <memory>
#include <string>
#include <utility>

namespace Zel::UI {

// What the question dialog asks of the game.
class IResponceNotificationLayerDelegate {
public:
    // What an answer has led to, and what is said about it.
    using Outcome = std::pair<EventResult, CharacterNotification>;

    virtual ~IResponceNotificationLayerDelegate() = default;
    virtual int GetResponceVariantsCount() const = 0;
    virtual std::string GetResponceVariant(int index) const = 0;
    virtual CharacterNotification GetNotification() const = 0;
    virtual Outcome SelectVariant(int index) = 0;
};

// Makes what stands under the speaker of the question dialog. Null only when a scene cannot be loaded.
class IResponceNotificationButtonsLayerFactory {
public:
    virtual ~IResponceNotificationButtonsLayerFactory() = default;
    // At least one button, whatever the count.
    virtual VariantButtonsLayer* Create(int count) = 0;
    virtual EventResultLayer* Create(const EventResult& result) = 0;
};

// A character asks a question; after the answer the same dialog shows what came of it.
class ResponceNotificationLayer final : public Kovo::Dialog {
public:
    ResponceNotificationLayer(std::shared_ptr<IResponceNotificationButtonsLayerFactory> buttonsFactory,
                              std::shared_ptr<IResponceNotificationLayerDelegate> delegate);

    void OnLoad() override;

private:
    void CreateVariantsLayer();
    void Activate(int index);
    void ShowResult(const IResponceNotificationLayerDelegate::Outcome& outcome);
    void CreateResultLayer(const EventResult& result);
    void SetContent(Engine::Node* content);

    std::shared_ptr<IResponceNotificationButtonsLayerFactory> _buttonsFactory;
    std::shared_ptr<IResponceNotificationLayerDelegate> _delegate;
    Engine::RefPtr<Engine::Node> _holder;
    Engine::RefPtr<CharacterNotificationLayer> _speaker;
    bool _isAnswered = false;
};

} // namespace Zel::UI
