/*
 * Wraps the stream-based binary and text serializers so that a test can turn a value into a string
 * and back in one call, and builds long inputs by repetition.
 */
#pragma once

#include "data/storage/binary_layout.h"
#include "data/storage/text_layout.h"

#include <sstream>

namespace Zel::Testing {

inline std::string ToBinary(const Storage::Value& value)
{
    std::ostringstream stream;
    Storage::BinarySerializer().Serialize(stream, value);
    return stream.str();
}

inline Storage::Value FromBinary(const std::string& bytes)
{
    std::istringstream stream(bytes);
    return Storage::BinaryDeserializer().Deserialize(stream);
}

inline std::string ToText(const Storage::Value& value)
{
    std::ostringstream stream;
    Storage::TextSerializer().Serialize(stream, value);
    return stream.str();
}

inline Storage::Value FromText(const std::string& text)
{
    std::istringstream stream(text);
    return Storage::TextDeserializer().Deserialize(stream);
}

// Repeat("ab", 3) gives "ababab"; a count of zero or less gives an empty string.
inline std::string Repeat(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0) {
        result += text;
    }
    return result;
}

} // namespace Zel::Testing
