/*
 * Compares the hero's level with the last one shown and opens a dialog when they differ; a jump
 * from 2 to 5 gives one dialog, for level 5.
 */
#pragma once

#include "dialogs/level_up/level_up_dialog.h"
#include "flow/stages/game_stage.h"
#include "model/levels/level_component.h"

namespace Zel::UI {

// Opens the level-up dialog once for each change of the level, however many steps it had.
class LevelUpGameStage final : public DialogGameStage {
public:
    LevelUpGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager, std::shared_ptr<Logic::ILevelComponent> level,
                     std::shared_ptr<ILevelUpDialogFactory> dialogFactory)
        : DialogGameStage(std::move(dialogManager)), _level(std::move(level)), _dialogFactory(std::move(dialogFactory))
    {
    }

    bool WillOpen() override { return _level->GetLevel() != _shownLevel; }

private:
    Kovo::Dialog* Create() override
    {
        // Noted here so that WillOpen turns false until the level changes again.
        _shownLevel = _level->GetLevel();
        return _dialogFactory->Create();
    }

    std::shared_ptr<Logic::ILevelComponent> _level;
    std::shared_ptr<ILevelUpDialogFactory> _dialogFactory;
    // Starts at the present level, so levels gained before this stage was made open no dialog.
    // _level must stay declared above, because members are initialised in order of declaration.
    int _shownLevel = _level->GetLevel();
};

} // namespace Zel::UI
