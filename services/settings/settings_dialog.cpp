/*
 * Shows and flips the sound and music settings, and opens the settings dialog. The state lives in
 * SoundManager; the panel holds only pairs of buttons, set from the manager on load and after each
 * switch. Clicks reach it through onLocateClickCallback, which maps a name to a method.
 */
#include "services/settings/settings_dialog.h"

#include "scene/device.h"
#include "scene/dialog/dialog_manager.h"
#include "scene/loading/node_factory.h"
#include "scene/node_lookup.h"
#include "services/links.h"

namespace Zel::UI {

void SettingsPanel::OnLoad()
{
    _soundSwitch = FindSwitch("SoundPanel");
    _musicSwitch = FindSwitch("MusicPanel");
    SetSound(_sounds->IsSoundOn());
    SetMusic(_sounds->IsMusicOn());
}

SettingsPanel::ClickCallback SettingsPanel::onLocateClickCallback(const std::string& name)
{
    // One name serves both directions, since the method flips whatever state the manager holds. An
    // unlisted name yields an empty callback.
    if (name == "SwitchSound") {
        return [this] { SwitchSound(); };
    }
    if (name == "SwitchMusic") {
        return [this] { SwitchMusic(); };
    }
    if (name == "Support") {
        return &OpenSupport;
    }
    if (name == "Policy") {
        return &OpenPolicy;
    }
    return nullptr;
}

void SettingsPanel::SwitchSound()
{
    _sounds->SetSoundOn(!_sounds->IsSoundOn());
    // Reads the state back from the manager, so the buttons show what it holds and not what was
    // asked for.
    SetSound(_sounds->IsSoundOn());
}

void SettingsPanel::SwitchMusic()
{
    _sounds->SetMusicOn(!_sounds->IsMusicOn());
    SetMusic(_sounds->IsMusicOn());
}

void SettingsPanel::OpenSupport()
{
    Links::OpenSupportMail();
}

void SettingsPanel::OpenPolicy()
{
    Links::OpenPrivacyPolicy();
}

SettingsPanel::Switch SettingsPanel::FindSwitch(std::string_view panelName) const
{
    const Engine::Node* panel = Kovo::GetChildByNameRecursive(this, panelName);
    return {Kovo::GetChildByNameRecursive<Engine::Widget>(panel, "OnButton"),
            Kovo::GetChildByNameRecursive<Engine::Widget>(panel, "OffButton")};
}

void SettingsPanel::Switch::Show(bool isOn) const
{
    // With only one button found, neither is touched, so a lone button is not hidden.
    if (on && off) {
        on->SetVisible(isOn);
        off->SetVisible(!isOn);
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

void SettingsDialogLauncher::Activate()
{
    // The launcher is itself a single instance of a container, so owning that container could form
    // a cycle. Once the container is gone, activation does nothing.
    if (const auto container = _container.lock()) {
        auto* dialog = container->resolve<Kovo::INodeFactory>()->CreateAs<Kovo::Dialog>(
            "SettingsDialog/DialogA.csb", Kovo::Device::GetSafeArea().size);
        container->resolve<Kovo::DialogManager>()->Show(dialog);
    }
}

void SettingsDialogComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<SettingsDialogLauncher>().singleInstance();
}

} // namespace Zel::Composition
