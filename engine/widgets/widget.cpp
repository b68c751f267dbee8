/*
 * Handles presses and clicks, and shares each touch with the nearest scroll view around the
 * widget. OnTouchBegan decides whether the touch may become a click, OnTouchMoved can withdraw
 * that, and OnTouchEnded acts on it. The scroll view is remembered from the beginning of a touch
 * to its end, so the whole touch goes to the same one.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/scroll_view.h"

namespace Zel::Engine {
namespace {

template <class T>
T* FindAncestor(const Node& node)
{
    for (Node* ancestor = node.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (auto* found = dynamic_cast<T*>(ancestor)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

bool Widget::IsEnabledInTree() const
{
    const auto* outer = FindAncestor<Widget>(*this);
    // Asks only the nearest widget outside, which asks the next in turn, so one disabled ancestor
    // is enough.
    return _isEnabled && (!outer || outer->IsEnabledInTree());
}

void Widget::SetLinearParameter(const LinearParameter& parameter)
{
    if (std::exchange(_linearParameter, parameter) != parameter && GetParent()) {
        GetParent()->RequestArrange();
    }
}

bool Widget::AcceptsTouchAt(Vec2 world) const
{
    return _isTouchEnabled && Contains(world);
}

void Widget::OnTouchBegan(const Touch& touch)
{
    _scrollView = FindAncestor<ScrollView>(*this);
    // A finger that stops a racing list did not aim at whatever happened to be passing.
    _mayClick = IsEnabledInTree() && !(_scrollView && _scrollView->IsRacing());
    _isHighlighted = _mayClick;
    // Comes after the check for racing, because an enabled view sets its velocity to 0 when it is
    // pressed.
    if (_scrollView) {
        _scrollView->OnTouchBegan(touch);
    }
}

void Widget::OnTouchMoved(const Touch& touch)
{
    if (ScrollView* view = _scrollView) {
        view->OnTouchMoved(touch);
        // The view has seen this move already, so its answer is up to date. Once lost, the click
        // does not return, even if the finger does.
        _mayClick = _mayClick && !view->IsDragging();
    }
    _isHighlighted = _mayClick && IsEnabledInTree() && Contains(touch.location);
}

void Widget::OnTouchEnded(const Touch& touch)
{
    _isHighlighted = false;
    // The view is forgotten before it is told, and its part of the touch is over before a click
    // can run.
    if (ScrollView* view = std::exchange(_scrollView, {})) {
        view->OnTouchEnded(touch);
    }
    if (std::exchange(_mayClick, false) && IsEnabledInTree() && IsVisibleInTree() && AcceptsTouchAt(touch.location)) {
        KeepUntilFrameEnds();
        OnRelease();
    }
}

void Widget::OnTouchCancelled(const Touch& touch)
{
    _isHighlighted = _mayClick = false;
    if (ScrollView* view = std::exchange(_scrollView, {})) {
        view->OnTouchCancelled(touch);
    }
}

void Widget::OnRelease()
{
    Notify(_onClick);
}

void Widget::OnExit()
{
    // Named with its class to bypass overrides: a held slider that leaves the scene loses its
    // highlight but raises no Cancelled event.
    Widget::OnTouchCancelled({});
}

} // namespace Zel::Engine
