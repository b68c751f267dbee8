#pragma once

#include "model/actions/action.h"
#include "model/business/business_manager.h"
#include "model/business/business_payments.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// The businesses about to be lost. Nothing is taken in the middle of a turn: they stay owned until the loss is settled.
class BusinessLossQueue {
public:
    explicit BusinessLossQueue(std::vector<Business> businesses = {});

    const std::vector<Business>& GetBusinesses() const { return _businesses; }
    bool IsEmpty() const { return _businesses.empty(); }
    bool Has(const Business& business) const;

    void Add(Business business);
    // Hands over every entry.
    std::vector<Business> Clear();
    // Hands over the entries whose name does not begin with `keptPrefix`.
    std::vector<Business> Clear(const std::string& keptPrefix);

private:
    std::vector<Business> _businesses;
};

// The businesses as their own tasks see them: nothing to look at or buy, and a removal only queues the loss.
class BusinessManagerLossDecorator final : public IBusinessManager {
public:
    explicit BusinessManagerLossDecorator(std::shared_ptr<BusinessLossQueue> queue) : _queue(std::move(queue)) {}

    Business operator[](const std::string&) const override { return Business::None; }
    std::vector<Business> GetAllBusiness() const override { return {}; }
    Business Upgrade(Business) override { return Business::None; }
    void Remove(const std::string& name) override { _queue->Add({name}); }

private:
    std::shared_ptr<BusinessLossQueue> _queue;
};

// The businesses as events see them: a removal only queues the loss, and what is queued looks gone.
class BusinessManagerLossEventsDecorator final : public BusinessManagerDecorator {
public:
    BusinessManagerLossEventsDecorator(std::shared_ptr<IBusinessManager> inner,
                                       std::shared_ptr<BusinessLossQueue> queue);

    Business operator[](const std::string& name) const override;
    std::vector<Business> GetAllBusiness() const override;
    void Remove(const std::string& name) override;

private:
    std::shared_ptr<BusinessLossQueue> _queue;
};

// Settles the queued losses between turns.
class BusinessLossResolver {
public:
    BusinessLossResolver(std::shared_ptr<BusinessRestoreBonusManager> bonus, std::shared_ptr<BusinessLossQueue> queue,
                         std::shared_ptr<IBusinessManager> businesses);

    const std::vector<Business>& GetLostBusiness() const { return _queue->GetBusinesses(); }

    // Empties the queue. Restored businesses stay owned and earn the restore bonus; otherwise they are removed.
    void Resolve(bool restore);
    void RemoveBusiness(const std::vector<Business>& businesses);

private:
    std::shared_ptr<BusinessRestoreBonusManager> _bonus;
    std::shared_ptr<BusinessLossQueue> _queue;
    std::shared_ptr<IBusinessManager> _businesses;
};

// Queues the loss of one business.
class BusinessLossAction final : public Action {
public:
    BusinessLossAction(std::shared_ptr<BusinessLossQueue> queue, Business business)
        : _queue(std::move(queue)), _business(std::move(business))
    {
    }

    void Perform() const override { _queue->Add(_business); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<BusinessLossAction>(*this); }

private:
    std::shared_ptr<BusinessLossQueue> _queue;
    Business _business;
};

// Restores every queued business.
class BusinessLossResolverAction final : public Action {
public:
    explicit BusinessLossResolverAction(std::shared_ptr<BusinessLossResolver> resolver) : _resolver(std::move(resolver))
    {
    }

    void Perform() const override { _resolver->Resolve(/*restore=*/true); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<BusinessLossResolverAction>(*this); }

private:
    std::shared_ptr<BusinessLossResolver> _resolver;
};

} // namespace Zel::Logic
