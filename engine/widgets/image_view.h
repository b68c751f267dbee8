#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/widget.h"

namespace Zel::Engine {

// How a picture and its widget come to terms.
enum class Fit {
    Resize, // the widget takes the picture's size
    Stretch,
    Slice,
    Inside, // as large as fits without distortion, in the middle
};

// A picture as a widget.
class ImageView : public Widget {
public:
    const std::string& GetImage() const { return _image; }
    void SetImage(const std::string& image); // a missing picture shows nothing
    void SetFit(Fit fit);

    // The same picture, looks and place, without a parent, children or a click callback.
    ImageView* Clone() const;

protected:
    void Draw(DrawList& list, const DrawState& state) override;

private:
    std::string _image;
    RefPtr<Texture> _texture;
    Fit _fit = Fit::Resize;
};

} // namespace Zel::Engine
