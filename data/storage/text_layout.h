#pragma once

#include "data/storage/serializer.h"

namespace Zel::Storage {

// Writes a tree as indented text for people to read. Numbers keep six digits and nothing is escaped.
class TextSerializer : public ISerializer {
public:
    void Serialize(std::ostream& stream, const Value& value) override;

private:
    static void Serialize(std::ostream& stream, const Value& value, const std::string& indent);
};

// Reads what TextSerializer writes, and ignores the tokens after the value.
class TextDeserializer : public IDeserializer {
public:
    Value Deserialize(std::istream& stream) override;

private:
    struct State;

    static std::vector<std::string> ReadTokens(std::istream& stream);
    static bool NextToken(std::istream& stream, std::string& token);

    // Each leaves the state as it was when it fails.
    static bool Deserialize(State& state);
    static bool DeserializeChildren(State& state);
    static bool DeserializeSingle(State& state);
};

} // namespace Zel::Storage
