/*
 * Passes the game half or the permanent half of the save to the deserializer that asks for it. The
 * four public loads differ just in the key and the member function they give to LoadPart, which
 * has the writer load the file again on each call that gets past the check for a forgotten game.
 */
#include "data/save/game_loader.h"

#include "data/storage/binary_layout.h"
#include "support/container.h"

namespace Zel::UI {

GameLoader::GameLoader(std::shared_ptr<GameDataWriter> writer) : _writer(std::move(writer)) {}

template <class Deserializer>
bool GameLoader::LoadPart(std::string_view key, Deserializer& deserializer,
                          void (Deserializer::*load)(const Storage::Value&))
{
    // Only the game half is forgotten; the permanent half still loads after a restart.
    if (_isGameForgotten && key == kGameStateKey) {
        return false;
    }
    const Storage::Value root = _writer->Load();
    // The part may refer into the root, so the tree has to outlive the load below.
    const Storage::Value& part = root[key];
    if (part.IsNull()) {
        return false;
    }
    (deserializer.*load)(part);
    return true;
}

bool GameLoader::Load(Logic::GameDeserializer& deserializer)
{
    return LoadPart(kGameStateKey, deserializer, &Logic::GameDeserializer::Load);
}

bool GameLoader::LoadPermanent(Logic::GameDeserializer& deserializer)
{
    return LoadPart(kAppStateKey, deserializer, &Logic::GameDeserializer::LoadPermanent);
}

bool GameLoader::Load(StateDeserializer& deserializer)
{
    return LoadPart(kGameStateKey, deserializer, &StateDeserializer::Load);
}

bool GameLoader::LoadPermanent(StateDeserializer& deserializer)
{
    return LoadPart(kAppStateKey, deserializer, &StateDeserializer::LoadPermanent);
}

} // namespace Zel::UI

namespace Zel::Composition {

void SaveFileComposer::Compose(ContainerBuilder& builder)
{
    // The writer must be shared, as it remembers from loading whether the next save may replace
    // the file or must set it aside.
    builder.registerType<UI::GameDataWriter>()
        .with<Storage::IDeserializer, Storage::BinaryDeserializer>()
        .with<Storage::ISerializer, Storage::BinarySerializer>()
        .singleInstance();
    builder.registerType<UI::GameLoader>().singleInstance();
}

} // namespace Zel::Composition
