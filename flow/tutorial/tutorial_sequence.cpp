/*
 * Walks through a lesson's steps in order. The index _current is the whole progress: once it
 * reaches the number of steps, the sequence is done.
 */
#include "flow/tutorial/tutorial_sequence.h"

namespace Zel::UI {

TutorialSequence::TutorialSequence(std::string name, Stages stages, std::unique_ptr<Logic::Condition> condition)
    : _stages(std::move(stages)), _condition(std::move(condition)), _name(std::move(name))
{
}

void TutorialSequence::Update()
{
    if (IsDone()) {
        return;
    }
    ITutorialStage& stage = *_stages[_current];
    if (!stage.IsDone()) {
        stage.Update();
    }
    // Asked again because Update may just have finished the step; the next one then starts in the
    // same frame.
    if (stage.IsDone()) {
        PerformFrom(_current + 1);
    }
}

void TutorialSequence::PerformFrom(std::size_t first)
{
    // If steps 0 and 1 finish at once and step 2 does not, this returns with _current at 2.
    for (_current = first; !IsDone(); ++_current) {
        ITutorialStage& stage = *_stages[_current];
        stage.Perform();
        if (!stage.IsDone()) {
            return;
        }
    }
}

} // namespace Zel::UI
