#pragma once

#include "model/business/business_manager.h"
#include "model/game/turn_counter.h"
#include "model/tasks/task_manager.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// Makes the periodic income and payment of an owned business.
class IBusinessTaskFactory {
public:
    virtual ~IBusinessTaskFactory() = default;
    virtual std::vector<std::unique_ptr<Task>> Create(const Business& business) const = 0;
};

// Copies the tasks of a business level from templates. The copies have seen as many turns as the business has been
// owned, which is why tasks need not be saved.
class BusinessTaskFactory final : public IBusinessTaskFactory {
public:
    explicit BusinessTaskFactory(std::shared_ptr<TurnCounter> turns);

    // Replaces any earlier templates of the same name and level.
    void Add(const Business& business, std::vector<std::unique_ptr<Task>> tasks);
    std::vector<std::unique_ptr<Task>> Create(const Business& business) const override;

private:
    // The templates of one business level.
    struct Node {
        std::vector<std::unique_ptr<Task>> tasks;
        Business business;

        std::vector<std::unique_ptr<Task>> CloneTasks(int offset) const;
    };

    Node* Find(const Business& business);
    const Node* Find(const Business& business) const;

    std::shared_ptr<TurnCounter> _turns;
    std::vector<Node> _nodes;
};

// Keeps the tasks of exactly the owned businesses scheduled.
class BusinessManagerTaskDecorator final : public BusinessManagerDecorator {
public:
    BusinessManagerTaskDecorator(std::shared_ptr<IBusinessManager> inner, std::shared_ptr<TaskManager> tasks,
                                 std::shared_ptr<IBusinessTaskFactory> factory);

    Business Upgrade(Business business) override;
    void Remove(const std::string& name) override;

private:
    void Schedule(const Business& business);

    std::shared_ptr<TaskManager> _tasks;
    std::shared_ptr<IBusinessTaskFactory> _factory;
};

// Stamps the current turn on every business that is bought or upgraded.
class BusinessManagerTurnDecorator final : public BusinessManagerDecorator {
public:
    BusinessManagerTurnDecorator(std::shared_ptr<IBusinessManager> inner, std::shared_ptr<TurnCounter> turns);

    Business Upgrade(Business business) override;

private:
    std::shared_ptr<TurnCounter> _turns;
};

} // namespace Zel::Logic
