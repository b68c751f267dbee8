#include "scene/loading/custom_readers.h"

#include "engine/widgets/text.h"
#include "scene/lists/list_view_with_offsets.h"
#include "support/text.h"

namespace Zel::Kovo {

Engine::Node* SkeletonAnimationReader::CreateNode(const Engine::NodeOptions& options) const
{
    return SetProperties(Engine::create<Engine::Node>(), options); // @Skeleton
}

Engine::Node* ListViewReader::CreateNode(const Engine::NodeOptions& options) const
{
    constexpr float kTrailingOffset = 40;
    auto* list = SetProperties(Engine::create<ListViewWithOffsets>(), options);
    list->SetScrollBarEnabled(false);
    list->SetOffsets(0, kTrailingOffset);
    return list;
}

Engine::Node* TextReader::CreateNode(const Engine::NodeOptions& options) const
{
    auto* text = SetProperties(Engine::create<Engine::Text>(), options);
    Engine::Label& label = *text->GetLabel();
    if (const Engine::Font* font = label.GetFont()) {
        const float pitch = label.GetLineHeight() + label.GetLineSpacing();
        const float lineHeight = font->GetAscent() * label.GetFontSize();
        label.SetLineHeight(lineHeight);
        label.SetLineSpacing(pitch - lineHeight);
    }
    return text;
}

} // namespace Zel::Kovo
