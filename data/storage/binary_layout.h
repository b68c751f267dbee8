#pragma once

#include "data/storage/serializer.h"

namespace Zel::Storage {

// Writes the layout of the save file. A value is its name, one byte of kind and the payload of that kind: a number,
// a flag byte, a string, or a count and that many values. A string is its length and its bytes. Numbers, lengths and
// counts are all little-endian doubles.
class BinarySerializer : public ISerializer {
public:
    void Serialize(std::ostream& stream, const Value& value) override;

private:
    static void Serialize(std::ostream& stream, const std::string& text);
    static void Serialize(std::ostream& stream, ValueType type);
    static void Serialize(std::ostream& stream, double number);
    static void Serialize(std::ostream& stream, bool flag);
};

// Reads what BinarySerializer writes, and leaves the bytes after the value unread. Data that ends inside the value or
// nests too deeply fails the stream.
class BinaryDeserializer : public IDeserializer {
public:
    Value Deserialize(std::istream& stream) override;

private:
    std::vector<Value> DeserializeChildren(std::istream& stream);
    static std::string DeserializeString(std::istream& stream);
    static size_t DeserializeCount(std::istream& stream);
    static ValueType DeserializeType(std::istream& stream);
    static double DeserializeNumber(std::istream& stream);
    static bool DeserializeBool(std::istream& stream);

    int _openLists = 0;
};

} // namespace Zel::Storage
