#pragma once

#include "model/actions/action.h"
#include "model/business/business_manager.h"

#include <memory>

namespace Zel::Logic {

// An action on one business. What it really does depends on the view of the businesses it is given.
class BusinessAction : public Action {
public:
    BusinessAction(std::shared_ptr<IBusinessManager> manager, Business business)
        : _manager(std::move(manager)), _business(std::move(business))
    {
    }

protected:
    std::shared_ptr<IBusinessManager> _manager;
    Business _business;
};

// Buys a business or moves it to a level.
class BusinessUpgradeAction final : public BusinessAction {
public:
    using BusinessAction::BusinessAction;

    void Perform() const override { _manager->Upgrade(_business); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<BusinessUpgradeAction>(*this); }
};

// Takes a business away.
class BusinessRemoveAction final : public BusinessAction {
public:
    using BusinessAction::BusinessAction;

    void Perform() const override { _manager->Remove(_business.name); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<BusinessRemoveAction>(*this); }
};

// A question about one business.
class BusinessCondition : public Condition {
public:
    BusinessCondition(std::shared_ptr<IBusinessManager> manager, Business business)
        : _manager(std::move(manager)), _business(std::move(business))
    {
    }

protected:
    std::shared_ptr<IBusinessManager> _manager;
    Business _business;
};

// Holds while the business is owned at exactly this level.
class BusinessEqualCondition final : public BusinessCondition {
public:
    using BusinessCondition::BusinessCondition;

    bool IsAvailable() const override { return (*_manager)[_business.name].Matches(_business); }
    std::unique_ptr<Condition> Clone() const override { return std::make_unique<BusinessEqualCondition>(*this); }
};

// Holds while the business is owned at this level or a higher one.
class BusinessEqualOrGreaterCondition final : public BusinessCondition {
public:
    using BusinessCondition::BusinessCondition;

    bool IsAvailable() const override { return _manager->HasEqualOrGreater(_business); }
    std::unique_ptr<Condition> Clone() const override
    {
        return std::make_unique<BusinessEqualOrGreaterCondition>(*this);
    }
};

} // namespace Zel::Logic
