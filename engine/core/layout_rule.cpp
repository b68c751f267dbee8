/*
 * Works out a node's length and the place of its anchor along one axis. Margins go before shares,
 * and shares before the node's own value.
 */
#include "engine/core/layout_rule.h"

#include <algorithm>

namespace Zel::Engine {

float AxisRule::Length(float own, float parent) const
{
    if (lowMargin && highMargin) {
        return std::max(0.f, parent - *lowMargin - *highMargin);
    }
    return sizeShare ? parent * *sizeShare : own;
}

float AxisRule::Position(float own, float length, float anchor, float parent) const
{
    if (lowMargin) {
        return *lowMargin + length * anchor;
    }
    if (highMargin) {
        // With a parent of 100, a margin of 10, a length of 20 and the anchor at 0.5, this gives
        // 80.
        return parent - *highMargin - length * (1 - anchor);
    }
    return positionShare ? parent * *positionShare : own;
}

} // namespace Zel::Engine
