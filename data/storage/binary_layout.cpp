/*
 * Writes a value tree depth first and reads it back in the same order, with no marks between the
 * fields, so each read must mirror its write exactly. Errors travel in the stream state alone:
 * after a failed read the later ones take no bytes and the loops stop, so Deserialize is the one
 * place that checks. It recurses through DeserializeChildren, which counts the lists being read in
 * _openLists.
 */
#include "data/storage/binary_layout.h"

#include "support/saturate.h"

#include <algorithm>
#include <bit>
#include <istream>
#include <ostream>

namespace Zel::Storage {

static_assert(std::endian::native == std::endian::little && std::numeric_limits<double>::is_iec559,
              "numbers are stored as they lie in memory");

namespace {

// A length cannot be trusted, so a string grows by this much at a time, as its bytes really arrive.
constexpr size_t kStringChunkSize = 4096;

} // namespace

void BinarySerializer::Serialize(std::ostream& stream, const Value& value)
{
    // A true flag named "a" takes 11 bytes: 8 for the length 1, 1 for the letter, 1 for the kind
    // and 1 for the flag.
    Serialize(stream, value.GetName());
    Serialize(stream, value.GetType());
    switch (value.GetType()) {
    case ValueType::Null: break;
    case ValueType::Number: Serialize(stream, value.GetNumber()); break;
    case ValueType::Boolean: Serialize(stream, value.GetFlag()); break;
    case ValueType::String: Serialize(stream, value.GetText()); break;
    case ValueType::List:
        Serialize(stream, static_cast<double>(value.GetChildren().size()));
        for (const Value& child : value.GetChildren()) {
            Serialize(stream, child);
        }
        break;
    }
}

void BinarySerializer::Serialize(std::ostream& stream, const std::string& text)
{
    Serialize(stream, static_cast<double>(text.size()));
    stream.write(text.data(), std::ssize(text));
}

void BinarySerializer::Serialize(std::ostream& stream, ValueType type)
{
    stream.put(static_cast<char>(type));
}

void BinarySerializer::Serialize(std::ostream& stream, double number)
{
    stream.write(reinterpret_cast<const char*>(&number), sizeof number);
}

void BinarySerializer::Serialize(std::ostream& stream, bool flag)
{
    stream.put(flag ? 1 : 0);
}

Value BinaryDeserializer::Deserialize(std::istream& stream)
{
    // The root is read with 0 lists open, so 64 levels pass, and the 65th fails the stream before
    // any of it is read.
    if (_openLists >= kMaxNestingDepth) {
        stream.setstate(std::ios::failbit);
    }

    Value value(DeserializeString(stream));
    switch (DeserializeType(stream)) {
    case ValueType::Number: value = DeserializeNumber(stream); break;
    case ValueType::Boolean: value = DeserializeBool(stream); break;
    case ValueType::String: value = DeserializeString(stream); break;
    case ValueType::List: value.SetChildren(DeserializeChildren(stream)); break;
    default: break;
    }
    // The value is dropped with all it holds, and since the stream stays failed, the levels above
    // drop theirs too.
    if (!stream) {
        return Value::Null;
    }
    return value;
}

std::vector<Value> BinaryDeserializer::DeserializeChildren(std::istream& stream)
{
    const size_t count = DeserializeCount(stream);
    std::vector<Value> children;
    ++_openLists;
    // The count only bounds the loop and reserves no memory, so a huge one ends with the data.
    while (stream && children.size() < count) {
        children.push_back(Deserialize(stream));
    }
    --_openLists;
    return children;
}

std::string BinaryDeserializer::DeserializeString(std::istream& stream)
{
    const size_t length = DeserializeCount(stream);
    std::string text;
    // A length of 5000 is read as 4096 and then 904 bytes. A short read keeps what came and fails
    // the stream, which ends the loop.
    while (stream && text.size() < length) {
        char chunk[kStringChunkSize];
        stream.read(chunk, static_cast<std::streamsize>(std::min(length - text.size(), sizeof chunk)));
        text.append(chunk, static_cast<size_t>(stream.gcount()));
    }
    return text;
}

size_t BinaryDeserializer::DeserializeCount(std::istream& stream)
{
    return Saturate<size_t>(DeserializeNumber(stream));
}

ValueType BinaryDeserializer::DeserializeType(std::istream& stream)
{
    return static_cast<ValueType>(stream.get());
}

double BinaryDeserializer::DeserializeNumber(std::istream& stream)
{
    double number = 0;
    stream.read(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

bool BinaryDeserializer::DeserializeBool(std::istream& stream)
{
    return stream.get() != 0;
}

} // namespace Zel::Storage
