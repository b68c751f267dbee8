/*
 * Two layers laid over the scene: one draws chosen nodes again, the other catches touches and
 * turns a tap on a chosen widget into a callback. Both hold weak references, so the scene may drop
 * a node while a layer is up.
 */
#include "flow/tutorial/overlays.h"

#include <algorithm>

namespace Zel::UI {

namespace {

// What the node hands down to its children in the ordinary drawing of the tree.
Engine::DrawState GetStateBelow(const Engine::Node* node)
{
    // Climbs to the root first, then applies each ancestor's state on the way back down, starting
    // from a default state.
    return node ? node->GetDrawState(GetStateBelow(node->GetParent())) : Engine::DrawState{};
}

} // namespace

void HighlightLayer::Visit(Engine::DrawList& list, const Engine::DrawState& parent)
{
    Node::Visit(list, parent);
    for (Engine::Node* node : _nodes) {
        if (node && node->IsRunning() && node->IsVisibleInTree()) {
            // Uses the state of the node's own parent, not this layer's, so the copy lands exactly
            // on the original wherever the layer sits.
            node->Visit(list, GetStateBelow(node->GetParent()));
        }
    }
}

BlockLayer::BlockLayer()
{
    SetName("BlockLayer");
    SetTouchEnabled(true);
    const Engine::AxisRule edgeToEdge{.lowMargin = 0.0f, .highMargin = 0.0f};
    SetLayoutRule({edgeToEdge, edgeToEdge});
}

void BlockLayer::OnTouchBegan(const Engine::Touch& touch)
{
    const auto isHit = [&](const Engine::Widget* widget) { return widget && widget->Contains(touch.location); };
    // Where active widgets overlap, the first in the list wins. With no hit _pressed stays null,
    // and the later events of the touch do nothing.
    if (const auto hit = std::find_if(_activeWidgets.begin(), _activeWidgets.end(), isHit);
        hit != _activeWidgets.end()) {
        _pressed = *hit;
        _pressed->SetHighlighted(true);
    }
}

void BlockLayer::OnTouchMoved(const Engine::Touch& touch)
{
    if (_pressed) {
        _pressed->SetHighlighted(_pressed->Contains(touch.location));
    }
}

void BlockLayer::OnTouchEnded(const Engine::Touch& touch)
{
    // The press is cleared before the action runs. A finger lifted outside the widget gives no
    // tap.
    if (Engine::Widget* widget = ReleasePressed(); widget && widget->Contains(touch.location)) {
        Engine::Notify(_action, widget);
    }
}

Engine::Widget* BlockLayer::ReleasePressed()
{
    Engine::Widget* widget = std::exchange(_pressed, nullptr);
    if (widget) {
        widget->SetHighlighted(false);
    }
    return widget;
}

} // namespace Zel::UI
