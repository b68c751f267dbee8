#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/widget.h"

namespace Zel::Engine {

// A nine-slice picture that fills a share of the widget from the left.
class LoadingBar : public Widget {
public:
    void SetImage(const std::string& image) { _image = Texture::Load(image); }

    float GetPercent() const { return _percent; }
    void SetPercent(float percent); // kept within 0 and 100

protected:
    void Draw(DrawList& list, const DrawState& state) override;

private:
    RefPtr<Texture> _image;
    float _percent = 100;
};

} // namespace Zel::Engine
