/*
 * Lays out the rewards of the streak as items in the slots of a panel and marks those that are
 * waiting. On loading, the panel asks its delegate for the rewards, has the factory build an item
 * for each slot it can fill, and starts the animation of the waiting ones. A click goes back to
 * the delegate, which takes the rewards.
 */
#include "dialogs/daily_bonus/daily_bonus_panel.h"

#include "scene/node_lookup.h"
#include "scene/timelines.h"

#include <algorithm>

namespace Zel::UI {

namespace {

constexpr float kIndicatorMargin = 8;

} // namespace

void DailyBonusItem::OnLoad()
{
    _indicator = Kovo::GetChildByNameRecursive<ValueParameterIndicator>(this, "Indicator");
    if (_indicator) {
        // Anchored at the middle of its lower edge, the indicator stays centred whatever its
        // width: in an item 120 wide it stands at x = 60.
        _indicator->SetAnchor({0.5f, 0});
        _indicator->SetPosition({GetSize().width / 2, 0});
        _indicator->SetMargin(kIndicatorMargin, 0, kIndicatorMargin);
    }
    _icon = Kovo::GetChildByNameRecursive<Engine::Sprite>(this, "Icon");
}

void DailyBonusItem::SetIcon(const std::string& name)
{
    if (_icon) {
        _icon->SetFrame(name);
    }
}

void DailyBonusItem::SetValue(Logic::Parameter reward)
{
    if (_indicator) {
        _indicator->SetValue(reward.value);
    }
}

void DailyBonusItem::Activate()
{
    Kovo::LoopAnimation(this, "active");
}

DailyBonusItemFactory::DailyBonusItemFactory(std::string itemScene, std::vector<std::string> pictures,
                                             std::shared_ptr<Kovo::INodeFactory> nodeFactory)
    : _nodeFactory(std::move(nodeFactory)), _pictures(std::move(pictures)), _itemScene(std::move(itemScene))
{
}

DailyBonusItem* DailyBonusItemFactory::Create(int index, Logic::Parameter reward) const
{
    // The day indexes the pictures directly, so it is checked before a scene is loaded for it.
    if (index < 0 || index >= std::ssize(_pictures)) {
        return nullptr;
    }
    auto* item = _nodeFactory->CreateAs<DailyBonusItem>(_itemScene);
    if (item) {
        item->SetIcon(_pictures[index]);
        item->SetValue(reward);
    }
    return item;
}

DailyBonusPanel::DailyBonusPanel(std::shared_ptr<IDailyBonusPanelDelegate> delegate,
                                 std::shared_ptr<DailyBonusItemFactory> itemFactory)
    : _delegate(std::move(delegate)), _itemFactory(std::move(itemFactory))
{
}

void DailyBonusPanel::OnLoad()
{
    const auto& rewards = _delegate->GetRewards();
    const auto slots = Kovo::GetAllChildrenByNameRecursive(this, "Item");
    // Stops at the shorter of the two lists: with 7 rewards and 5 slots, the last 2 rewards are
    // not shown.
    for (int i = 0; i < std::ssize(rewards) && i < std::ssize(slots); ++i) {
        DailyBonusItem* item = _itemFactory->Create(i, rewards[i]);
        if (item && IsWaiting(i)) {
            item->Activate();
        }
        slots[i]->AddChild(item);
    }
}

// The days after the last reward earn that reward again.
bool DailyBonusPanel::IsWaiting(int index) const
{
    // With 7 rewards the last index is 6. Active days 5 and 8 then mark the items 5 and 6, since
    // min(8, 6) is 6. Several late days fall on the same last item, which is marked once.
    const int last = static_cast<int>(_delegate->GetRewards().size()) - 1;
    return std::ranges::any_of(_delegate->GetActiveDays(), [&](int day) { return std::min(day, last) == index; });
}

DailyBonusPanel::ClickCallback DailyBonusPanel::onLocateClickCallback(const std::string& name)
{
    if (name != "Activate") {
        return {};
    }
    return [this] { _delegate->Activate(); };
}

} // namespace Zel::UI
