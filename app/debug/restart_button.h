#pragma once

#include "data/save/game_saver.h"
#include "scene/containers/game_restarter.h"
#include "scene/loading/loadable.h"

namespace Zel::Composition {

// A developer's aid: put into any scene of a running game, its child "Button" starts that game anew.
class TestRestartButton final : public Engine::Node, public Kovo::Loadable {
public:
    TestRestartButton(std::shared_ptr<UI::IGameSaver> gameSaver, std::shared_ptr<IGameRestarter> restarter);

    void OnLoad() override;

private:
    void Restart();

    std::shared_ptr<UI::IGameSaver> _gameSaver;
    std::shared_ptr<IGameRestarter> _restarter;
};

} // namespace Zel::Composition
