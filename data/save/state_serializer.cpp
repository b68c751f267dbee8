/*
 * Moves what the screens remember between the interface and a saved tree, in the same two halves
 * as the game's own serializer. Layer positions and checked items go with one game, while tutorial
 * stages, switches and the rating flag outlive it.
 */
#include "data/save/state_serializer.h"

namespace Zel::UI {

StateSerializer::StateSerializer(std::shared_ptr<IStateFacade> state) : _state(std::move(state)) {}

// These keys share the gameState list with those of GameSerializer, so the two classes must not
// use the same name.
void StateSerializer::Save(Storage::Value& part) const
{
    part["sectionsLayersState"] = _state->GetSectionsLayersState();
    part["itemsLayersState"] = _state->GetItemsLayersState();
    part["checkedItemsState"] = _state->GetCheckedItemsState();
}

void StateSerializer::SavePermanent(Storage::Value& part) const
{
    // Sound comes first in the pair and music second. LoadPermanent rebuilds it in that order, and
    // since both are bool, a swap would still compile.
    const auto [sound, music] = _state->GetSoundMusicStage();
    part["finishedTutorialStages"] = _state->GetFinishedTutorialStages();
    part["sound"] = sound;
    part["music"] = music;
    part["wasRated"] = _state->GetWasRated();
}

StateDeserializer::StateDeserializer(std::shared_ptr<IStateCompilator> compilator) : _compilator(std::move(compilator))
{
}

void StateDeserializer::Load(const Storage::Value& part)
{
    _compilator->SetSectionsLayersState(part["sectionsLayersState"].GetArray<LayerPosition>());
    _compilator->SetItemsLayersState(part["itemsLayersState"].GetArray<LayerPosition>());
    _compilator->SetCheckedItemsState(part["checkedItemsState"].GetArray<std::string>());
}

void StateDeserializer::LoadPermanent(const Storage::Value& part)
{
    _compilator->SetFinishedTutorialStages(part["finishedTutorialStages"].GetArray<std::string>());
    _compilator->SetSoundMusicStage({part["sound"].GetFlag(), part["music"].GetFlag()});
    _compilator->SetWasRated(part["wasRated"].GetFlag());
}

} // namespace Zel::UI
