#include "data/save/game_data_writer.h"

#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"

#include <sstream>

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
    if (!_mayReplaceFile) {
        Load();
    }
    if (!_mayReplaceFile) {
        return false;
    }

    std::ostringstream stream;
    _serializer->Serialize(stream, root);
    return Files::WriteAtomically(GetSavePath(), stream.view());
}

Value GameDataWriter::Load()
{
    const std::string path = GetSavePath();
    _mayReplaceFile = true;
    if (!Files::Exists(path)) {
        return Value::Null;
    }

    std::istringstream stream(Files::ReadFile(path).value_or(""));
    // Zeros or foreign bytes may well read as a value, but every save is a list.
    if (Value root = _deserializer->Deserialize(stream); root.GetType() == Storage::ValueType::List) {
        return root;
    }

    _mayReplaceFile = Files::SetAside(path, Files::GetDataDirectory() + kDamagedFileName);
    return Value::Null;
}

} // namespace Zel::UI
