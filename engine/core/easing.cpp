/*
 * Bends progress by one formula for each easing and looks easings up by name. Ease settles both
 * ends before it chooses, so the formulas matter only in between.
 */
#include "engine/core/easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Zel::Engine {

namespace {

// Dips below 0 before it rises: 0.3 gives about -0.08.
float PullBack(float t)
{
    constexpr float kPull = 1.7f;
    return t * t * (t + kPull * (t - 1));
}

// A fall, then ever lower hops.
float Bounce(float t)
{
    constexpr float kQuarterTurns = 5;
    const float rest = 1 - t;
    // The cosine is zero at 0.2, 0.6 and 1, where the value touches 1. Between them the square of
    // the rest shrinks the hops: at 0.4 the value falls back to 0.64, near 0.8 only to about 0.96.
    return 1 - std::abs(std::cos(t * kQuarterTurns * std::numbers::pi_v<float> / 2)) * rest * rest;
}

} // namespace

float Ease(Easing easing, float progress)
{
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    switch (easing) {
    case Easing::Linear: break;
    case Easing::Sine: return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
    case Easing::In: return progress * progress;
    case Easing::Out: return progress * (2 - progress);
    case Easing::BackIn: return PullBack(progress);
    // The same curve turned round, so it passes 1 near the end: 0.7 gives about 1.08.
    case Easing::BackOut: return 1 - PullBack(1 - progress);
    case Easing::Bounce: return Bounce(progress);
    // Holds the start until progress reaches 1, which was answered above.
    case Easing::Step: return 0;
    }
    return progress;
}

std::optional<Easing> FindEasing(std::string_view name)
{
    constexpr std::pair<std::string_view, Easing> kNames[] = {
        {"linear", Easing::Linear},  {"sine", Easing::Sine},        {"in", Easing::In},         {"out", Easing::Out},
        {"back-in", Easing::BackIn}, {"back-out", Easing::BackOut}, {"bounce", Easing::Bounce}, {"step", Easing::Step}};
    for (const auto& [known, easing] : kNames) {
        if (known == name) {
            return easing;
        }
    }
    return std::nullopt;
}

} // namespace Zel::Engine
