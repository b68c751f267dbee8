#pragma once

#include "model/business/business_loss.h"
#include "model/business/business_payments.h"
#include "model/business/business_tasks.h"
#include "model/parameters/player.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// The first payments that the hero will fail to make.
struct BusinessLossAnalysis {
    // The periodic payments of `businesses`, summed for each currency.
    std::vector<Parameter> currency;
    // Empty when every payment within the horizon can be made.
    std::vector<Business> businesses;
    // 1 is the next turn; the horizon when nothing fails.
    int turn = 0;
};

// Looks ahead as if nothing but the businesses' incomes and payments happened.
class IBusinessLossAnalyser {
public:
    virtual ~IBusinessLossAnalyser() = default;
    virtual BusinessLossAnalysis Estimate(int turns) = 0;
};

// Runs a sandbox's tasks for at least one turn, until a payment fails or the horizon is reached.
class BusinessLossAnalyser final : public IBusinessLossAnalyser {
public:
    BusinessLossAnalyser(std::shared_ptr<BusinessPaymentInfoLibrary> payments,
                         std::shared_ptr<BusinessLossQueue> sandboxQueue, std::shared_ptr<TaskManager> sandboxTasks);

    BusinessLossAnalysis Estimate(int turns) override;

private:
    std::shared_ptr<BusinessPaymentInfoLibrary> _payments;
    std::shared_ptr<BusinessLossQueue> _sandboxQueue;
    std::shared_ptr<TaskManager> _sandboxTasks;
};

// Starts each forecast from a copy of the real hero.
class BusinessLossAnalyserPlayerDecorator final : public IBusinessLossAnalyser {
public:
    BusinessLossAnalyserPlayerDecorator(std::shared_ptr<IBusinessLossAnalyser> inner,
                                        std::shared_ptr<Player> realPlayer, std::shared_ptr<Player> sandboxPlayer);

    BusinessLossAnalysis Estimate(int turns) override;

private:
    std::shared_ptr<IBusinessLossAnalyser> _inner;
    std::shared_ptr<Player> _realPlayer;
    std::shared_ptr<Player> _sandboxPlayer;
};

// Starts each forecast from fresh tasks of the businesses that are really owned.
class BusinessLossAnalyserTaskDecorator final : public IBusinessLossAnalyser {
public:
    BusinessLossAnalyserTaskDecorator(std::shared_ptr<IBusinessTaskFactory> sandboxFactory,
                                      std::shared_ptr<BusinessManager> realBusinesses,
                                      std::shared_ptr<TaskManager> sandboxTasks,
                                      std::shared_ptr<IBusinessLossAnalyser> inner);

    BusinessLossAnalysis Estimate(int turns) override;

private:
    std::shared_ptr<IBusinessTaskFactory> _sandboxFactory;
    std::shared_ptr<BusinessManager> _realBusinesses;
    std::shared_ptr<TaskManager> _sandboxTasks;
    std::shared_ptr<IBusinessLossAnalyser> _inner;
};

} // namespace Zel::Logic
