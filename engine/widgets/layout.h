#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/widget.h"

namespace Zel::Engine {

// Whether children stand where they were put, in a row from the left, or in a column from the top.
enum class LayoutType { Absolute, Horizontal, Vertical };

// A panel: a fill colour, a nine-slice background and children that it may clip and line up.
class Layout : public Widget {
public:
    void SetFill(Color color) { _fill = color; }
    void SetBackground(const std::string& image) { _background = Texture::Load(image); }
    void SetClipping(bool isClipping) { _isClipping = isClipping; }
    bool ClipsChildren() const override { return _isClipping; }

    // A row or a column follows the linear parameters of its children; hidden children keep their room.
    void SetLayoutType(LayoutType type);

    // How long the row or the column is, margins included.
    float MeasureChildren() const;

protected:
    void OnSizeChanged() override { RequestLiningUp(); }
    void OnChildrenChanged() override { RequestLiningUp(); }
    void OnChildSizeChanged(Node&) override { RequestLiningUp(); }
    void Arrange() override;
    void Draw(DrawList& list, const DrawState& state) override;

private:
    void RequestLiningUp();

    Color _fill{0, 0, 0, 0};
    RefPtr<Texture> _background;
    LayoutType _type = LayoutType::Absolute;
    bool _isClipping = false;
};

} // namespace Zel::Engine
