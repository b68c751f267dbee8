#pragma once

#include "scene/lists/list_controller.h"
#include "screens/lists/item_activator.h"
#include "screens/lists/item_node_factory.h"

namespace Zel::UI {

// The entries of one list. A tap on one plays its item, and a turn makes them all cool down.
template <class Item>
class ItemsSource final : public Kovo::IListItemsSource {
public:
    ItemsSource(std::shared_ptr<IItemNodeFactory> factory, std::shared_ptr<IItemActivator> activator,
                std::vector<Item> items)
        : _activator(std::move(activator)), _factory(std::move(factory)), _items(std::move(items))
    {
    }

    int GetCount() const override { return static_cast<int>(_items.size()); }

    Engine::Node* Create(int index) override
    {
        ListItem* entry = _factory->Create(_items[index]);
        if (entry) {
            entry->SetAction([this, index] { Activate(_items[index].name); });
            _created.emplace_back(entry);
        }
        return entry;
    }

    bool Activate(const std::string& itemName)
    {
        if (!_activator->Activate(itemName)) {
            return false;
        }
        for (ListItem* entry : _created) {
            entry->Cooldown();
        }
        return true;
    }

private:
    std::vector<Engine::RefPtr<ListItem>> _created;
    std::shared_ptr<IItemActivator> _activator;
    std::shared_ptr<IItemNodeFactory> _factory;
    std::vector<Item> _items;
};

} // namespace Zel::UI
