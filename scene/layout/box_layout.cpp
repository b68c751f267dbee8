/*
 * Measures the children of a layout along one axis, gives each its margins, and then sizes the
 * layout to the result. DoLayout picks the row or column pass, which calls the single-child step
 * for each child and carries the content size through it. The outer margins are added only at the
 * end, while the spacing between children is already part of the content.
 */
#include "scene/layout/box_layout.h"

#include <algorithm>

namespace Zel::Kovo {

namespace {

void SetLinearParameter(Engine::Node* child, Engine::Margin childMargin)
{
    // Only widgets can carry a margin; another kind of node gets none, yet its size is still
    // counted by the callers.
    if (auto* widget = dynamic_cast<Engine::Widget*>(child)) {
        widget->SetLinearParameter({childMargin, Engine::Gravity::Center});
    }
}

} // namespace

void BoxLayout::DoLayout() const
{
    Engine::Size content;
    const std::size_t count = layout->GetChildren().size();
    if (count == 1) {
        // A lone child takes the whole margin, whichever way the box runs.
        content = SetHorizontalChildParameter(content, 0, margin);
    } else if (count >= 2) {
        content = type == Type::Horizontal ? SetHorizontalChildrenParameters(content)
                                           : SetVerticalChildrenParameters(content);
    }
    layout->SetLayoutType(type == Type::Horizontal ? Engine::LayoutType::Horizontal : Engine::LayoutType::Vertical);
    // The outer margins join the content here, before the bounds apply. A row of three children 20
    // wide with spacing 5 and side margins of 10 has content 70 and becomes 90 wide.
    layout->SetSize({std::min(maxSize.width, std::max(minSize.width, content.width + margin.left + margin.right)),
                     std::min(maxSize.height, std::max(minSize.height, content.height + margin.top + margin.bottom))});
    layout->RequestArrange();
}

Engine::Size BoxLayout::SetHorizontalChildParameter(Engine::Size size, std::size_t index,
                                                    Engine::Margin childMargin) const
{
    Engine::Node* child = layout->GetChildren()[index];
    SetLinearParameter(child, childMargin);
    const Engine::Size own = child->GetSize();
    // Along the row widths add up, while across it the tallest child decides.
    return {size.width + own.width, std::max(size.height, own.height)};
}

Engine::Size BoxLayout::SetVerticalChildParameter(Engine::Size size, std::size_t index,
                                                  Engine::Margin childMargin) const
{
    Engine::Node* child = layout->GetChildren()[index];
    SetLinearParameter(child, childMargin);
    const Engine::Size own = child->GetSize();
    return {std::max(size.width, own.width), size.height + own.height};
}

Engine::Size BoxLayout::SetHorizontalChildrenParameters(Engine::Size size) const
{
    // Needs at least one child, since the unsigned subtraction would wrap on an empty list;
    // DoLayout comes here only with two or more.
    const std::size_t last = layout->GetChildren().size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        // The gap is the left margin of each child after the first, so no child needs a right
        // margin except the last.
        const float left = index == 0 ? margin.left : spacing;
        const float right = index == last ? margin.right : 0;
        size = SetHorizontalChildParameter(size, index, {left, margin.top, right, margin.bottom});
    }
    // There is one gap fewer than there are children, and that is the value of last: three
    // children have two gaps.
    size.width += spacing * static_cast<float>(last);
    return size;
}

Engine::Size BoxLayout::SetVerticalChildrenParameters(Engine::Size size) const
{
    const std::size_t last = layout->GetChildren().size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        // The column mirrors the row: the gap lies above each child after the first, and the side
        // margins go to every child.
        const float top = index == 0 ? margin.top : spacing;
        const float bottom = index == last ? margin.bottom : 0;
        size = SetVerticalChildParameter(size, index, {margin.left, top, margin.right, bottom});
    }
    size.height += spacing * static_cast<float>(last);
    return size;
}

} // namespace Zel::Kovo
