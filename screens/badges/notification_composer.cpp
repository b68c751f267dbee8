#include "screens/badges/notification_composer.h"

#include "model/cache.h"
#include "model/notifications/items_notificator.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

namespace {

// The items of one list and where their notifications hang.
struct ItemGroup {
    const char* prefix;
    const char* path;
};

constexpr ItemGroup kGroups[] = {
    {"love", "items.love"},
    {"respect", "items.respect"},
    {"school", "items.school"},
    {"work", "items.money.work"},
    {"crime", "items.money.crime"},
    {"business", "items.money.business"},
    {"story", "items.progress.story"},
    {"friend", "items.progress.friend"},
    {"gadget", "items.progress.gadget"},
};

std::shared_ptr<Logic::ItemsNotificator> MakeNotificator(Container& context, const ItemGroup& group)
{
    const auto center = context.resolve<Logic::NotificationCenter>();
    return std::make_shared<Logic::ItemsNotificator>(
        *center->Find(group.path), context.resolve<Logic::Cache<Logic::Item>>()->Match(group.prefix),
        context.resolve<Logic::ItemsChecker>(), context.resolve<Logic::GameDispatcher>(), center);
}

} // namespace

void NotificationComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<Logic::NotificationCenter>().singleInstance();
    for (const ItemGroup& group : kGroups) {
        builder.registerInstanceFactory([group](Container& context) { return MakeNotificator(context, group); })
            .singleInstance();
    }
    MakeNonLazy<Logic::ItemsNotificator>(builder);
}

} // namespace Zel::Composition
