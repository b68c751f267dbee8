/*
 * Presents the interface state as one read-only object over the services that hold it. Each getter
 * asks its service at the moment of the call, so nothing is cached here and the caller gets the
 * current values. On the next load the same values come back through the matching setters of
 * IStateCompilator.
 */
#pragma once

#include "data/save/interface_state.h"
#include "flow/tutorial/tutorial_manager.h"
#include "model/notifications/items_notificator.h"
#include "screens/layer_state.h"
#include "services/rating/app_rate_manager.h"
#include "services/sound/sound_manager.h"

namespace Zel::UI {

// Gathers what the screens remember from the services that hold it.
class StateFacade final : public IStateFacade {
public:
    StateFacade(std::shared_ptr<Logic::ItemsChecker> checker, std::shared_ptr<SectionsLayerState> sections,
                std::shared_ptr<ItemsLayerState> lists, std::shared_ptr<TutorialManager> tutorial,
                std::shared_ptr<AppRateManager> rating, std::shared_ptr<SoundManager> sound)
        : _checker(std::move(checker)),
          _sections(std::move(sections)),
          _lists(std::move(lists)),
          _tutorial(std::move(tutorial)),
          _rating(std::move(rating)),
          _sound(std::move(sound))
    {
    }

    LayerPositions GetSectionsLayersState() const override { return _sections->GetEntries(); }
    LayerPositions GetItemsLayersState() const override { return _lists->GetEntries(); }
    std::vector<std::string> GetCheckedItemsState() const override { return _checker->GetAllCheckedItems(); }
    std::vector<std::string> GetFinishedTutorialStages() const override { return _tutorial->GetFinishedSequences(); }
    // Sound comes first and music second, the order in which the compilator unpacks the switches
    // when it makes the sound manager.
    SoundMusicSwitches GetSoundMusicStage() const override { return {_sound->IsSoundOn(), _sound->IsMusicOn()}; }
    // The saved flag is the rating manager's IsAnswered.
    bool GetWasRated() const override { return _rating->IsAnswered(); }

private:
    // Shared ownership keeps these services alive for as long as the facade is.
    std::shared_ptr<Logic::ItemsChecker> _checker;
    std::shared_ptr<SectionsLayerState> _sections;
    std::shared_ptr<ItemsLayerState> _lists;
    std::shared_ptr<TutorialManager> _tutorial;
    std::shared_ptr<AppRateManager> _rating;
    std::shared_ptr<SoundManager> _sound;
};

} // namespace Zel::UI
