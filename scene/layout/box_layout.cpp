#include "scene/layout/box_layout.h"

#include <algorithm>

namespace Zel::Kovo {

void BoxLayout::DoLayout() const
{
    const Engine::Size content = SetChildrenParameters();
    layout->SetLayoutType(type == Type::Horizontal ? Engine::LayoutType::Horizontal : Engine::LayoutType::Vertical);
    layout->SetSize({std::min(maxSize.width, std::max(minSize.width, content.width + margin.left + margin.right)),
                     std::min(maxSize.height, std::max(minSize.height, content.height + margin.top + margin.bottom))});
    layout->RequestArrange();
}

Engine::Margin BoxLayout::GetChildMargin(bool isFirst, bool isLast) const
{
    if (type == Type::Horizontal) {
        return {isFirst ? margin.left : spacing, margin.top, isLast ? margin.right : 0, margin.bottom};
    }
    return {margin.left, isFirst ? margin.top : spacing, margin.right, isLast ? margin.bottom : 0};
}

Engine::Size BoxLayout::SetChildrenParameters() const
{
    const auto& children = layout->GetChildren();
    Engine::Size content;
    for (Engine::Node* child : children) {
        const bool isFirst = child == children.front();
        if (auto* widget = dynamic_cast<Engine::Widget*>(child)) {
            widget->SetLinearParameter({GetChildMargin(isFirst, child == children.back()), Engine::Gravity::Center});
        }
        const Engine::Size size = child->GetSize();
        const float gap = isFirst ? 0 : spacing;
        content = type == Type::Horizontal
                      ? Engine::Size{content.width + gap + size.width, std::max(content.height, size.height)}
                      : Engine::Size{std::max(content.width, size.width), content.height + gap + size.height};
    }
    return content;
}

} // namespace Zel::Kovo
