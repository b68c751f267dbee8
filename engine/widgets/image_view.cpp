/*
 * Shows one picture, stretched, sliced or fitted according to its Fit. SetImage and SetFit settle
 * the widget's size when the fit is Resize; the other fits leave the size alone and take effect in
 * Draw.
 */
#include "engine/widgets/image_view.h"

#include "engine/render/draw_list.h"
#include "engine/widgets/nine_slice.h"

#include <algorithm>

namespace Zel::Engine {
namespace {

// The smaller ratio wins: a 200 by 100 picture in a 100 by 100 room is scaled by 0.5 to 100 by 50
// and starts at (0, 25). Both sides of the picture must be above 0.
Rect FitInside(Size picture, Size room)
{
    const float scale = std::min(room.width / picture.width, room.height / picture.height);
    const Size size{picture.width * scale, picture.height * scale};
    return {(room.AsVector() - size.AsVector()) / 2.f, size};
}

} // namespace

void ImageView::SetImage(const std::string& image)
{
    _image = image;
    _texture = Texture::Load(image);
    // Applies the present fit again, so that under Resize the widget follows the new picture, or
    // shrinks to nothing without one.
    SetFit(_fit);
}

void ImageView::SetFit(Fit fit)
{
    _fit = fit;
    if (_fit == Fit::Resize) {
        SetSize(_texture ? _texture->GetSize() : Size{});
    }
}

// Copies property by property, so a new one must be added here too. Setting the fields directly
// shares the loaded texture and leaves the size to SetSize below, even if it differs from the
// picture's.
ImageView* ImageView::Clone() const
{
    auto* clone = create<ImageView>();
    clone->_image = _image;
    clone->_texture = _texture;
    clone->_fit = _fit;
    clone->SetName(GetName());
    clone->SetClassName(GetClassName());
    clone->SetZOrder(GetZOrder());
    clone->SetAnchor(GetAnchor());
    clone->SetPosition(GetPosition());
    clone->SetSize(GetSize());
    clone->SetScale(GetScale());
    clone->SetRotation(GetRotation());
    clone->SetVisible(IsVisible());
    clone->SetOpacity(GetOpacity());
    clone->SetTint(GetTint());
    clone->SetGrey(IsGrey());
    clone->SetLayoutRule(GetLayoutRule());
    clone->SetLinearParameter(GetLinearParameter());
    return clone;
}

void ImageView::Draw(DrawList& list, const DrawState& state)
{
    const Rect whole{{}, GetSize()};
    if (_fit == Fit::Slice) {
        DrawNineSlice(list, state, _texture, whole);
    } else if (_texture) {
        list.AddQuad(_texture, state, _fit == Fit::Inside ? FitInside(_texture->GetSize(), whole.size) : whole);
    }
}

} // namespace Zel::Engine
