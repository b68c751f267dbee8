#pragma once

#include "model/business/business.h"
#include "model/parameters/parameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zel::UI {

enum class ItemState : std::int32_t { Locked, Unavailable, Available, Activated };

// An amount that recurs every few turns.
struct PeriodicParameter {
    Logic::Parameter parameter;
    int period = 0;
};

// What the entry of any item shows. A list sets the state on its own copy.
struct BaseItem {
    virtual ~BaseItem() = default;

    Logic::Parameter payment;
    std::string name;
    ItemState state = ItemState::Locked;
};

// An item that acts once, with the stats and money that it is sure to raise.
struct SingleItem : BaseItem {
    std::vector<Logic::Parameter> effects;
};

// An item that grants a business.
struct LongItem : BaseItem {
    PeriodicParameter periodicPayment;
    PeriodicParameter periodicIncome;
    Logic::Business business;
};

// Every item as the lists show it, in table order.
struct ItemCache {
    std::vector<SingleItem> singleItems;
    std::vector<LongItem> longItems;

    // Appends the item, or puts it in the place of the one with its name.
    template <class Item>
    static void Add(std::vector<Item>& list, Item item)
    {
        for (Item& listed : list) {
            if (listed.name == item.name) {
                listed = std::move(item);
                return;
            }
        }
        list.push_back(std::move(item));
    }

    // Copies of the items whose names begin with the prefix.
    template <class Item>
    static std::vector<Item> Match(const std::vector<Item>& list, const std::string& prefix)
    {
        std::vector<Item> matching;
        for (const Item& item : list) {
            if (item.name.starts_with(prefix)) {
                matching.push_back(item);
            }
        }
        return matching;
    }
};

} // namespace Zel::UI
