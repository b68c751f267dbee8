/*
 * Offers a video for an item and follows whether one is available. OnLoad finds the parts, keeps
 * the title's outline and calls OnChanged for the first look; later changes arrive through the
 * registration made in the constructor. A missing part is skipped.
 */
#include "services/video/video_button.h"

#include "scene/node_lookup.h"

#include <cmath>

namespace Zel::UI {

namespace {

// A title of two lines must fit the button's face.
constexpr float kLineSpacingDivisor = 3;

Engine::Color ToGrey(Engine::Color color)
{
    // The weights add up to 1, so the result fits a byte: white stays 255, and pure red gives
    // 0.2126 * 255, rounded to 54.
    const auto luminance =
        static_cast<std::uint8_t>(std::lround(0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b));
    return {luminance, luminance, luminance, color.a};
}

} // namespace

VideoButton::VideoButton(std::string itemName, std::shared_ptr<IVideo> video,
                         std::shared_ptr<IVideoItemPerformer> performer)
    : _itemName(std::move(itemName)), _video(std::move(video), this), _performer(std::move(performer))
{
}

void VideoButton::Activate()
{
    if (!_itemName.empty()) {
        _performer->Perform(_itemName, {});
    }
}

void VideoButton::OnLoad()
{
    _button = Kovo::GetChildByNameRecursive<Engine::Button>(this, "Button");
    _icon = Kovo::GetChildByNameRecursive(this, "Icon");
    if (_button) {
        _button->SetClickCallback([this] { Activate(); });
    }
    if (const auto* title = Kovo::GetChildByNameRecursive<Engine::Text>(this, "TitleLabel")) {
        _title = title->GetLabel();
        // Divides the present spacing, so a second pass over the same title would shrink it again:
        // 9 becomes 3, then 1.
        _title->SetLineSpacing(_title->GetLineSpacing() / kLineSpacingDivisor);
        // Must be kept before OnChanged can turn it grey, or the colour could not be restored.
        _outline = _title->GetOutline();
    }
    OnChanged();
}

void VideoButton::OnChanged()
{
    // Before OnLoad the parts are empty, so an early notice changes nothing.
    const bool isAvailable = _video->IsAvailable();
    if (_title) {
        _title->SetOutline({isAvailable ? _outline.color : ToGrey(_outline.color), _outline.width});
    }
    if (_icon) {
        _icon->SetGrey(!isAvailable);
    }
    if (_button) {
        _button->SetTouchEnabled(isAvailable);
        _button->SetEnabled(isAvailable);
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

Engine::Node* VideoButtonReader::CreateNode(const Engine::NodeOptions& options) const
{
    using Creator = NodeCreator<UI::VideoButton, UI::IVideo, UI::IVideoItemPerformer>;
    return SetProperties(Creator::Create(options.GetCustomProperty()), options);
}

} // namespace Zel::Composition
