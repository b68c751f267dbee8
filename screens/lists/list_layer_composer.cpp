#include "screens/lists/list_layer_composer.h"

#include "dialogs/energy/energy_dialog.h"
#include "dialogs/requirements/unlock_dialog_factory.h"
#include "screens/lists/items_layer.h"
#include "screens/lists/items_source.h"
#include "screens/lists/list_table.h"

namespace Zel::Composition {

namespace {

// A titled list that always opens at its first entry.
class ItemsLayerDelegate final : public UI::IItemsLayerDelegate {
public:
    ItemsLayerDelegate(std::shared_ptr<Kovo::IListItemsSource> source, std::string title)
        : _source(std::move(source)), _title(std::move(title))
    {
    }

    int GetCount() const override { return _source->GetCount(); }
    Engine::Node* Create(int index) override { return _source->Create(index); }
    std::string GetTitle() const override { return _title; }
    int GetFocusedItem() const override { return 0; }
    void SetFocusedItem(int) override {}

private:
    std::shared_ptr<Kovo::IListItemsSource> _source;
    std::string _title;
};

Logic::Notification& GetNotification(Container& context, const ListInfo& list)
{
    return *context.resolve<Logic::NotificationCenter>()->Find(list.badgePath);
}

template <class Item>
std::shared_ptr<UI::IItemsLayerDelegate> MakeDelegate(Container& context, const ListInfo& list, std::vector<Item> items)
{
    Logic::Notification& listNotification = GetNotification(context, list);
    std::vector<Logic::Notification*> notifications;
    for (const Item& item : items) {
        notifications.push_back(&listNotification[item.name]);
    }

    const auto source = std::make_shared<UI::ItemsSource<Item>>(
        context.resolve<UI::IItemNodeFactory>(), context.resolve<UI::IItemActivator>(), std::move(items));
    const auto remembering =
        std::make_shared<UI::ItemsLayerDelegateStateDecorator>(std::make_shared<ItemsLayerDelegate>(source, list.title),
                                                               context.resolve<UI::ItemsLayerState>(), list.stateKey);
    return std::make_shared<UI::ItemsLayerDelegateNotificationDecorator>(std::move(notifications), remembering);
}

// A list holds single items or long ones, never both.
std::shared_ptr<UI::IItemsLayerDelegate> MakeDelegate(Container& context, const ListInfo& list)
{
    const auto cache = context.resolve<UI::ItemCache>();
    if (auto items = UI::ItemCache::Match(cache->singleItems, list.itemPrefix); !items.empty()) {
        return MakeDelegate(context, list, std::move(items));
    }
    return MakeDelegate(context, list, UI::ItemCache::Match(cache->longItems, list.itemPrefix));
}

void ComposeEntryFactories(ContainerBuilder& builder, const ListInfo& list)
{
    ParameterIndicatorFactoryComposer::Compose(builder);
    builder.registerInstanceFactory(&MakeItemNodePerStateFactory).singleInstance();
    builder.registerType<UI::ItemIndicatorFactory>().singleInstance();
    builder.registerType<UI::ItemNodeFactory>().singleInstance();
    builder
        .registerInstanceFactory([&list](Container& context) {
            return std::make_shared<UI::ItemNodeFactoryNotificationDecorator>(GetNotification(context, list),
                                                                              context.resolve<UI::ItemNodeFactory>());
        })
        .singleInstance();
    builder.registerType<UI::ItemNodeFactoryProxy>()
        .as<UI::IItemNodeFactory>()
        .with<UI::IItemNodeFactory, UI::ItemNodeFactoryNotificationDecorator>()
        .singleInstance();
}

// The outermost link first.
void ComposeActivators(ContainerBuilder& builder)
{
    using UI::IItemActivator;
    builder.registerType<UI::LockedItemActivator>()
        .as<IItemActivator>()
        .with<IItemActivator, UI::SoundItemActivatorDecorator>()
        .singleInstance();
    builder.registerType<UI::SoundItemActivatorDecorator>()
        .with<IItemActivator, UI::EnergyItemActivator>()
        .singleInstance();
    builder.registerType<UI::EnergyItemActivator>().with<IItemActivator, UI::ItemActivator>().singleInstance();
    builder.registerType<UI::ItemActivator>().singleInstance();
}

} // namespace

void ListLayerComposer::Compose(ContainerBuilder& builder, int index)
{
    if (const ListInfo* list = FindList(index)) {
        builder.registerInstanceFactory([list](Container& context) { return MakeDelegate(context, *list); })
            .singleInstance();
        ItemNodeFactoryComposer::Compose(builder, index);
        UnlockDialogComposer::Compose(builder);
    }
}

void ItemNodeFactoryComposer::Compose(ContainerBuilder& builder, int index)
{
    if (const ListInfo* list = FindList(index)) {
        ComposeEntryFactories(builder, *list);
        ComposeActivators(builder);
    }
}

} // namespace Zel::Composition
