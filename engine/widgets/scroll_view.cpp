/*
 * Moves an inner container behind a clipped window and draws a bar that shows how far it has gone.
 * Every motion ends in MoveTo, which limits the offset, places the container and tells the
 * callback. Touches move the view directly while it is held; after that Glide runs each frame and
 * picks one motion: the wheel first, then coasting, then the spring back from an overshoot. Glide
 * unschedules itself once nothing is left to do or a finger holds the view, so whatever starts a
 * motion has to call Wake.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Zel::Engine {
namespace {

constexpr const char* kGlideKey = "glide";

// Points.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 120;
constexpr float kMaxOvershoot = 180;
constexpr float kRestDistance = 0.5f;
constexpr float kScrollBarWidth = 6;
// Badges and outlines reach this far beyond the entry that they belong to.
constexpr float kOverhang = 48;

// Points a second.
constexpr float kRestSpeed = 12;
constexpr float kRacingSpeed = 400;
constexpr float kMaxSpeed = 6000;

// The seconds in which each of these fades to 1/e.
constexpr float kFingerMemory = 0.05f;
constexpr float kCoastTime = 0.35f;
constexpr float kBrakeTime = 0.03f;
constexpr float kSpringTime = 0.08f;
constexpr float kWheelTime = 0.05f;

constexpr float kOvershootResistance = 0.5f;
constexpr Color kScrollBarColor{128, 128, 128, 140};

float Fade(double seconds, float time)
{
    return std::exp(-static_cast<float>(seconds) / time);
}

// Draws only the children that are in view, and tells the view when they change.
class InnerContainer final : public Layout {
public:
    void Visit(DrawList& list, const DrawState& parent) override
    {
        const DrawState state = GetDrawState(parent);
        const Rect clip = list.GetClip();
        // Grown on all four sides: a clip from 0 to 300 lets through whatever touches -48 to 348.
        const Rect view{clip.origin - kOverhang, {clip.size.width + 2 * kOverhang, clip.size.height + 2 * kOverhang}};
        for (Node* child : GetChildren()) {
            const Rect bounds = state.transform.Bounds(child->GetBounds());
            // A child without a size has no area to test, yet may have something to draw, so it is
            // visited anyway.
            if (bounds.IsEmpty() || !bounds.Intersection(view).IsEmpty()) {
                child->Visit(list, state);
            }
        }
    }

private:
    void OnChildrenChanged() override { RequestBoth(); }
    void OnChildSizeChanged(Node&) override { RequestBoth(); }

    void RequestBoth()
    {
        RequestArrange();
        if (GetParent()) {
            GetParent()->RequestArrange();
        }
    }
};

} // namespace

ScrollView::ScrollView() : _inner(create<InnerContainer>())
{
    SetTouchEnabled(true);
    SetClipping(true);
    AddChild(_inner);
}

void ScrollView::SetDirection(ScrollDirection direction)
{
    _direction = direction;
    // The direction decides which side of the container follows the view, so the wanted size has
    // to be applied afresh.
    SetInnerSize(_wantedInnerSize);
    RequestArrange();
}

void ScrollView::SetInnerSize(Size size)
{
    // Kept as it was asked for, because the container may be made larger to fill the view. A later
    // resize starts again from this size, not from the enlarged one.
    _wantedInnerSize = size;
    const Size view = GetSize();
    // With a view of 300 by 400 and a wanted size of 500 by 1000, a vertical container becomes 300
    // by 1000 and a horizontal one 500 by 400.
    _inner->SetSize(IsVertical() ? Size{view.width, std::max(view.height, size.height)}
                                 : Size{std::max(view.width, size.width), view.height});
    _inner->ArrangePending();
    // The new size has changed the range. A held view may keep its overshoot, but a free one is
    // put back within its ends at once.
    MoveTo(_isHeld ? _scrolled : std::clamp(_scrolled, 0.f, GetRange()));
}

void ScrollView::OnSizeChanged()
{
    SetInnerSize(_wantedInnerSize);
}

float ScrollView::GetRange() const
{
    return IsVertical() ? GetInnerSize().height - GetSize().height : GetInnerSize().width - GetSize().width;
}

float ScrollView::GetOvershoot() const
{
    // Negative before the start, positive past the end, and exactly 0 in between.
    return _scrolled - std::clamp(_scrolled, 0.f, GetRange());
}

void ScrollView::MoveTo(float offset)
{
    const float slack = _isBounceEnabled ? kMaxOvershoot : 0;
    _scrolled = std::clamp(offset, -slack, GetRange() + slack);
    // The vertical offset counts down from the top while y counts up from the bottom. With a range
    // of 600, offset 0 puts the container at -600 and offset 600 puts it at 0.
    const Vec2 position = IsVertical() ? Vec2{0, _scrolled - GetRange()} : Vec2{-_scrolled, 0};
    if (position != GetInnerPosition()) {
        _inner->SetPosition(position);
        Notify(_onScroll);
    }
}

void ScrollView::JumpToOffset(float offset)
{
    _velocity = _wheelDistance = 0;
    MoveTo(std::clamp(offset, 0.f, GetRange()));
}

void ScrollView::JumpToPercent(float percent)
{
    // A negative percent, or one that is not a number, fails the comparison and leads to the
    // start. With a range of 600, 25 leads to 150.
    MoveTo(percent > 0 ? GetRange() * std::min(percent / 100, 1.f) : 0);
}

void ScrollView::JumpToPercentVertical(float percent)
{
    if (IsVertical()) {
        JumpToPercent(percent);
    }
}

void ScrollView::JumpToPercentHorizontal(float percent)
{
    if (!IsVertical()) {
        JumpToPercent(percent);
    }
}

bool ScrollView::IsRacing() const
{
    return std::abs(_velocity) > kRacingSpeed;
}

void ScrollView::OnTouchBegan(const Touch& touch)
{
    _isHeld = IsEnabledInTree();
    if (_isHeld) {
        HandlePress(touch);
    }
}

void ScrollView::OnTouchMoved(const Touch& touch)
{
    if (_isHeld) {
        HandleMove(touch);
    }
}

void ScrollView::OnTouchEnded(const Touch& touch)
{
    if (_isHeld) {
        HandleRelease(touch);
    }
    // The release has to set the velocity first; this then ends the hold and wakes the glide that
    // uses it.
    OnTouchCancelled(touch);
}

void ScrollView::OnTouchCancelled(const Touch&)
{
    _isHeld = _isDragging = false;
    Wake();
}

void ScrollView::OnExit()
{
    Layout::OnExit();
    _isHeld = _isDragging = false;
    _velocity = _wheelDistance = 0;
}

void ScrollView::HandlePress(const Touch& touch)
{
    _velocity = _wheelDistance = _recentTravel = 0;
    _lastMoveTime = touch.time;
}

void ScrollView::HandleMove(const Touch& touch)
{
    const Vec2 fromStart = touch.location - touch.start;
    _isDragging = _isDragging || std::hypot(fromStart.x, fromStart.y) >= kDragThreshold;
    if (!_isDragging) {
        return;
    }
    const Vec2 step = ToLocal(touch.location) - ToLocal(touch.previous);
    const float travel = IsVertical() ? step.y : -step.x;
    // A running sum in which older steps count for less. The time of the last move is replaced in
    // the same step, so each interval is counted once.
    _recentTravel = _recentTravel * Fade(touch.time - std::exchange(_lastMoveTime, touch.time), kFingerMemory) + travel;

    const float overshoot = GetOvershoot();
    const bool pullsFurther = overshoot * travel > 0;
    // Pulling outward gets harder with distance: at an overshoot of 90 the grip is 0.25, so 12
    // points of finger move the view by 3. Pulling back inward has full grip.
    const float grip = pullsFurther ? kOvershootResistance * (1 - std::abs(overshoot) / kMaxOvershoot) : 1;
    MoveTo(_scrolled + travel * grip);
}

void ScrollView::HandleRelease(const Touch& touch)
{
    // At a steady 1000 points a second the faded sum settles near 50, and dividing by the 0.05
    // seconds of memory gives the speed back. A finger that rests for 0.05 seconds before it lifts
    // keeps only about 37% of it.
    const float speed = _recentTravel * Fade(touch.time - _lastMoveTime, kFingerMemory) / kFingerMemory;
    // A view let go beyond an end gets no velocity, which leaves it to SpringBack.
    _velocity = GetOvershoot() == 0 ? std::clamp(speed, -kMaxSpeed, kMaxSpeed) : 0;
}

bool ScrollView::OnWheel(float notches)
{
    if (!IsEnabledInTree() || _isHeld) {
        return false;
    }
    _velocity = 0;
    // Notches add up while an earlier wheel motion still runs: two quick ones leave up to 240
    // points to go. Positive notches lead towards the start.
    _wheelDistance -= notches * kWheelStep;
    Wake();
    return true;
}

void ScrollView::Wake()
{
    Schedule(kGlideKey, Timing::EveryFrame(), [this](float seconds) { Glide(seconds); });
}

void ScrollView::Glide(float seconds)
{
    if (_isHeld || (_velocity == 0 && _wheelDistance == 0 && GetOvershoot() == 0)) {
        Unschedule(kGlideKey);
    } else if (_wheelDistance != 0) {
        // A frame of 1/60 second covers about 28% of what is left. The last half point goes in one
        // step, so that the distance becomes exactly 0 and the glide can end.
        const float step =
            _wheelDistance * (std::abs(_wheelDistance) < kRestDistance ? 1 : 1 - Fade(seconds, kWheelTime));
        _wheelDistance -= step;
        // The wheel stops dead at the ends, and the distance beyond them is used up without
        // effect.
        MoveTo(std::clamp(_scrolled + step, 0.f, GetRange()));
    } else if (_velocity != 0) {
        Coast(seconds);
    } else {
        SpringBack(seconds);
    }
}

void ScrollView::Coast(float seconds)
{
    const float target = _scrolled + _velocity * seconds;
    const bool isBeyondEnd = target < 0 || target > GetRange();
    // Within the range, a velocity of 1000 carries the view about 350 points. Beyond an end it
    // dies away more than ten times as fast.
    _velocity *= Fade(seconds, isBeyondEnd ? kBrakeTime : kCoastTime);
    if (std::abs(_velocity) < kRestSpeed) {
        // Exactly 0, since Glide turns to SpringBack only when no velocity is left.
        _velocity = 0;
    }
    MoveTo(target);
}

void ScrollView::SpringBack(float seconds)
{
    const float left = GetOvershoot() * Fade(seconds, kSpringTime);
    // What is left of the overshoot is added to the nearest end. Under half a point it is dropped,
    // so that GetOvershoot gives 0 and the glide stops.
    MoveTo(std::clamp(_scrolled, 0.f, GetRange()) + (std::abs(left) < kRestDistance ? 0 : left));
}

void ScrollView::Visit(DrawList& list, const DrawState& parent)
{
    Layout::Visit(list, parent);
    // A range of 0 has nothing to show, and would be a divisor below.
    if (!_hasScrollBar || !IsVisible() || GetRange() <= 0) {
        return;
    }
    const Size view = GetSize();
    const float track = IsVertical() ? view.height : view.width;
    // The bar is to the track as the view is to its contents: a track of 400 with a range of 600
    // gives a bar of 160. At offset 300 it starts at 120, halfway along its free 240.
    const float length = track * track / (track + GetRange());
    const float start = (track - length) * std::clamp(_scrolled / GetRange(), 0.f, 1.f);
    const Rect bar = IsVertical()
                         ? Rect{{view.width - kScrollBarWidth, track - start - length}, {kScrollBarWidth, length}}
                         : Rect{{start, 0}, {length, kScrollBarWidth}};
    list.AddQuad(nullptr, GetDrawState(parent), bar, {}, kScrollBarColor);
}

} // namespace Zel::Engine
