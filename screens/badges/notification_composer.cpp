/*
 * Registers the notification center and, for each entry of the list table, a factory for one items
 * notificator. The factory resolves the center and the other collaborators from the container when
 * it runs.
 */
#include "screens/badges/notification_composer.h"

#include "model/cache.h"
#include "model/notifications/items_notificator.h"
#include "screens/lists/list_table.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

namespace {

std::shared_ptr<Logic::ItemsNotificator> MakeNotificator(Container& context, const ListInfo& list)
{
    const auto center = context.resolve<Logic::NotificationCenter>();
    // Each badge path in the table must name a notification that the center finds, since the
    // result is dereferenced here.
    return std::make_shared<Logic::ItemsNotificator>(
        *center->Find(list.badgePath), context.resolve<Logic::Cache<Logic::Item>>()->Match(list.itemPrefix),
        context.resolve<Logic::ItemsChecker>(), context.resolve<Logic::GameDispatcher>(), center);
}

} // namespace

void NotificationComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<Logic::NotificationCenter>().singleInstance();
    for (const ListInfo& list : kLists) {
        // The capture refers to the table's entry itself, not to a loop variable, so it is still
        // valid when the factory runs later.
        builder.registerInstanceFactory([&list](Container& context) { return MakeNotificator(context, list); })
            .singleInstance();
    }
    MakeNonLazy<Logic::ItemsNotificator>(builder);
}

} // namespace Zel::Composition
