#pragma once

namespace Zel::Composition {

// What sets one item list apart from the others.
struct ListInfo {
    int index;
    const char* itemPrefix;
    const char* badgePath;
    const char* stateKey;
    const char* title;
};

inline constexpr ListInfo kLists[] = {
    {3, "love", "items.love", "ItemsLayer.Love", "ЛЮБОВЬ"},
    {4, "respect", "items.respect", "ItemsLayer.Respect", "АВТОРИТЕТ"},
    {5, "school", "items.school", "ItemsLayer.School", "ШКОЛА"},
    {0, "work", "items.money.work", "ItemsLayer.Work", "РАБОТА"},
    {1, "crime", "items.money.crime", "ItemsLayer.Crime", "АФЕРЫ"},
    {2, "business", "items.money.business", "ItemsLayer.Business", "БИЗНЕС"},
    {7, "story", "items.progress.story", "ItemsLayer.Story", "СЮЖЕТ"},
    {8, "friend", "items.progress.friend", "ItemsLayer.Friend", "СВЯЗИ"},
    {9, "gadget", "items.progress.gadget", "ItemsLayer.Gadget", "АКСЕССУАРЫ"},
};

// Lists 0 to 2 are the tabs of the earnings page; any other is the page of the main section one below its index.
inline constexpr int kEarningsListCount = 3;

// Null for an index without a list.
constexpr const ListInfo* FindList(int index)
{
    for (const ListInfo& list : kLists) {
        if (list.index == index) {
            return &list;
        }
    }
    return nullptr;
}

} // namespace Zel::Composition
