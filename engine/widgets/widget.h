#pragma once

#include "engine/core/node.h"

#include <functional>

namespace Zel::Engine {

class ScrollView;

// Where a child stands across a row or a column: Start is the top of a row and the left of a column.
enum class Gravity { Start, Center, End };

// How a linear layout places one child.
struct LinearParameter {
    Margin margin;
    Gravity gravity = Gravity::Start;

    bool operator==(const LinearParameter&) const = default;
};

// A node that can be pressed and clicked. It is deaf to touches until told otherwise.
class Widget : public Node {
public:
    using ClickCallback = std::function<void()>;

    bool IsTouchEnabled() const { return _isTouchEnabled; }
    void SetTouchEnabled(bool isTouchEnabled) { _isTouchEnabled = isTouchEnabled; }

    // A disabled widget, like any widget inside it, still shields what lies beneath from touches but does not answer.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool IsEnabledInTree() const;

    // Whether it looks pressed.
    bool IsHighlighted() const { return _isHighlighted; }
    void SetHighlighted(bool isHighlighted) { _isHighlighted = isHighlighted; }

    void SetClickCallback(ClickCallback callback) { _onClick = std::move(callback); }
    const std::string& GetClickName() const { return _clickName; } // as in the scene file
    void SetClickName(std::string name) { _clickName = std::move(name); }

    const LinearParameter& GetLinearParameter() const { return _linearParameter; }
    void SetLinearParameter(const LinearParameter& parameter);

    // Adds a child where this kind of widget keeps its contents.
    virtual void AddContent(Node* child) { AddChild(child); }

    // A drag that begins on a widget inside a scroll view scrolls that view, and is no click.
    bool AcceptsTouchAt(Vec2 world) const override;
    void OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;

protected:
    // A touch that began on the widget has ended inside it. Runs the click callback.
    virtual void OnRelease();

    void OnExit() override;

private:
    ClickCallback _onClick;
    std::string _clickName;
    LinearParameter _linearParameter;
    WeakRef<ScrollView> _scrollView; // the one that shares the present touch
    bool _isTouchEnabled = false;
    bool _isEnabled = true;
    bool _isHighlighted = false;
    bool _mayClick = false;
};

// Calls a copy, so that the callback may replace itself while it runs.
template <class Callback, class... Arguments>
void Notify(Callback callback, Arguments... arguments)
{
    if (callback) {
        callback(arguments...);
    }
}

} // namespace Zel::Engine
