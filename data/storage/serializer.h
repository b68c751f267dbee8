#pragma once

#include "data/storage/value.h"

#include <iosfwd>

namespace Zel::Storage {

// Readers refuse a tree with more levels than this, which keeps damaged data from exhausting the stack.
inline constexpr int kMaxNestingDepth = 64;

// Writes a value tree to a stream.
class ISerializer {
public:
    virtual ~ISerializer() = default;
    virtual void Serialize(std::ostream& stream, const Value& value) = 0;
};

// Reads a value tree from a stream. Damaged data gives the null value, never a part of the tree.
class IDeserializer {
public:
    virtual ~IDeserializer() = default;
    virtual Value Deserialize(std::istream& stream) = 0;
};

} // namespace Zel::Storage
