#pragma once

#include "model/notifications/notification_center.h"
#include "scene/lists/list_controller.h"
#include "scene/loading/loadable.h"
#include "screens/layer_state.h"
#include "screens/lists/item_node.h"

#include <optional>

namespace Zel::UI {

// Gives an item list its entries, its title and its place.
class IItemsLayerDelegate : public Kovo::IListItemsSource {
public:
    virtual std::string GetTitle() const = 0;
    // The entry at the top of the list: the one to open at, and the one that has been scrolled to.
    virtual int GetFocusedItem() const = 0;
    virtual void SetFocusedItem(int index) = 0;
};

// A page with the scrolling "List" of one area of the hero's life.
class ItemsLayer final : public Engine::Node, public Kovo::Loadable {
public:
    explicit ItemsLayer(std::shared_ptr<IItemsLayerDelegate> delegate) : _delegate(std::move(delegate)) {}

    void OnLoad() override;
    void ScrollToTop();
    // Null for an entry outside the window of those that exist.
    ListItem* GetItem(int index) const;

private:
    std::shared_ptr<IItemsLayerDelegate> _delegate;
    std::optional<Kovo::ListController> _controller;
};

// Forwards everything to another delegate, so that a decorator overrides only what it changes.
class ItemsLayerDelegateDecorator : public IItemsLayerDelegate {
public:
    int GetCount() const override { return _inner->GetCount(); }
    Engine::Node* Create(int index) override { return _inner->Create(index); }
    std::string GetTitle() const override { return _inner->GetTitle(); }
    int GetFocusedItem() const override { return _inner->GetFocusedItem(); }
    void SetFocusedItem(int index) override { _inner->SetFocusedItem(index); }

protected:
    explicit ItemsLayerDelegateDecorator(std::shared_ptr<IItemsLayerDelegate> inner) : _inner(std::move(inner)) {}

private:
    std::shared_ptr<IItemsLayerDelegate> _inner;
};

// Opens a list where the player left it.
class ItemsLayerDelegateStateDecorator final : public ItemsLayerDelegateDecorator {
public:
    ItemsLayerDelegateStateDecorator(std::shared_ptr<IItemsLayerDelegate> inner, std::shared_ptr<ItemsLayerState> state,
                                     std::string name);

    int GetFocusedItem() const override;
    void SetFocusedItem(int index) override;

private:
    std::shared_ptr<ItemsLayerState> _state;
    std::string _name;
};

// Opens a list at its last entry with a badge, if it has one. There is a notification for each entry.
class ItemsLayerDelegateNotificationDecorator final : public ItemsLayerDelegateDecorator {
public:
    ItemsLayerDelegateNotificationDecorator(std::vector<Logic::Notification*> notifications,
                                            std::shared_ptr<IItemsLayerDelegate> inner);

    int GetFocusedItem() const override;

private:
    std::vector<Logic::Notification*> _notifications;
};

} // namespace Zel::UI
