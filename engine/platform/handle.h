#pragma once

#include <memory>

namespace Zel::Engine {

// Frees an object of a C library with that library's function.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

template <class Object, auto Free>
using Handle = std::unique_ptr<Object, FreeWith<Free>>;

} // namespace Zel::Engine
