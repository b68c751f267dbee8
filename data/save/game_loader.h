#pragma once

#include "data/save/game_data_writer.h"
#include "data/save/game_serializer.h"
#include "data/save/state_serializer.h"

namespace Zel {
class ContainerBuilder;
}

namespace Zel::UI {

// Hands one half of the save file, read anew, to a deserializer. False means that there is no such half, and the
// caller supplies the defaults.
class GameLoader {
public:
    explicit GameLoader(std::shared_ptr<GameDataWriter> writer);

    bool Load(Logic::GameDeserializer& deserializer);
    bool LoadPermanent(Logic::GameDeserializer& deserializer);
    bool Load(StateDeserializer& deserializer);
    bool LoadPermanent(StateDeserializer& deserializer);

    // From now on the game half reads as absent, whatever the file holds. A restart begins a new game so even when the
    // lost one could not be dropped from the file.
    void ForgetGame()
    {
        _isGameForgotten = true;
        _writer->ForgetGame();
    }

private:
    template <class Deserializer>
    bool LoadPart(std::string_view key, Deserializer& deserializer, void (Deserializer::*load)(const Storage::Value&));

    std::shared_ptr<GameDataWriter> _writer;
    bool _isGameForgotten = false;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the writer of the save file, with the binary layout, and its loader.
struct SaveFileComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
