#pragma once

#include "flow/tutorial/tutorial_stages.h"
#include "model/tutorial/tutorial_conditions.h"

namespace Zel::UI {

// The tutorial's four lessons. Of two that are due, the earlier goes first. Their names are kept in the save file.
std::vector<TutorialSequence> MakeTutorialSequences(ITutorialStageFactory& stages,
                                                    const Logic::TutorialConditionsFactory& conditions);

} // namespace Zel::UI
