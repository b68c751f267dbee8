/*
 * Keeps the tree of nodes and carries entering, leaving, layout, updates and drawing through it. A
 * new size passes down at once by the layout rules, while a request to arrange only marks the way
 * up to the root, for ArrangePending to follow down later. Actions and scheduled callbacks run
 * from a shared list of busy nodes, which UpdateBusyState keeps in step. Callbacks may change the
 * tree in the middle of a walk, so walks go over a copy or by index, and check again whether the
 * node still belongs or runs.
 */
#include "engine/core/node.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Zel::Engine {

namespace {

// Arranging may ask for more arranging; what is left after this many rounds waits for the next frame.
constexpr int kMaxArrangeRounds = 4;

// Keeps sides finite, since subtracting one infinity from another would give not a number.
constexpr float kLongestSide = 1e7f;

// Not a number differs even from itself, so two nodes that follow each other's size would never agree on it.
float ToSide(float points)
{
    return std::isnan(points) ? 0 : std::clamp(points, -kLongestSide, kLongestSide);
}

// The running nodes that have actions or scheduled callbacks, so that a frame need not walk the tree.
StableList<Node*>& BusyNodes()
{
    static StableList<Node*> nodes;
    return nodes;
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    // Leaving is not announced here. With the flag down, UpdateBusyState takes the node's bare
    // pointer off the shared list before the node is gone.
    _isRunning = false;
    UpdateBusyState();
    StopAllActions();
    _scheduler.UnscheduleAll();
    // Children go before components, which keep the services that children use.
    while (!_children.empty()) {
        const RefPtr<Node> child = std::move(_children.back());
        _children.pop_back();
        // Someone else may keep the child alive longer than this node, so it must not go on
        // pointing here.
        child->_parent = nullptr;
    }
    _components.clear();
}

template <class Visitor>
void Node::ForEachChild(Visitor visit)
{
    // The copy keeps the children alive and the loop steady while visitors add or remove some. The
    // check of the parent skips those removed meanwhile.
    const auto children = _children;
    for (Node* child : children) {
        if (child->_parent == this) {
            visit(*child);
        }
    }
}

Node* Node::GetChildByName(std::string_view name) const
{
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&](Node* child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

void Node::AddChild(Node* child)
{
    AddChild(child, child ? child->_zOrder : 0);
}

void Node::AddChild(Node* child, int zOrder)
{
    if (!child) {
        return;
    }
    // Holds the child while its old parent lets go of it.
    const RefPtr<Node> kept = child;
    // Without cleanup, its actions and scheduled callbacks survive the move to another parent.
    child->RemoveFromParent(Cleanup::No);
    child->_parent = this;
    child->_zOrder = zOrder;
    InsertByZOrder(child);
    child->ApplyRule();
    // Requests made while the child was detached could not reach these ancestors, so they are
    // passed on now.
    if (child->_needsArranging || child->_subtreeNeedsArranging) {
        child->MarkAncestorsForArranging();
    }
    OnChildrenChanged();
    if (_isRunning) {
        child->Enter();
    }
    // If this node is still waiting for its transition to end, the child gets the call later,
    // together with it.
    if (_hasFinishedEntering) {
        child->FinishEntering();
    }
}

void Node::InsertByZOrder(RefPtr<Node> child)
{
    // Finds the place after all siblings of the same order, so equals stay in the order in which
    // they were added.
    const auto place = std::upper_bound(_children.begin(), _children.end(), child->_zOrder,
                                        [](int zOrder, Node* other) { return zOrder < other->_zOrder; });
    _children.insert(place, std::move(child));
}

void Node::RemoveChild(Node* child, Cleanup cleanup)
{
    if (!child || child->_parent != this) {
        return;
    }
    // The removal may come from the child's own callback, which must be able to run to its end.
    child->KeepUntilFrameEnds();
    // Detached before Exit, so that a callback which removes the child again finds nothing to do.
    child->_parent = nullptr;
    std::erase(_children, child);
    child->Exit();
    if (cleanup == Cleanup::Yes) {
        child->CleanUp();
    }
    OnChildrenChanged();
}

void Node::RemoveAllChildren()
{
    ForEachChild([this](Node& child) { RemoveChild(&child); });
}

void Node::RemoveFromParent(Cleanup cleanup)
{
    if (_parent) {
        _parent->RemoveChild(this, cleanup);
    }
}

void Node::SetZOrder(int zOrder)
{
    if (std::exchange(_zOrder, zOrder) != zOrder && _parent) {
        // Holds the node while it is out of the list. It comes back behind the siblings that
        // already have the new order.
        RefPtr<Node> self = this;
        std::erase(_parent->_children, this);
        _parent->InsertByZOrder(std::move(self));
        _parent->OnChildrenChanged();
    }
}

void Node::AddComponent(Component* component)
{
    _components.emplace_back(component);
}

void Node::SetAnchor(Vec2 anchor)
{
    _anchor = anchor;
    ApplyPositionRule();
}

void Node::SetSize(Size size)
{
    size = {ToSide(size.width), ToSide(size.height)};
    // An unchanged size ends here, which also stops nodes that follow each other's size from
    // calling back and forth without end.
    if (std::exchange(_size, size) == size) {
        return;
    }
    // The position depends on the length wherever a margin is set, so it is worked out again.
    ApplyPositionRule();
    // Goes by index because a child's size callbacks may change this list.
    for (std::size_t index = 0; index < _children.size(); ++index) {
        _children[index]->ApplyRule();
    }
    OnSizeChanged();
    if (_parent) {
        _parent->OnChildSizeChanged(*this);
    }
}

Transform Node::GetTransform() const
{
    Transform transform = Transform::From(_position + _offset, _rotation, _scale);
    // The position says where the anchor goes, so the bottom left corner is moved back from there
    // along the scaled and turned axes. A node of 100 by 50, anchored at its middle and placed at
    // (200, 200), starts at (150, 175).
    transform.origin = transform.Apply({-_anchor.x * _size.width, -_anchor.y * _size.height});
    return transform;
}

Transform Node::GetWorldTransform() const
{
    return _parent ? _parent->GetWorldTransform() * GetTransform() : GetTransform();
}

bool Node::IsVisibleInTree() const
{
    return _isVisible && (!_parent || _parent->IsVisibleInTree());
}

void Node::SetLayoutRule(const LayoutRule& rule)
{
    _rule = rule;
    ApplyRule();
}

void Node::ApplyRule()
{
    if (_parent) {
        const Size room = _parent->_size;
        SetSize({_rule.x.Length(_size.width, room.width), _rule.y.Length(_size.height, room.height)});
        // SetSize returns early when the size is the same, yet a new parent size may still move
        // the node.
        ApplyPositionRule();
    }
}

void Node::ApplyPositionRule()
{
    if (_parent) {
        const Size room = _parent->_size;
        _position = {_rule.x.Position(_position.x, _size.width, _anchor.x, room.width),
                     _rule.y.Position(_position.y, _size.height, _anchor.y, room.height)};
    }
}

void Node::RequestArrange()
{
    _needsArranging = true;
    MarkAncestorsForArranging();
}

void Node::MarkAncestorsForArranging()
{
    for (Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        ancestor->_subtreeNeedsArranging = true;
    }
}

void Node::ArrangePending()
{
    // Each flag is cleared before its work begins, so a request made during that work sets it
    // again and gets another round.
    for (int round = 0; round < kMaxArrangeRounds && (_needsArranging || _subtreeNeedsArranging); ++round) {
        // Children first: a row is arranged by the sizes that they end up with.
        if (std::exchange(_subtreeNeedsArranging, false)) {
            for (std::size_t index = 0; index < _children.size(); ++index) {
                _children[index]->ArrangePending();
            }
        }
        if (std::exchange(_needsArranging, false)) {
            Arrange();
        }
    }
}

void Node::LayOut()
{
    for (std::size_t index = 0; index < _children.size(); ++index) {
        Node& child = *_children[index];
        // Sizes go down before the walk descends, and arranging happens on the way back up, with
        // the children finished first.
        child.ApplyRule();
        child.LayOut();
    }
    _needsArranging = true;
    ArrangePending();
}

void Node::RunAction(Action* action)
{
    if (action) {
        // Cleared so that an action which was stopped once can run again.
        action->_isStopped = false;
        // Added before Start, so that an action stopped from its own Start is found and removed.
        _actions.Add(action);
        action->Start(*this);
        UpdateBusyState();
    }
}

void Node::StopAction(Action* action)
{
    if (action) {
        // The flag reaches an action that is in the middle of a callback, such as a chain, which
        // then skips its other steps. The node may stay on the busy list until its next Update.
        action->_isStopped = true;
        _actions.RemoveIf([action](Action* other) { return other == action; });
    }
}

void Node::StopAllActions()
{
    _actions.ForEach([this](const RefPtr<Action>& action) { StopAction(action); });
}

void Node::Schedule(std::string key, Timing timing, Scheduler::Callback callback)
{
    _scheduler.Schedule(std::move(key), timing, std::move(callback));
    UpdateBusyState();
}

bool Node::HasWork() const
{
    return !_actions.IsEmpty() || !_scheduler.IsEmpty();
}

void Node::UpdateBusyState()
{
    const bool isBusy = _isRunning && HasWork();
    // Only a change touches the shared list, so a node is never on it twice.
    if (std::exchange(_isBusy, isBusy) == isBusy) {
        return;
    }
    if (isBusy) {
        BusyNodes().Add(this);
    } else {
        BusyNodes().RemoveIf([this](Node* node) { return node == this; });
    }
}

void Node::UpdateRunningNodes(float seconds)
{
    // The reference keeps the node alive through its own Update, even if a callback drops the last
    // other one.
    BusyNodes().ForEach([seconds](Node* node) { RefPtr<Node>(node)->Update(seconds); });
}

void Node::Update(float seconds)
{
    _actions.ForEach([&](const RefPtr<Action>& action) {
        // An earlier action may have taken the node out of the scene, and the others must then
        // stand still.
        if (_isRunning && !action->Advance(*this, seconds)) {
            StopAction(action);
        }
    });
    if (_isRunning) {
        _scheduler.Update(seconds);
    }
    // Takes the node off the busy list once its last action or callback is done.
    UpdateBusyState();
}

void Node::Enter()
{
    if (std::exchange(_isRunning, true)) {
        return;
    }
    UpdateBusyState();
    ForEachChild([this](Node& child) {
        // A child that enters may take this node out again. The remaining children then stay out,
        // and OnEnter is not called.
        if (_isRunning) {
            child.Enter();
        }
    });
    if (_isRunning) {
        OnEnter();
    }
}

void Node::FinishEntering()
{
    // Reached both from AddChild and from the parent's walk, so the flag lets the callback run
    // once per entering.
    if (!_isRunning || std::exchange(_hasFinishedEntering, true)) {
        return;
    }
    ForEachChild([](Node& child) { child.FinishEntering(); });
    OnEnterTransitionFinished();
}

void Node::Exit()
{
    if (!std::exchange(_isRunning, false)) {
        return;
    }
    // Reset so that the next entering announces the end of its transition again.
    _hasFinishedEntering = false;
    UpdateBusyState();
    ForEachChild([](Node& child) { child.Exit(); });
    OnExit();
}

void Node::CleanUp()
{
    StopAllActions();
    _scheduler.UnscheduleAll();
    ForEachChild([](Node& child) { child.CleanUp(); });
}

DrawState Node::GetDrawState(const DrawState& parent) const
{
    // Tint and opacity multiply down the tree: a node at opacity 0.5 under an opaque white parent
    // gets alpha 128, and its child at 0.5 gets 64. A grey ancestor makes everything below it
    // grey.
    return {parent.transform * GetTransform(), (parent.tint * _tint).Faded(_opacity), parent.isGrey || _isGrey};
}

void Node::Visit(DrawList& list, const DrawState& parent)
{
    // Leaves out the whole subtree, since children are drawn only from here.
    if (!_isVisible || _opacity <= 0) {
        return;
    }
    const DrawState state = GetDrawState(parent);
    const bool clips = ClipsChildren();
    if (clips) {
        // The clip is an upright box, so a turned node clips to the bounds around it and not to
        // its own edges.
        list.PushClip(state.transform.Bounds({{}, _size}));
    }
    // Children are sorted by order, so those below 0 come first and are drawn behind the node. The
    // same iterator then goes on with the rest, so the list must not change while drawing.
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) {
        (*child)->Visit(list, state);
    }
    Draw(list, state);
    for (; child != _children.end(); ++child) {
        (*child)->Visit(list, state);
    }
    if (clips) {
        list.PopClip();
    }
}

} // namespace Zel::Engine
