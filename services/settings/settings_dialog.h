#pragma once

#include "engine/widgets/widget.h"
#include "scene/loading/loadable.h"
#include "screens/control_node.h"
#include "services/sound/sound_manager.h"
#include "support/container.h"

namespace Zel::UI {

// The switches of sound and music, and the links to support and to the privacy policy.
class SettingsPanel final : public Engine::Node, public Kovo::Loadable, public Engine::IClickCallbackProvider {
public:
    explicit SettingsPanel(std::shared_ptr<SoundManager> sounds) : _sounds(std::move(sounds)) {}

    void OnLoad() override;
    ClickCallback onLocateClickCallback(const std::string& name) override;

    void SwitchSound();
    void SwitchMusic();
    // These two only show a state.
    void SetSound(bool isOn) { _soundSwitch.Show(isOn); }
    void SetMusic(bool isOn) { _musicSwitch.Show(isOn); }

    static void OpenSupport();
    static void OpenPolicy();

private:
    // Two buttons in one place, of which the one for the present state is shown.
    struct Switch {
        void Show(bool isOn) const;

        Engine::RefPtr<Engine::Widget> on;
        Engine::RefPtr<Engine::Widget> off;
    };

    Switch FindSwitch(std::string_view panelName) const;

    Switch _soundSwitch;
    Switch _musicSwitch;
    std::shared_ptr<SoundManager> _sounds;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Opens the settings.
class SettingsDialogLauncher final : public UI::IControl {
public:
    explicit SettingsDialogLauncher(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    void Activate() override;

private:
    std::weak_ptr<Container> _container;
};

// Registers what the settings button of the main scene needs.
struct SettingsDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
