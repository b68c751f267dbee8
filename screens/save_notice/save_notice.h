#pragma once

#include "data/save/game_saver.h"
#include "engine/core/node.h"

namespace Zel {
class ContainerBuilder;
}

namespace Zel::UI {

// Tells the player that the game is not being saved: a strip under the top bar shows from a failed save until one
// succeeds, and the pages move down to make room for it, so that it covers nothing. Either node may be null.
class SaveNotice final : public ISaveHandler {
public:
    SaveNotice(Engine::Node* strip, Engine::Node* content);

    void OnSave(bool isWritten) override;

private:
    Engine::WeakRef<Engine::Node> _strip;
    Engine::WeakRef<Engine::Node> _content;
    float _contentTop = 0;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the notice of the main scene, which hears the saver.
struct SaveNoticeComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
