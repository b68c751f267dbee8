/*
 * Creates the nodes for skeletons, lists and texts of a scene file. Each reader makes its node,
 * passes it through SetProperties with the file's options, and the list and text readers then
 * adjust the result.
 */
#include "scene/loading/custom_readers.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/widgets/text.h"
#include "scene/lists/list_view_with_offsets.h"
#include "support/text.h"

namespace Zel::Kovo {

Engine::Node* SkeletonAnimationReader::CreateNode(const Engine::NodeOptions& options) const
{
    const auto parts = Reader::Utils::Split(options.GetCustomProperty(), ';');
    // The atlas defaults to the skeleton's name: "hero" loads hero.json and hero.atlas, while
    // "hero;common;run" loads hero.json with common.atlas and loops "run".
    const std::string& atlas = parts[parts.size() > 1 ? 1 : 0];
    auto* skeleton = Engine::create<Engine::SkeletonAnimation>(parts[0] + ".json", atlas + ".atlas", kScale);
    skeleton->SetAnimation(0, parts.size() > 2 ? parts[2] : "animation", true);
    return SetProperties(skeleton, options);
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
        // Taken before the line height changes, since the new spacing must make up the difference.
        // With height 30, spacing 2, ascent 0.7 and font size 20, the pitch is 32, the height
        // becomes 14 and the spacing 18.
        const float pitch = label.GetLineHeight() + label.GetLineSpacing();
        const float lineHeight = font->GetAscent() * label.GetFontSize();
        label.SetLineHeight(lineHeight);
        label.SetLineSpacing(pitch - lineHeight);
    }
    return text;
}

} // namespace Zel::Kovo
