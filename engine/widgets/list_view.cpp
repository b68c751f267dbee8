/*
 * Keeps entries in the inner container of a scroll view and lines them up there. Setters only
 * request an arrangement; Arrange hands every entry its margins and gravity, then sizes the inner
 * container by the measured length. Positions in the list are measured from its start: the top of
 * a column or the left of a row.
 */
#include "engine/widgets/list_view.h"

namespace Zel::Engine {

void ListView::SetItemMargin(float points)
{
    _itemMargin = points;
    RequestArrange();
}

void ListView::SetGravity(Gravity gravity)
{
    _gravity = gravity;
    RequestArrange();
}

int ListView::GetItemCount() const
{
    return static_cast<int>(GetInnerContainer()->GetChildren().size());
}

Widget* ListView::GetItem(int index) const
{
    const bool exists = index >= 0 && index < GetItemCount();
    return exists ? dynamic_cast<Widget*>(GetInnerContainer()->GetChildren()[index].get()) : nullptr;
}

// The order of the entries is their z-order.
void ListView::InsertItem(Widget* item, int index)
{
    if (!item || index < 0 || index > GetItemCount()) {
        return;
    }
    int position = 0;
    // Renumbers the entries to leave a gap for the new one: inserting at 1 among three gives them
    // 0, 2 and 3. The loop walks a copy, so changes to the child list meanwhile cannot disturb it.
    for (Node* other : std::vector(GetInnerContainer()->GetChildren())) {
        other->SetZOrder(position < index ? position : position + 1);
        ++position;
    }
    GetInnerContainer()->AddChild(item, index);
}

void ListView::RemoveItem(int index)
{
    GetInnerContainer()->RemoveChild(GetItem(index));
}

void ListView::AddContent(Node* child)
{
    auto* item = dynamic_cast<Widget*>(child);
    // Entries must be widgets to carry a linear parameter, so a plain node gets a widget of its
    // own size around it. Null goes on to InsertItem, which ignores it.
    if (child && !item) {
        item = create<Widget>();
        item->SetSize(child->GetSize());
        item->AddChild(child);
    }
    AddItem(item);
}

float ListView::GetDistanceFromStart(Vec2 innerPoint) const
{
    return IsVertical() ? GetInnerSize().height - innerPoint.y : innerPoint.x;
}

int ListView::GetFirstVisibleIndex() const
{
    // The view's top left corner, seen from the inner container. In a column 300 high at y = -150,
    // under a view 100 high, it is at 250, which is 50 from the start.
    const float edge = GetDistanceFromStart(Vec2{0, GetSize().height} - GetInnerPosition());
    const auto& items = GetInnerContainer()->GetChildren();
    for (int index = 0; index < GetItemCount(); ++index) {
        if (GetDistanceFromStart(items[index]->GetBounds().Center()) >= edge) {
            return index;
        }
    }
    // With no centre past the edge this is the last entry.
    return GetItemCount() - 1;
}

void ListView::JumpToItem(int index)
{
    if (const Widget* item = GetItem(index)) {
        // Bounds are out of date while an arrangement is pending.
        ArrangePending();
        const Rect bounds = item->GetBounds();
        JumpToOffset(GetDistanceFromStart({bounds.Left(), bounds.Top()}));
    }
}

LinearParameter ListView::GetItemParameter(int index) const
{
    // The first entry has no gap before it: three entries of 50 with a margin of 10 take 170.
    const float gap = index > 0 ? _itemMargin : 0;
    return {IsVertical() ? Margin{.top = gap} : Margin{.left = gap}, _gravity};
}

void ListView::Arrange()
{
    Layout* inner = GetInnerContainer();
    inner->SetLayoutType(IsVertical() ? LayoutType::Vertical : LayoutType::Horizontal);
    for (int index = 0; index < GetItemCount(); ++index) {
        if (Widget* item = GetItem(index)) {
            item->SetLinearParameter(GetItemParameter(index));
        }
    }
    // Measured after the loop, because the margins set there are part of the length.
    const float length = inner->MeasureChildren();
    SetInnerSize({length, length});
}

} // namespace Zel::Engine
