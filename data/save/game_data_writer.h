#pragma once

#include "data/storage/serializer.h"

#include <memory>
#include <string>

namespace Zel::UI {

// The two children of the save file's root: the state of one game, and what outlives a lost game.
inline constexpr std::string_view kGameStateKey = "gameState";
inline constexpr std::string_view kAppStateKey = "appState";

// Keeps one value tree in the save file, and never destroys a file that it could not read.
class GameDataWriter {
public:
    GameDataWriter(std::shared_ptr<Storage::IDeserializer> deserializer,
                   std::shared_ptr<Storage::ISerializer> serializer);

    std::string GetSavePath() const;

    // False when the file was not written; then the previous save stays.
    bool Save(const Storage::Value& root);
    // The null value when there is no file. A damaged file counts as none and is set aside.
    Storage::Value Load();

private:
    std::shared_ptr<Storage::IDeserializer> _deserializer;
    std::shared_ptr<Storage::ISerializer> _serializer;
    bool _mayReplaceFile = false;
};

} // namespace Zel::UI
