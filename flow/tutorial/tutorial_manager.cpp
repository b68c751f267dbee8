/*
 * Holds the sequences in a fixed order and hands the launcher the first that may run, at most one
 * per check. Progress goes in and out as names only, so a sequence cut short counts as not
 * finished.
 */
#include "flow/tutorial/tutorial_manager.h"

#include <algorithm>

namespace Zel::UI {

TutorialManager::TutorialManager(std::shared_ptr<ITutorialSequenceLauncher> launcher,
                                 std::vector<TutorialSequence> sequences, const Names& finishedNames)
    : _sequences(std::move(sequences)), _launcher(std::move(launcher))
{
    FinishSequences(finishedNames);
}

void TutorialManager::Check()
{
    if (!_launcher->IsDone()) {
        return;
    }
    // Order is priority: when the second and third sequences are both available, the second starts
    // and the third waits for a later check.
    const auto due = std::find_if(_sequences.begin(), _sequences.end(), std::mem_fn(&TutorialSequence::IsAvailable));
    if (due != _sequences.end()) {
        // The launcher keeps this pointer while the sequence runs, so the vector must not grow,
        // shrink or be reordered meanwhile.
        _launcher->Start(&*due, nullptr);
    }
}

void TutorialManager::FinishSequences(const Names& names)
{
    for (TutorialSequence& sequence : _sequences) {
        if (std::find(names.begin(), names.end(), sequence.GetName()) != names.end()) {
            // This also ends a running sequence: the launcher finds it done on its next update and
            // completes it.
            sequence.MarkAsDone();
        }
    }
}

TutorialManager::Names TutorialManager::GetFinishedSequences() const
{
    Names names;
    for (const TutorialSequence& sequence : _sequences) {
        if (sequence.IsDone()) {
            names.push_back(sequence.GetName());
        }
    }
    return names;
}

} // namespace Zel::UI
