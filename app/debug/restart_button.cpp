#include "app/debug/restart_button.h"

#include "engine/widgets/widget.h"

namespace Zel::Composition {

TestRestartButton::TestRestartButton(std::shared_ptr<UI::IGameSaver> gameSaver,
                                     std::shared_ptr<IGameRestarter> restarter)
    : _gameSaver(std::move(gameSaver)), _restarter(std::move(restarter))
{
}

void TestRestartButton::OnLoad()
{
    if (auto* button = dynamic_cast<Engine::Widget*>(GetChildByName("Button"))) {
        button->SetClickCallback([this] { Restart(); });
    }
}

void TestRestartButton::Restart()
{
    _gameSaver->Clear();
    _restarter->Restart(Engine::kBlack);
}

} // namespace Zel::Composition
