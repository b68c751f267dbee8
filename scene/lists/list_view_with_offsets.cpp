/*
 * Pads the ends of a list through the margins of its end items, and holds touch moves back until
 * the finger has travelled far enough. A press clears the scrolling flag and the first long enough
 * move sets it; only then do moves and the release reach the base list.
 */
#include "scene/lists/list_view_with_offsets.h"

namespace Zel::Kovo {

void ListViewWithOffsets::SetOffsets(float leading, float trailing)
{
    _leadingOffset = leading;
    _trailingOffset = trailing;
    RequestArrange();
}

bool ListViewWithOffsets::ShouldStartScroll(const Engine::Touch& touch)
{
    constexpr float kThreshold = 20;
    const Engine::Vec2 travel = touch.location - touch.start;
    // Comparing squares needs no root: a travel of 12 by 16 gives 144 + 256 = 400, which just
    // starts a scroll.
    return travel.x * travel.x + travel.y * travel.y >= kThreshold * kThreshold;
}

Engine::LinearParameter ListViewWithOffsets::GetItemParameter(int index) const
{
    Engine::LinearParameter parameter = ListView::GetItemParameter(index);
    if (index == 0) {
        (IsVertical() ? parameter.margin.top : parameter.margin.left) += _leadingOffset;
    }
    // Not an else: a single item is both first and last and gets both offsets.
    if (index == GetItemCount() - 1) {
        (IsVertical() ? parameter.margin.bottom : parameter.margin.right) += _trailingOffset;
    }
    return parameter;
}

void ListViewWithOffsets::HandlePress(const Engine::Touch& touch)
{
    ListView::HandlePress(touch);
    _isScrolling = false;
}

void ListViewWithOffsets::HandleMove(const Engine::Touch& touch)
{
    if (_isScrolling || ShouldStartScroll(touch)) {
        ListView::HandleMove(touch);
        _isScrolling = true;
    } else {
        HandlePress(touch);
    }
}

void ListViewWithOffsets::HandleRelease(const Engine::Touch& touch)
{
    if (_isScrolling) {
        ListView::HandleRelease(touch);
    }
}

} // namespace Zel::Kovo
