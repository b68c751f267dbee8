/*
 * Collects losses in a queue and settles them later in one step. The queue is shared: the
 * decorator consults it to hide matching records from its readers, while the resolver drains it
 * and then either pays a bonus or removes the businesses by name. Draining leaves the queue empty,
 * so an entry is handed over once.
 */
#include "model/business/business_loss.h"

#include <utility>

namespace Zel::Logic {

BusinessLossQueue::BusinessLossQueue(std::vector<Business> businesses) : _businesses(std::move(businesses)) {}

bool BusinessLossQueue::Has(const Business& business) const
{
    return ContainsBusiness(_businesses, business);
}

void BusinessLossQueue::Add(Business business)
{
    _businesses.push_back(std::move(business));
}

std::vector<Business> BusinessLossQueue::Clear()
{
    return std::exchange(_businesses, {});
}

std::vector<Business> BusinessLossQueue::Clear(const std::string& keptPrefix)
{
    std::vector<Business> taken;
    for (Business& business : Clear()) {
        // The entries were already moved out by Clear(), so pushing the kept ones back into
        // _businesses does not disturb the loop. With the prefix friend, a record named friend_a
        // returns to the queue and one named shop goes to the caller.
        auto& destination = business.name.starts_with(keptPrefix) ? _businesses : taken;
        destination.push_back(std::move(business));
    }
    return taken;
}

BusinessManagerLossEventsDecorator::BusinessManagerLossEventsDecorator(std::shared_ptr<IBusinessManager> inner,
                                                                       std::shared_ptr<BusinessLossQueue> queue)
    : BusinessManagerDecorator(std::move(inner)), _queue(std::move(queue))
{
}

Business BusinessManagerLossEventsDecorator::operator[](const std::string& name) const
{
    // The base version is named explicitly, since (*this)[name] would call this override again
    // without end.
    const Business owned = BusinessManagerDecorator::operator[](name);
    return _queue->Has(owned) ? Business::None : owned;
}

std::vector<Business> BusinessManagerLossEventsDecorator::GetAllBusiness() const
{
    std::vector<Business> owned = BusinessManagerDecorator::GetAllBusiness();
    std::erase_if(owned, [this](const Business& business) { return _queue->Has(business); });
    return owned;
}

void BusinessManagerLossEventsDecorator::Remove(const std::string& name)
{
    if (!BusinessManagerDecorator::operator[](name).IsNone()) {
        _queue->Add({name});
    }
}

BusinessLossResolver::BusinessLossResolver(std::shared_ptr<BusinessRestoreBonusManager> bonus,
                                           std::shared_ptr<BusinessLossQueue> queue,
                                           std::shared_ptr<IBusinessManager> businesses)
    : _bonus(std::move(bonus)), _queue(std::move(queue)), _businesses(std::move(businesses))
{
}

void BusinessLossResolver::Resolve(bool restore)
{
    // Taken out before anything is paid or removed, so a loss queued while that runs waits for the
    // next Resolve.
    const std::vector<Business> queued = _queue->Clear();
    if (restore) {
        _bonus->PerformBonus(queued);
    } else {
        RemoveBusiness(queued);
    }
}

void BusinessLossResolver::RemoveBusiness(const std::vector<Business>& businesses)
{
    for (const Business& business : businesses) {
        // Only the name counts here: the business goes whatever level the entry carries.
        _businesses->Remove(business.name);
    }
}

} // namespace Zel::Logic
