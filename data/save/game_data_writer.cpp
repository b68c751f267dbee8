#include "data/save/game_data_writer.h"

#include "data/save/save_layout.h"
#include "engine/app/fatal_error.h"
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"

#include <cstring>
#include <sstream>
#include <utility>

namespace Zel::UI {

using Engine::Files;
using Storage::Value;

namespace {

constexpr const char* kSaveFileName = "save";
constexpr const char* kDamagedFileName = "save.damaged";

} // namespace

GameDataWriter::GameDataWriter(std::shared_ptr<Storage::IDeserializer> deserializer,
                               std::shared_ptr<Storage::ISerializer> serializer)
    : _deserializer(std::move(deserializer)), _serializer(std::move(serializer))
{
}

std::string GameDataWriter::GetSavePath() const
{
    return Files::GetDataDirectory() + kSaveFileName;
}

bool GameDataWriter::Save(const Value& root)
{
    // Another copy of the game may be saving there.
    if (Engine::FolderLock::IsRefused(Files::GetDataDirectory())) {
        return false;
    }
    if (_fileState == FileState::Unread) {
        Load();
    }
    if (_fileState == FileState::ToSetAside) {
        // One that could not be set aside may since have been moved away by hand.
        if (Files::Exists(GetSavePath())) {
            auto aside = Files::SetAside(GetSavePath(), Files::GetDataDirectory() + kDamagedFileName);
            if (!aside) {
                return false;
            }
            _keptSave = KeptSave{std::move(*aside), _isGameRead};
        }
        _fileState = FileState::Replaceable;
    }

    std::ostringstream stream;
    _serializer->Serialize(stream, root);
    return Files::WriteAtomically(GetSavePath(), stream.view());
}

std::optional<KeptSave> GameDataWriter::TakeKeptSave()
{
    return std::exchange(_keptSave, std::nullopt);
}

void GameDataWriter::HandOverKeptSave(GameDataWriter& next)
{
    if (auto kept = TakeKeptSave()) {
        kept->isGameRead = false;
        next._keptSave = std::move(kept);
    }
}

Value GameDataWriter::Load()
{
    _isGameRead = false;
    const std::string path = GetSavePath();
    Files::Reading file = Files::ReadPlayersFile(path);
    switch (file.outcome) {
    case Files::Reading::Outcome::Missing: _fileState = FileState::Replaceable; return Value::Null;
    case Files::Reading::Outcome::NotAFile: _fileState = FileState::ToSetAside; return Value::Null;
    case Files::Reading::Outcome::Unreadable:
        // It may hold a whole game, which a new one must not replace.
        throw Engine::FatalError("cannot read the save " + path + ": " + std::strerror(file.error),
                                 "Не удается прочитать сохранение «" + path +
                                     "». Чтобы ваши успехи не пропали, игра не начинает заново поверх него.\n"
                                     "Верните файлу и его папке права на чтение или проверьте диск, а затем "
                                     "запустите игру снова.");
    case Files::Reading::Outcome::Read: break;
    }

    std::istringstream stream(std::move(file.content));
    Value root = _deserializer->Deserialize(stream);
    const bool isReadToTheEnd = stream.peek() == std::istringstream::traits_type::eof();
    return Take(std::move(root), isReadToTheEnd);
}

Value GameDataWriter::Take(Value root, bool isReadToTheEnd)
{
    // Zeros or foreign bytes may well read as a value, but every save is a list.
    if (root.GetType() != Storage::ValueType::List) {
        _fileState = FileState::ToSetAside;
        return Value::Null;
    }
    // One changed bit in a name, a kind or a count makes a new game or a lost stat of what the file holds. A count or
    // a kind changed so ends the tree before the file, and the rest goes unread.
    _fileState = isReadToTheEnd && IsWholeSave(root) ? FileState::Replaceable : FileState::ToSetAside;
    // What the game's loader hands on: an empty or a null part gives a new game.
    const Value& game = root[kGameStateKey];
    _isGameRead = !_isGameForgotten && game.GetType() == Storage::ValueType::List && !game.GetChildren().empty();
    return root;
}

} // namespace Zel::UI
