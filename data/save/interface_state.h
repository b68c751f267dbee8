#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zel::UI {

// The name of a tabbed layer and the section it showed, or the name of a list and the entry at its top.
using LayerPosition = std::pair<std::string, int>;
using LayerPositions = std::vector<LayerPosition>;

// Whether the sound is on, and whether the music is.
using SoundMusicSwitches = std::pair<bool, bool>;

// What the screens remember between runs, for saving.
class IStateFacade {
public:
    virtual ~IStateFacade() = default;

    virtual LayerPositions GetSectionsLayersState() const = 0;
    virtual LayerPositions GetItemsLayersState() const = 0;
    virtual std::vector<std::string> GetCheckedItemsState() const = 0;
    virtual std::vector<std::string> GetFinishedTutorialStages() const = 0;
    virtual SoundMusicSwitches GetSoundMusicStage() const = 0;
    virtual bool GetWasRated() const = 0;
};

// Receives the same values when they are loaded. An index may be any number: the file is not to be trusted.
class IStateCompilator {
public:
    virtual ~IStateCompilator() = default;

    virtual void SetSectionsLayersState(LayerPositions positions) = 0;
    virtual void SetItemsLayersState(LayerPositions positions) = 0;
    virtual void SetCheckedItemsState(std::vector<std::string> itemNames) = 0;
    virtual void SetFinishedTutorialStages(std::vector<std::string> sequenceNames) = 0;
    virtual void SetSoundMusicStage(SoundMusicSwitches switches) = 0;
    virtual void SetWasRated(bool wasRated) = 0;
};

} // namespace Zel::UI
