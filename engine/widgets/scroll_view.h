#pragma once

#include "engine/widgets/layout.h"

namespace Zel::Engine {

enum class ScrollDirection { Vertical, Horizontal };

// A window on a larger inner container, which follows the finger and the wheel, coasts, and bounces at its ends.
// Contents that are out of view are not drawn.
class ScrollView : public Layout {
public:
    using ScrollCallback = std::function<void()>;

    ScrollView();

    ScrollDirection GetDirection() const { return _direction; }
    void SetDirection(ScrollDirection direction);
    void SetBounceEnabled(bool isEnabled) { _isBounceEnabled = isEnabled; }
    void SetScrollBarEnabled(bool isEnabled) { _hasScrollBar = isEnabled; }
    // Called whenever the inner container has moved.
    void SetScrollCallback(ScrollCallback callback) { _onScroll = std::move(callback); }

    Layout* GetInnerContainer() const { return _inner; }
    void AddContent(Node* child) override { _inner->AddChild(child); }

    // The container is as broad as the view and never shorter. Resizing keeps its top left corner in place.
    Size GetInnerSize() const { return _inner->GetSize(); }
    void SetInnerSize(Size size);
    // Of its bottom left corner: in a vertical view y is 0 when the end shows, and negative before that.
    Vec2 GetInnerPosition() const { return _inner->GetPosition(); }

    // 0 is the top or the left end. A motion under way goes on from there; the other direction's jump does nothing.
    void JumpToPercentVertical(float percent);
    void JumpToPercentHorizontal(float percent);

    bool IsDragging() const { return _isDragging; }
    bool IsRacing() const;

    void OnTouchBegan(const Touch& touch) final;
    void OnTouchMoved(const Touch& touch) final;
    void OnTouchEnded(const Touch& touch) final;
    void OnTouchCancelled(const Touch& touch) final;
    bool OnWheel(float notches) override;

    void Visit(DrawList& list, const DrawState& parent) override;

protected:
    // A touch on the view or on a widget inside it. A press stops the view, a move drags it, a release flings it.
    virtual void HandlePress(const Touch& touch);
    virtual void HandleMove(const Touch& touch);
    virtual void HandleRelease(const Touch& touch);

    // Stops the view so far from its start, or as near as it can.
    void JumpToOffset(float offset);
    bool IsVertical() const { return _direction == ScrollDirection::Vertical; }

    void OnSizeChanged() override;
    void OnExit() override;

private:
    float GetRange() const;
    float GetOvershoot() const;
    void MoveTo(float offset);
    void JumpToPercent(float percent);
    void Wake();
    void Glide(float seconds);
    void Coast(float seconds);
    void SpringBack(float seconds);

    RefPtr<Layout> _inner;
    Size _wantedInnerSize;
    ScrollCallback _onScroll;
    ScrollDirection _direction = ScrollDirection::Vertical;
    float _scrolled = 0;      // how far the view is from its start
    float _velocity = 0;      // in points a second
    float _wheelDistance = 0; // still to go
    float _recentTravel = 0;  // of the finger; it fades with time
    double _lastMoveTime = 0;
    bool _isBounceEnabled = true;
    bool _hasScrollBar = true;
    bool _isHeld = false;
    bool _isDragging = false;
};

} // namespace Zel::Engine
