#pragma once

#include "data/save/game_saver.h"
#include "engine/core/node.h"

namespace Zel {
class ContainerBuilder;
}

namespace Zel::UI {

// Tells the player that the game is not being saved: from a failed save until one succeeds, a strip slides out from
// under the top bar and the pages move down with it, so that it covers nothing. Either node may be null.
class SaveNotice final : public ISaveHandler {
public:
    SaveNotice(Engine::Node* strip, Engine::Node* content);
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;
    ~SaveNotice() override;

    void OnSave(bool isWritten) override;

private:
    // 0 is out of sight under the top bar, 1 all the way out.
    void Place(float share);

    Engine::WeakRef<Engine::Node> _strip;
    Engine::WeakRef<Engine::Node> _content;
    float _stripTop = 0;
    float _contentTop = 0;
    float _share = 0;
    bool _isShown = false;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the notice of the main scene, which hears the saver.
struct SaveNoticeComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
