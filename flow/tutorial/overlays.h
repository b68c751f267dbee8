#pragma once

#include "engine/widgets/widget.h"

#include <vector>

namespace Zel::UI {

// Draws chosen nodes of the scene a second time, in their own places, so that they shine through what dims the rest.
class HighlightLayer final : public Engine::Node {
public:
    using Nodes = std::vector<Engine::WeakRef<Engine::Node>>;

    explicit HighlightLayer(Nodes nodes = {}) : _nodes(std::move(nodes)) {}

    // A node that is null, or is no longer on show, is passed over.
    void SetHighlightedNodes(Nodes nodes) { _nodes = std::move(nodes); }

    void Visit(Engine::DrawList& list, const Engine::DrawState& parent) override;

private:
    Nodes _nodes;
};

// Covers its parent and takes every touch. An active widget beneath it looks pressed, but the tap goes to the action.
class BlockLayer final : public Engine::Widget {
public:
    using Widgets = std::vector<Engine::WeakRef<Engine::Widget>>;
    using TapAction = std::function<void(Engine::Widget* tapped)>;

    BlockLayer();

    void SetActiveWidgets(Widgets widgets) { _activeWidgets = std::move(widgets); }
    void SetAction(TapAction action) { _action = std::move(action); }

    void OnTouchBegan(const Engine::Touch& touch) override;
    void OnTouchMoved(const Engine::Touch& touch) override;
    void OnTouchEnded(const Engine::Touch& touch) override;
    void OnTouchCancelled(const Engine::Touch&) override { ReleasePressed(); }
    bool OnWheel(float) override { return true; }

private:
    Engine::Widget* ReleasePressed();

    Widgets _activeWidgets;
    TapAction _action;
    Engine::WeakRef<Engine::Widget> _pressed;
};

} // namespace Zel::UI
