#pragma once

#include "data/save/game_saver.h"
#include "engine/core/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Zel {
class ContainerBuilder;
}

namespace Zel::UI {

// Tells the player what became of the save, in strips that slide out from under the top bar while the pages move down
// with them, so that they cover nothing. One shows from a failed save until one succeeds: the game is not being saved.
// The other, below it, shows once a save file that could not be read whole has been moved aside, and stays until the
// player closes it: where that file is kept, and what the game went on from. Any node may be null.
class SaveNotice final : public ISaveHandler {
public:
    struct Nodes {
        Engine::Node* failedStrip = nullptr;
        Engine::Node* keptStrip = nullptr;
        Engine::Node* content = nullptr;
    };

    explicit SaveNotice(const Nodes& nodes);
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;
    ~SaveNotice() override;

    void OnSave(bool isWritten) override;
    void OnSetAside(const KeptSave& kept) override;

private:
    struct Strip {
        Engine::WeakRef<Engine::Node> node;
        // 0 is out of sight, 1 all the way out.
        float share = 0;
        bool isShown = false;
    };

    void Slide(Strip& strip, bool isShown);
    void Place();
    void FitKeptStrip();

    Strip _failed;
    Strip _kept;
    Engine::WeakRef<Engine::Button> _close;
    Engine::WeakRef<Engine::Text> _keptText;
    float _keptHeight = 0;
    float _keptTextTop = 0;
    Engine::WeakRef<Engine::Node> _content;
    float _stripTop = 0;
    float _contentTop = 0;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the notice of the main scene, which hears the saver.
struct SaveNoticeComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
