#pragma once

#include "data/save/save_layout.h"
#include "data/storage/serializer.h"

#include <memory>
#include <optional>
#include <string>

namespace Zel::UI {

// A save file that the game could not take whole, moved out of the way before a save replaced it.
struct KeptSave {
    std::string path;
    // Whether the file held a game to go on with; when it did not, the game began anew.
    bool isGameRead = false;
};

// Keeps one value tree in the save file, and never destroys a file that it could not take whole.
class GameDataWriter {
public:
    GameDataWriter(std::shared_ptr<Storage::IDeserializer> deserializer,
                   std::shared_ptr<Storage::ISerializer> serializer);

    std::string GetSavePath() const;

    // False when the file was not written; then the previous save stays. A file that was not taken whole is set
    // aside first.
    bool Save(const Storage::Value& root);
    // The null value when there is no file, and also for a damaged one. Of a file that holds more than its tree,
    // lacks a part, or has names or kinds that the game does not write, what can be read. Throws a FatalError, and
    // leaves the file alone, when it cannot be read at all.
    Storage::Value Load();

    // The file that a save has set aside, once: the next call gives nothing until another is.
    std::optional<KeptSave> TakeKeptSave();
    // Leaves the file that this writer set aside and nobody took to the writer of the next game, which is a new one.
    void HandOverKeptSave(GameDataWriter& next);
    // The game begins anew whatever the file holds, so a file set aside from now on held no game to go on with.
    void ForgetGame()
    {
        _isGameForgotten = true;
        _isGameRead = false;
    }

private:
    enum class FileState { Unread, Replaceable, ToSetAside };

    Storage::Value Take(Storage::Value root, bool isReadToTheEnd);

    std::shared_ptr<Storage::IDeserializer> _deserializer;
    std::shared_ptr<Storage::ISerializer> _serializer;
    FileState _fileState = FileState::Unread;
    bool _isGameRead = false;
    bool _isGameForgotten = false;
    std::optional<KeptSave> _keptSave;
};

} // namespace Zel::UI
