/*
 * Draws a nine-slice picture with a centred title, in a look chosen from the enabled and
 * highlighted states. Visit moves the whole button by GetLift, half the sink up at rest and half
 * down when highlighted, and Draw offsets the picture against that.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/nine_slice.h"

namespace Zel::Engine {
namespace {

constexpr AxisRule kTitleAcross{.lowMargin = 14, .highMargin = 14};
constexpr AxisRule kTitleUp{.lowMargin = 8, .highMargin = 8};
constexpr Color kPressedTint{220, 220, 220};

} // namespace

Button::Button() : _title(create<Label>())
{
    SetTouchEnabled(true);
    _title->SetOverflow(Overflow::Shrink);
    _title->SetAlignment(HorizontalAlignment::Center);
    _title->SetLayoutRule({kTitleAcross, kTitleUp});
    AddChild(_title);
}

void Button::SetImage(const std::string& image)
{
    _image = Texture::Load(image);
    if (_image && GetSize() == Size{}) {
        SetSize(_image->GetSize());
    }
}

// The whole button is drawn lifted, and Draw puts the picture back.
void Button::Visit(DrawList& list, const DrawState& parent)
{
    DrawState lifted = parent;
    // The y axis of the combined transform makes the lift turn and scale with the button.
    lifted.transform.origin += (parent.transform * GetTransform()).yAxis * GetLift();
    Widget::Visit(list, lifted);
}

void Button::Draw(DrawList& list, const DrawState& state)
{
    DrawState look = state;
    Texture* picture = GetFace();
    float lift = GetLift();
    if (!IsEnabled() && _disabledImage) {
        picture = _disabledImage;
    } else if (!IsEnabled()) {
        look.isGrey = true;
    } else if (IsHighlighted() && _pressedImage) {
        picture = _pressedImage;
    } else if (IsHighlighted()) {
        look.tint = look.tint * kPressedTint;
        // With a sink of 6, the title goes from 3 up to 3 down. GetLift is now -3, so lift becomes
        // 3 and the picture lands 6 below its resting place, moving as far as the title.
        lift += _sink;
    }
    DrawNineSlice(list, look, picture, {{0, -lift}, GetSize()});
}

} // namespace Zel::Engine
