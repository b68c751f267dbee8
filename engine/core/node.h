#pragma once

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/core/layout_rule.h"
#include "engine/core/ref.h"
#include "engine/core/scheduler.h"
#include "engine/core/stable_list.h"
#include "engine/core/touch.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zel::Engine {

class DrawList;

// What a node hands down to its children when the tree is drawn.
struct DrawState {
    Transform transform; // to world points
    Color tint;          // its alpha is the opacity
    bool isGrey = false;
};

// Something attached to a node to live exactly as long as it does.
class Component : public Ref {};

// Whether a removed node also drops its actions and scheduled callbacks, and those of its descendants.
enum class Cleanup { Yes, No };

// An element of the scene tree. It owns its children, and any callback may add or remove any node while it runs.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    // Identity.
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetTag() const { return _tag; }
    void SetTag(int tag) { _tag = tag; }
    const std::string& GetClassName() const { return _className; } // as in the scene file; empty if made in code
    void SetClassName(std::string name) { _className = std::move(name); }
    const std::string& GetCustomProperty() const { return _customProperty; }
    void SetCustomProperty(std::string text) { _customProperty = std::move(text); }

    // The tree. Children are kept by z-order, then in the order added; those below zero draw behind their parent.
    Node* GetParent() const { return _parent; }
    const std::vector<RefPtr<Node>>& GetChildren() const { return _children; }
    Node* GetChildByName(std::string_view name) const;
    void AddChild(Node* child); // null is ignored
    void AddChild(Node* child, int zOrder);
    void RemoveChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void RemoveAllChildren();
    void RemoveFromParent(Cleanup cleanup = Cleanup::Yes);
    int GetZOrder() const { return _zOrder; }
    void SetZOrder(int zOrder);
    void AddComponent(Component* component);

    // Place. The anchor is a share of the size: the point that lies at the position and that scaling keeps still.
    Vec2 GetPosition() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    Vec2 GetOffset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; } // added to the position; animations use it, layout does not
    Vec2 GetAnchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    Size GetSize() const { return _size; }
    void SetSize(Size size);
    Vec2 GetScale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    float GetRotation() const { return _rotation; }
    void SetRotation(float degreesClockwise) { _rotation = degreesClockwise; }

    Transform GetTransform() const; // to the parent's space
    Transform GetWorldTransform() const;
    Vec2 ToWorld(Vec2 local) const { return GetWorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return GetWorldTransform().Inverse().Apply(world); }
    Rect GetBounds() const { return GetTransform().Bounds({{}, _size}); } // in the parent's space
    Rect GetWorldBounds() const { return GetWorldTransform().Bounds({{}, _size}); }
    bool Contains(Vec2 world) const { return Rect{{}, _size}.Contains(ToLocal(world)); }

    // Looks. All of them reach the children.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible) { _isVisible = isVisible; }
    bool IsVisibleInTree() const;
    float GetOpacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool IsGrey() const { return _isGrey; }
    void SetGrey(bool isGrey) { _isGrey = isGrey; }

    // Layout. A rule holds at once, and again whenever the node gets a parent or either of them changes size.
    const LayoutRule& GetLayoutRule() const { return _rule; }
    void SetLayoutRule(const LayoutRule& rule);
    void RequestArrange(); // has Arrange called before the next drawing
    void ArrangePending(); // the frame's layout phase for this subtree
    void LayOut();         // the whole layout pass over this subtree, now

    // Time. Actions and scheduled callbacks wait while the node is outside the running scene.
    void RunAction(Action* action); // null is ignored
    void StopAction(Action* action);
    void StopAllActions();
    template <class T>
    T* FindAction() const
    {
        return static_cast<T*>(_actions.Find([](Action* action) { return dynamic_cast<T*>(action); }).get());
    }
    void Schedule(std::string key, Timing timing, Scheduler::Callback callback);
    void Unschedule(std::string_view key) { _scheduler.Unschedule(key); }
    static void UpdateRunningNodes(float seconds);

    // Life in the running scene; the director calls these on a scene, and they reach every descendant.
    bool IsRunning() const { return _isRunning; }
    void Enter();
    void FinishEntering();
    void Exit();
    void CleanUp();

    // Drawing.
    virtual void Visit(DrawList& list, const DrawState& parent);
    DrawState GetDrawState(const DrawState& parent) const;
    virtual bool ClipsChildren() const { return false; }

    // Input. A press goes to the topmost visible node that accepts its place, and the rest of that touch follows.
    virtual bool AcceptsTouchAt(Vec2 /*world*/) const { return false; }
    virtual void OnTouchBegan(const Touch&) {}
    virtual void OnTouchMoved(const Touch&) {}
    virtual void OnTouchEnded(const Touch&) {}
    virtual void OnTouchCancelled(const Touch&) {}
    // Offered to the node that would take a press, then to its ancestors, until one answers true. Positive is up.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    virtual void OnEnter() {}
    virtual void OnEnterTransitionFinished() {}
    virtual void OnExit() {}
    virtual void OnSizeChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnChildSizeChanged(Node&) {}

    // Places the children of a node that arranges them itself.
    virtual void Arrange() {}

    // Draws the node itself, in its own space.
    virtual void Draw(DrawList&, const DrawState&) {}

private:
    template <class Visitor>
    void ForEachChild(Visitor visit);
    void InsertByZOrder(RefPtr<Node> child);
    void ApplyRule();
    void ApplyPositionRule();
    void MarkAncestorsForArranging();
    bool HasWork() const;
    void UpdateBusyState();
    void Update(float seconds);

    std::string _name;
    std::string _className;
    std::string _customProperty;
    int _tag = 0;
    int _zOrder = 0;

    Node* _parent = nullptr;
    std::vector<RefPtr<Component>> _components;
    std::vector<RefPtr<Node>> _children;
    StableList<RefPtr<Action>> _actions;
    Scheduler _scheduler;

    Vec2 _position;
    Vec2 _offset;
    Vec2 _anchor;
    Size _size;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _opacity = 1;
    Color _tint;
    LayoutRule _rule;

    bool _isVisible = true;
    bool _isGrey = false;
    bool _isRunning = false;
    bool _hasFinishedEntering = false;
    bool _isBusy = false;
    bool _needsArranging = false;
    bool _subtreeNeedsArranging = false;
};

} // namespace Zel::Engine
