#pragma once

#include "data/storage/value.h"
#include "model/game/game_state.h"

#include <memory>

namespace Zel::Logic {

// Writes the state of the rules into a saved tree. The permanent values outlive a lost game.
class GameSerializer {
public:
    explicit GameSerializer(std::shared_ptr<IGameFacade> game);

    void Save(Storage::Value& part) const;
    void SavePermanent(Storage::Value& part) const;

private:
    std::shared_ptr<IGameFacade> _game;
};

// Hands what GameSerializer wrote to a compilator. A missing key arrives as 0, false or empty.
class GameDeserializer {
public:
    explicit GameDeserializer(std::shared_ptr<IGameCompilator> compilator);

    void Load(const Storage::Value& part);
    void LoadPermanent(const Storage::Value& part);

private:
    std::shared_ptr<IGameCompilator> _compilator;
};

} // namespace Zel::Logic
