/*
 * On a tap, clears the game through its saver and then asks for the restart; without a widget
 * named "Button" nothing is wired up.
 */
#include "app/debug/restart_button.h"

#include "data/save/game_saver.h"
#include "engine/widgets/widget.h"
#include "scene/containers/game_restarter.h"

namespace Zel::Composition {

void TestRestartButton::OnLoad()
{
    if (auto* button = dynamic_cast<Engine::Widget*>(GetChildByName("Button"))) {
        button->SetClickCallback([this] { Restart(); });
    }
}

void TestRestartButton::Restart()
{
    // Once the container is gone, a tap does nothing.
    if (const auto container = _container.lock()) {
        container->resolve<UI::IGameSaver>()->Clear();
        container->resolve<IGameRestarter>()->Restart(Engine::kBlack);
    }
}

} // namespace Zel::Composition
