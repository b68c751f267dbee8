#pragma once

#include "model/actions/condition.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::UI {

// One step of the tutorial. It is performed once, and polled until it is done.
class ITutorialStage {
public:
    virtual ~ITutorialStage() = default;
    virtual void Perform() = 0;
    // Called on every frame after Perform, until the step is done.
    virtual void Update() {}

    bool IsDone() const { return _isDone; }

protected:
    void Done() { _isDone = true; }

private:
    bool _isDone = false;
};

// One lesson of the tutorial: named steps that run in order, once.
class TutorialSequence {
public:
    using Stages = std::vector<std::unique_ptr<ITutorialStage>>;

    // Without a condition it is available from the start.
    TutorialSequence(std::string name, Stages stages, std::unique_ptr<Logic::Condition> condition);

    const std::string& GetName() const { return _name; }
    bool IsAvailable() const { return !IsDone() && (!_condition || _condition->IsAvailable()); }
    bool IsDone() const { return _current >= _stages.size(); }

    // Steps that are done at once pass within one call of either.
    void Start() { PerformFrom(0); }
    void Update();
    void MarkAsDone() { _current = _stages.size(); }

private:
    void PerformFrom(std::size_t first);

    Stages _stages;
    std::unique_ptr<Logic::Condition> _condition;
    std::size_t _current = 0;
    std::string _name;
};

} // namespace Zel::UI
