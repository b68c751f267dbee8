#pragma once

#include "engine/render/texture.h"
#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace Zel::Engine {

// A nine-slice picture to press, with a title that shrinks to fit it. The title and the children sink with it.
class Button : public Widget {
public:
    Button();

    // A button that has no size yet takes the picture's.
    void SetImage(const std::string& image);
    // Without these the ordinary picture sinks and darkens, or turns grey.
    void SetPressedImage(const std::string& image) { _pressedImage = Texture::Load(image); }
    void SetDisabledImage(const std::string& image) { _disabledImage = Texture::Load(image); }

    // The height of the picture's drop edge. What is centred on the button is drawn centred on the face above it.
    void SetSink(float points) { _sink = points; }

    const std::string& GetTitle() const { return _title->GetText(); }
    void SetTitle(std::string_view title) { _title->SetText(title); }
    Label* GetTitleLabel() const { return _title; }

    void Visit(DrawList& list, const DrawState& parent) override;

protected:
    virtual Texture* GetFace() const { return _image; }
    void Draw(DrawList& list, const DrawState& state) override;

private:
    float GetLift() const { return IsHighlighted() ? -_sink / 2 : _sink / 2; }

    RefPtr<Texture> _image;
    RefPtr<Texture> _pressedImage;
    RefPtr<Texture> _disabledImage;
    RefPtr<Label> _title;
    float _sink = 6;
};

} // namespace Zel::Engine
