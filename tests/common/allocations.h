#pragma once

#include <functional>

namespace Zel::Testing {

// Only the address sanitizer can watch the heap without taking its place.
bool CanCountAllocations();
// How many times the work takes memory from the heap.
int CountAllocations(const std::function<void()>& work);

} // namespace Zel::Testing
