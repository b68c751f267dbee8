/*
 * Lines up children in a row or a column and draws a fill and a background behind them. Changes of
 * size, children or type request an arrangement, and Arrange then walks the children in order,
 * adding up the room each one takes. In the absolute type no child is moved.
 */
#include "engine/widgets/layout.h"

#include "engine/render/draw_list.h"
#include "engine/widgets/nine_slice.h"

namespace Zel::Engine {
namespace {

// A child that is not a widget is lined up with the default margins and gravity.
LinearParameter GetParameter(const Node* child)
{
    const auto* widget = dynamic_cast<const Widget*>(child);
    return widget ? widget->GetLinearParameter() : LinearParameter{};
}

// The room that a child takes along a row or a column.
float Measure(const Node* child, LayoutType type)
{
    const Margin margin = GetParameter(child).margin;
    return type == LayoutType::Horizontal ? margin.left + child->GetSize().width + margin.right
                                          : margin.top + child->GetSize().height + margin.bottom;
}

// The distance from the starting edge, for a child that leaves `spare` room across its row or column.
float PlaceAcross(Gravity gravity, float spare, float startMargin, float endMargin)
{
    switch (gravity) {
    case Gravity::Start: return startMargin;
    // Centres the child between its margins, not between the edges. With 40 to spare and margins
    // of 10 and 0 it starts at 25 and leaves 15 at the end: 15 clear of each margin.
    case Gravity::Center: return (spare + startMargin - endMargin) / 2;
    case Gravity::End: return spare - endMargin;
    }
    return 0;
}

} // namespace

void Layout::SetLayoutType(LayoutType type)
{
    _type = type;
    RequestLiningUp();
}

void Layout::RequestLiningUp()
{
    if (_type != LayoutType::Absolute) {
        RequestArrange();
    }
}

// Only the horizontal type measures widths; the absolute type adds up heights, as a column does.
float Layout::MeasureChildren() const
{
    float length = 0;
    for (const Node* child : GetChildren()) {
        length += Measure(child, _type);
    }
    return length;
}

void Layout::Arrange()
{
    if (_type == LayoutType::Absolute) {
        return;
    }
    float used = 0;
    for (Node* child : GetChildren()) {
        const auto [margin, gravity] = GetParameter(child);
        const Vec2 size = child->GetSize().AsVector();
        const Vec2 spare = GetSize().AsVector() - size;
        const Vec2 fromTopLeft =
            _type == LayoutType::Horizontal
                ? Vec2{used + margin.left, PlaceAcross(gravity, spare.y, margin.top, margin.bottom)}
                : Vec2{PlaceAcross(gravity, spare.x, margin.left, margin.right), used + margin.top};
        // Offsets count down from the top while y runs up, and the position is that of the anchor.
        // A child 20 high, 30 below the top of a layout 100 high, has 80 to spare; with its anchor
        // at 0.5 it gets y = 80 - 30 + 10 = 60.
        child->SetPosition(Vec2{fromTopLeft.x, spare.y - fromTopLeft.y} + size * child->GetAnchor());
        used += Measure(child, _type);
    }
}

void Layout::Draw(DrawList& list, const DrawState& state)
{
    const Rect place{{}, GetSize()};
    if (_fill.a > 0) {
        list.AddQuad(nullptr, state, place, {}, _fill);
    }
    DrawNineSlice(list, state, _background, place);
}

} // namespace Zel::Engine
