/*
 * Keeps the current time source in one function-local static, which Now calls and a Replacement
 * swaps.
 */
#include "support/wall_clock.h"

#include <chrono>
#include <utility>

namespace Zel {

namespace {

WallClock::Source& CurrentSource()
{
    static WallClock::Source source = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    return source;
}

} // namespace

double WallClock::Now()
{
    return CurrentSource()();
}

// Nested replacements must end in reverse order, since each puts back what it found.
WallClock::Replacement::Replacement(Source source) : _previous(std::exchange(CurrentSource(), std::move(source))) {}

WallClock::Replacement::~Replacement()
{
    CurrentSource() = std::move(_previous);
}

} // namespace Zel
