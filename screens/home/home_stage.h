#pragma once

#include "flow/stages/game_stage.h"
#include "screens/home/home_layer.h"
#include "screens/sections/sections_navigator.h"

namespace Zel::UI {

// Takes the player home to see a new room or a new gadget.
class HomeGameStage final : public GameStage {
public:
    HomeGameStage(std::shared_ptr<ISectionsNavigator> navigator, std::shared_ptr<IHomeLayerDelegate> delegate,
                  HomeLayer* layer);

    void Perform() override;
    bool IsDone() const override { return _isDone; }

private:
    void Done();

    std::shared_ptr<IHomeLayerDelegate> _delegate;
    std::shared_ptr<ISectionsNavigator> _navigator;
    Engine::WeakRef<HomeLayer> _layer;
    HomeType _seenHome;
    int _seenGadgetsLevel;
    bool _isDone = false;
};

} // namespace Zel::UI
