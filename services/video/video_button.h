#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "scene/loading/loadable.h"
#include "scene/loading/node_reader.h"
#include "services/video/video_item_performer.h"

namespace Zel::UI {

// Offers a video for a named reward. It is grey and deaf while no video is available.
class VideoButton final : public Engine::Widget, public Kovo::Loadable, private IVideoHandler {
public:
    VideoButton(std::string itemName, std::shared_ptr<IVideo> video, std::shared_ptr<IVideoItemPerformer> performer);

    void SetItemName(std::string itemName) { _itemName = std::move(itemName); }
    void Activate();

    void OnLoad() override;

private:
    void OnChanged() override;

    std::string _itemName;
    VideoRegistration _video;
    std::shared_ptr<IVideoItemPerformer> _performer;
    Engine::RefPtr<Engine::Button> _button;
    Engine::RefPtr<Engine::Label> _title;
    Engine::RefPtr<Engine::Node> _icon;
    Engine::Outline _outline;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Reads a video button, whose custom property names its reward.
class VideoButtonReader final : public Engine::NodeReader {
public:
    Engine::Node* CreateNode(const Engine::NodeOptions& options) const override;
};

} // namespace Zel::Composition
