#include "screens/lists/items_layer.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

namespace {

constexpr int kEntriesPerBatch = 5;
constexpr int kMaxEntries = 20;

} // namespace

void ItemsLayer::OnLoad()
{
    if (auto* title = Kovo::GetChildByNameRecursive<Engine::Text>(this, "TitleLabel")) {
        title->SetText(_delegate->GetTitle());
    }
    if (auto* list = Kovo::GetChildByNameRecursive<Engine::ListView>(this, "List")) {
        list->SetScrollCallback(nullptr); // building the list is not scrolling it
        _controller.emplace(_delegate, list, _delegate->GetFocusedItem(), kEntriesPerBatch, kMaxEntries);
        list->SetScrollCallback([this] { _delegate->SetFocusedItem(_controller->GetTopItemIndex()); });
    }
}

void ItemsLayer::ScrollToTop()
{
    if (_controller) {
        _controller->ScrollToTop();
    }
}

ListItem* ItemsLayer::GetItem(int index) const
{
    return _controller ? dynamic_cast<ListItem*>(_controller->GetItem(index)) : nullptr;
}

ItemsLayerDelegateStateDecorator::ItemsLayerDelegateStateDecorator(std::shared_ptr<IItemsLayerDelegate> inner,
                                                                   std::shared_ptr<ItemsLayerState> state,
                                                                   std::string name)
    : ItemsLayerDelegateDecorator(std::move(inner)), _state(std::move(state)), _name(std::move(name))
{
}

int ItemsLayerDelegateStateDecorator::GetFocusedItem() const
{
    const int saved = _state->GetTopItemIndex(_name);
    return saved >= 0 ? saved : ItemsLayerDelegateDecorator::GetFocusedItem();
}

void ItemsLayerDelegateStateDecorator::SetFocusedItem(int index)
{
    _state->SetTopItemIndex(index, _name);
    ItemsLayerDelegateDecorator::SetFocusedItem(index);
}

ItemsLayerDelegateNotificationDecorator::ItemsLayerDelegateNotificationDecorator(
    std::vector<Logic::Notification*> notifications, std::shared_ptr<IItemsLayerDelegate> inner)
    : ItemsLayerDelegateDecorator(std::move(inner)), _notifications(std::move(notifications))
{
}

int ItemsLayerDelegateNotificationDecorator::GetFocusedItem() const
{
    for (int index = static_cast<int>(_notifications.size()) - 1; index >= 0; --index) {
        if (_notifications[index]->GetTotalCount() > 0) {
            return index;
        }
    }
    return ItemsLayerDelegateDecorator::GetFocusedItem();
}

} // namespace Zel::UI
