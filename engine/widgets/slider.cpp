/*
 * Turns the place of a finger into a percent and draws the track, the filled part and the knob
 * from it. The highlight doubles as the mark of a held knob: OnTouchBegan sets it, OnTouchMoved
 * needs it and LetGo clears it. The touch handlers replace those of Widget without calling them,
 * so a slider neither clicks nor passes its touches to a scroll view.
 */
#include "engine/widgets/slider.h"

#include "engine/render/draw_list.h"
#include "engine/widgets/nine_slice.h"

#include <algorithm>
#include <cmath>

namespace Zel::Engine {
namespace {

constexpr float kHeldKnobScale = 1.12f;

float GetHeight(const Texture* picture)
{
    return picture ? picture->GetSize().height : 0;
}

} // namespace

Slider::Slider()
{
    SetTouchEnabled(true);
}

void Slider::SetPercent(int percent)
{
    _percent = std::clamp(percent, 0, 100);
}

void Slider::OnTouchBegan(const Touch& touch)
{
    if (IsEnabledInTree()) {
        SetHighlighted(true);
        // Needs the highlight set just before. The knob jumps to the finger, so a change of
        // percent is reported ahead of the press.
        OnTouchMoved(touch);
        Notify(_onEvent, Event::Pressed);
    }
}

void Slider::OnTouchMoved(const Touch& touch)
{
    if (!IsHighlighted() || !IsEnabledInTree() || GetTravel() <= 0) {
        return;
    }
    // The knob's centre travels, not its edge: with a width of 220 and a knob of 20, a touch at 60
    // gives 50 / 200, or 25 percent.
    const float share = (ToLocal(touch.location).x - GetKnobSize().width / 2) / GetTravel();
    const auto percent = static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * 100));
    if (std::exchange(_percent, percent) != percent) {
        Notify(_onEvent, Event::PercentChanged);
    }
}

void Slider::LetGo(Event event)
{
    // A touch that began while the slider was disabled never set the highlight, and so ends
    // without an event.
    if (IsHighlighted()) {
        SetHighlighted(false);
        Notify(_onEvent, event);
    }
}

void Slider::Draw(DrawList& list, const DrawState& state)
{
    DrawState look = state;
    look.isGrey = look.isGrey || !IsEnabled();
    const Vec2 knob{GetKnobSize().width / 2 + GetTravel() * static_cast<float>(_percent) / 100, GetSize().height / 2};
    const float trackHeight = GetHeight(_track);
    const float fillHeight = GetHeight(_fill);
    // Centres a thinner fill within the track and leaves the same gap at its left end: heights of
    // 20 and 12 give 4.
    const float inset = std::max(0.f, trackHeight - fillHeight) / 2;

    DrawNineSlice(list, look, _track, {{0, knob.y - trackHeight / 2}, {GetSize().width, trackHeight}});
    DrawNineSlice(list, look, _fill, {{inset, knob.y - fillHeight / 2}, {knob.x - inset, fillHeight}});
    if (_knob) {
        const Vec2 size = GetKnobSize().AsVector() * (IsHighlighted() ? kHeldKnobScale : 1);
        list.AddQuad(_knob, look, {knob - size / 2.f, {size.x, size.y}});
    }
}

} // namespace Zel::Engine
