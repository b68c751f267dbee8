/*
 * Keeps task schedules in step with the owned businesses by cloning stored templates. The
 * decorators wrap a business manager: one stamps the turn on a business, the other passes changes
 * inward and then updates the task manager. The factory reads that stamp to set how far the cloned
 * tasks have already counted. The stamping decorator therefore has to sit outside the scheduling
 * one, because each takes the business by value and an inner stamp would not reach the outer copy.
 */
#include "model/business/business_tasks.h"

#include "support/saturate.h"

#include <algorithm>
#include <utility>

namespace Zel::Logic {

BusinessTaskFactory::BusinessTaskFactory(std::shared_ptr<TurnCounter> turns) : _turns(std::move(turns)) {}

void BusinessTaskFactory::Add(const Business& business, std::vector<std::unique_ptr<Task>> tasks)
{
    // The templates are moved in, so the factory owns them and later hands out only clones.
    if (Node* node = Find(business)) {
        node->tasks = std::move(tasks);
    } else {
        _nodes.push_back({std::move(tasks), business});
    }
}

std::vector<std::unique_ptr<Task>> BusinessTaskFactory::Create(const Business& business) const
{
    const Node* node = Find(business);
    if (!node) {
        return {};
    }
    // A business bought on turn 9 and recreated on turn 12 gets 3. A stamp later than the current
    // turn gives 0 instead of a negative count.
    const int turnsOwned = std::max(SaturatingSubtract(_turns->GetTurn(), business.turn), 0);
    return node->CloneTasks(turnsOwned);
}

std::vector<std::unique_ptr<Task>> BusinessTaskFactory::Node::CloneTasks(int offset) const
{
    std::vector<std::unique_ptr<Task>> clones;
    clones.reserve(tasks.size());
    for (const auto& task : tasks) {
        clones.push_back(task->Clone());
        // Only the clone's counter is set, so the template can serve again with another offset.
        clones.back()->counter = offset;
    }
    return clones;
}

BusinessTaskFactory::Node* BusinessTaskFactory::Find(const Business& business)
{
    // The cast is sound because the nodes belong to this non-const object. The pointer holds only
    // until Add appends another node.
    return const_cast<Node*>(std::as_const(*this).Find(business));
}

const BusinessTaskFactory::Node* BusinessTaskFactory::Find(const Business& business) const
{
    return FindByBusiness(_nodes, business);
}

BusinessManagerTaskDecorator::BusinessManagerTaskDecorator(std::shared_ptr<IBusinessManager> inner,
                                                           std::shared_ptr<TaskManager> tasks,
                                                           std::shared_ptr<IBusinessTaskFactory> factory)
    : BusinessManagerDecorator(std::move(inner)), _tasks(std::move(tasks)), _factory(std::move(factory))
{
    // Businesses already owned at this point never pass through Upgrade, so their tasks are
    // scheduled here. The list comes from the base class, since `inner` has been moved into it.
    for (const Business& business : GetAllBusiness()) {
        Schedule(business);
    }
}

Business BusinessManagerTaskDecorator::Upgrade(Business business)
{
    Business replaced = BusinessManagerDecorator::Upgrade(business);
    if (!replaced.IsNone()) {
        // Tasks are taken off by name, so this must come before the new ones are scheduled: a
        // level that keeps its name would otherwise lose its new tasks too.
        _tasks->Unschedule(replaced.name);
    }
    Schedule(business);
    return replaced;
}

void BusinessManagerTaskDecorator::Remove(const std::string& name)
{
    // Done first, while `name` is sure to be valid: it may refer into the very business that the
    // inner manager is about to drop.
    _tasks->Unschedule(name);
    BusinessManagerDecorator::Remove(name);
}

void BusinessManagerTaskDecorator::Schedule(const Business& business)
{
    _tasks->Schedule(_factory->Create(business));
}

BusinessManagerTurnDecorator::BusinessManagerTurnDecorator(std::shared_ptr<IBusinessManager> inner,
                                                           std::shared_ptr<TurnCounter> turns)
    : BusinessManagerDecorator(std::move(inner)), _turns(std::move(turns))
{
}

Business BusinessManagerTurnDecorator::Upgrade(Business business)
{
    business.turn = _turns->GetTurn();
    return BusinessManagerDecorator::Upgrade(std::move(business));
}

} // namespace Zel::Logic
