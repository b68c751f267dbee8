#pragma once

#include "model/notifications/notification_center.h"
#include "screens/layer_state.h"
#include "screens/sections/sections_layer.h"

namespace Zel::UI {

// Passes everything on to another delegate.
class SectionsLayerDelegateDecorator : public ISectionsLayerDelegate {
public:
    explicit SectionsLayerDelegateDecorator(std::shared_ptr<ISectionsLayerDelegate> inner) : _inner(std::move(inner)) {}

    Engine::Node* Create(int section, Engine::Size size) override { return _inner->Create(section, size); }
    bool HasExitTransition(int section, int next) override { return _inner->HasExitTransition(section, next); }
    float ExitTransition(int section, Engine::Node* page, int next) override;
    bool HasEnterTransition(int section, int previous) override;
    float EnterTransition(int section, Engine::Node* page, int previous) override;
    std::string GetSectionTitle(int index) const override { return _inner->GetSectionTitle(index); }
    std::string GetTitle() const override { return _inner->GetTitle(); }
    int GetSection() const override { return _inner->GetSection(); }

private:
    std::shared_ptr<ISectionsLayerDelegate> _inner;
};

// Opens a layer on the first section that has news. There is one notification for each section.
class SectionsLayerDelegateNotificationDecorator final : public SectionsLayerDelegateDecorator {
public:
    SectionsLayerDelegateNotificationDecorator(std::vector<Logic::Notification*> notifications,
                                               std::shared_ptr<ISectionsLayerDelegate> inner);

    int GetSection() const override;

private:
    std::vector<Logic::Notification*> _notifications;
};

// Opens a layer on the section that it showed last, remembered under the layer's name.
class SectionsLayerDelegateStateDecorator final : public SectionsLayerDelegateDecorator {
public:
    SectionsLayerDelegateStateDecorator(std::string name, std::shared_ptr<ISectionsLayerDelegate> inner,
                                        std::shared_ptr<SectionsLayerState> state);

    Engine::Node* Create(int section, Engine::Size size) override;
    int GetSection() const override;

private:
    std::shared_ptr<SectionsLayerState> _state;
    std::string _name;
};

} // namespace Zel::UI
