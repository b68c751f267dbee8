#include "screens/lists/item_node_factory.h"

#include "scene/node_lookup.h"
#include "scene/timelines.h"
#include "screens/badges/notification_badge.h"

namespace Zel::UI {

namespace {

constexpr bool kAsPayment = true;
constexpr bool kAsGain = false;

bool LooksNormal(const BaseItem& item)
{
    return item.state != ItemState::Unavailable;
}

// Stands in a list for an item, bears its name, and holds the entry of the state that the item is in.
template <class Item>
class ItemNodeProxy final : public ListItem, public Logic::IGameHandler {
public:
    ItemNodeProxy(Logic::GameDispatcher& dispatcher, std::shared_ptr<ItemStateTracker> tracker,
                  std::shared_ptr<IItemNodeFactory> factory, Item item)
        : _tracker(std::move(tracker)),
          _factory(std::move(factory)),
          _item(std::move(item)),
          _subscription(dispatcher.Subscribe(this))
    {
        SetName(_item.name);
        Build(_tracker->GetState(_item));
    }

    Engine::Widget* GetButton() const override { return _node ? _node->GetButton() : nullptr; }
    float Cooldown() override { return _node ? _node->Cooldown() : 0; }

    void SetAction(TapAction action) override
    {
        _action = std::move(action);
        if (_node) {
            _node->SetAction(_action);
        }
    }

    void OnStateChanged() override
    {
        if (const ItemState state = _tracker->GetState(_item); state != _item.state) {
            Build(state);
            Kovo::PlayAnimation(_node, "change");
        }
    }

private:
    void Build(ItemState state)
    {
        RemoveAllChildren();
        _item.state = state;
        _node = _factory->Create(_item);
        if (_node) {
            SetSize(_node->GetSize());
            _node->SetAnchor({});
            _node->SetPosition({});
            _node->SetAction(_action);
            AddChild(_node);
        }
    }

    TapAction _action;
    Engine::RefPtr<ListItem> _node;
    std::shared_ptr<ItemStateTracker> _tracker;
    std::shared_ptr<IItemNodeFactory> _factory;
    Item _item;
    Logic::Subscription _subscription;
};

} // namespace

ItemNodeFactory::ItemNodeFactory(std::shared_ptr<IItemNodePerStateFactory> scenes,
                                 std::shared_ptr<ItemIndicatorFactory> indicators,
                                 std::shared_ptr<InfoLibrary<ItemInfo>> infos)
    : _scenes(std::move(scenes)), _indicators(std::move(indicators)), _infos(std::move(infos))
{
}

ListItem* ItemNodeFactory::Create(const SingleItem& item)
{
    ItemNode* node = _scenes->Create(item.state);
    if (!node || item.state == ItemState::Locked) {
        return node;
    }
    ShowHeading(*node, item);
    ShowCost(*node, item);
    for (const Logic::Parameter& effect : item.effects) {
        node->AddIndicator(_indicators->Create(effect, kAsGain, LooksNormal(item)));
    }
    return node;
}

ListItem* ItemNodeFactory::Create(const LongItem& item)
{
    ItemNode* node = _scenes->Create(item.state);
    if (!node || item.state == ItemState::Locked) {
        return node;
    }
    ShowHeading(*node, item);
    if (item.state == ItemState::Activated) {
        ShowUpkeep(*node, item);
    } else {
        ShowCost(*node, item);
    }
    if (item.periodicIncome.parameter.value > 0) {
        node->AddIndicator(_indicators->Create(item.periodicIncome, kAsGain, LooksNormal(item)));
    }
    return node;
}

void ItemNodeFactory::ShowHeading(ItemNode& node, const BaseItem& item) const
{
    const ItemInfo& info = _infos->Find(item.name);
    node.SetTitle(info.title);
    node.SetIcon(LooksNormal(item) ? info.icon : info.unavailableIcon);
}

void ItemNodeFactory::ShowCost(ItemNode& node, const BaseItem& item) const
{
    if (item.payment.value > 0) {
        node.SetPayment(_indicators->Create(item.payment, kAsPayment, LooksNormal(item)));
    } else {
        node.SetActivateText(_infos->Find(item.name).activateText);
    }
}

void ItemNodeFactory::ShowUpkeep(ItemNode& node, const LongItem& item) const
{
    if (item.periodicPayment.parameter.value > 0) {
        node.SetPayment(_indicators->Create(item.periodicPayment, kAsPayment, LooksNormal(item)));
    } else {
        node.SetActivateText(_infos->Find(item.name).secondActivateText);
    }
}

ItemNodeFactoryNotificationDecorator::ItemNodeFactoryNotificationDecorator(Logic::Notification& notification,
                                                                           std::shared_ptr<IItemNodeFactory> inner)
    : _notification(notification), _inner(std::move(inner))
{
}

ListItem* ItemNodeFactoryNotificationDecorator::BindBadge(ListItem* entry, const BaseItem& item)
{
    if (item.state == ItemState::Available) {
        if (auto* badge = Kovo::GetChildByNameRecursive<NotificationBadge>(entry, "Badge")) {
            badge->SetNotification(&_notification[item.name]);
        }
    }
    return entry;
}

ItemNodeFactoryProxy::ItemNodeFactoryProxy(std::shared_ptr<Logic::GameDispatcher> dispatcher,
                                           std::shared_ptr<ItemStateTracker> tracker,
                                           std::shared_ptr<IItemNodeFactory> inner)
    : _dispatcher(std::move(dispatcher)), _tracker(std::move(tracker)), _inner(std::move(inner))
{
}

ListItem* ItemNodeFactoryProxy::Create(const SingleItem& item)
{
    return Engine::create<ItemNodeProxy<SingleItem>>(*_dispatcher, _tracker, _inner, item);
}

ListItem* ItemNodeFactoryProxy::Create(const LongItem& item)
{
    return Engine::create<ItemNodeProxy<LongItem>>(*_dispatcher, _tracker, _inner, item);
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Knows the scene file of each state.
class ItemNodePerStateFactory final : public UI::IItemNodePerStateFactory {
public:
    explicit ItemNodePerStateFactory(std::shared_ptr<Kovo::INodeFactory> nodes) : _nodes(std::move(nodes)) {}

    UI::ItemNode* Create(UI::ItemState state) override
    {
        switch (state) {
        case UI::ItemState::Locked: return Load("ItemsList/LockedItem.csb");
        case UI::ItemState::Unavailable: return Load("ItemsList/UnavailableItem.csb");
        case UI::ItemState::Available: return Load("ItemsList/AvailableItem.csb");
        case UI::ItemState::Activated: return Load("ItemsList/ActivatedItem.csb");
        }
        return nullptr;
    }

private:
    UI::ItemNode* Load(const std::string& scene) const { return _nodes->CreateAs<UI::ItemNode>(scene); }

    std::shared_ptr<Kovo::INodeFactory> _nodes;
};

} // namespace

std::shared_ptr<UI::IItemNodePerStateFactory> MakeItemNodePerStateFactory(Container& context)
{
    return std::make_shared<ItemNodePerStateFactory>(context.resolve<Kovo::INodeFactory>());
}

} // namespace Zel::Composition
