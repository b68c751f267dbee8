/*
 * Counts heap allocations through a hook that the sanitizer runtime calls. CanCountAllocations
 * installs the hook, so it must be called, and return true, before CountAllocations means
 * anything.
 */
#include "tests/common/allocations.h"

#include <cstddef>

// Null without the sanitizer.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                                       void (*)(const volatile void*));

namespace Zel::Testing {

namespace {

// One counter per thread: allocations made by other threads during the work are not counted.
thread_local int allocations = 0;

} // namespace

bool CanCountAllocations()
{
    // A static, so the hooks are installed once however often this is asked.
    static const bool isWatching =
        __sanitizer_install_malloc_and_free_hooks &&
        __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                                  [](const volatile void*) {});
    return isWatching;
}

int CountAllocations(const std::function<void()>& work)
{
    allocations = 0;
    work();
    return allocations;
}

} // namespace Zel::Testing
