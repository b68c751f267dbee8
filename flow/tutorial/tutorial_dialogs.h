#pragma once

#include "dialogs/character/speaking_character.h"
#include "flow/tutorial/overlays.h"
#include "flow/tutorial/tutorial_paths.h"
#include "scene/dialog/dialog.h"

namespace Zel::UI {

// One line of the guide, with the nodes that it lights up.
struct TutorialNotificationStep {
    std::string text;
    std::string sound;
    HighlightLayer::Nodes nodes;
};

// All that the guide says in one dialog.
struct TutorialNotification {
    std::vector<TutorialNotificationStep> steps;
};

// Krul speaks, a line for each click of "Next".
class TutorialNotificationDialog final : public Kovo::Dialog {
public:
    explicit TutorialNotificationDialog(std::shared_ptr<TutorialNotification> notification);

    void OnLoad() override;
    ClickCallback onLocateClickCallback(const std::string& name) override;

private:
    using Speak = void (CharacterNotificationLayer::*)(const CharacterNotification&);

    void Set() { ShowStep(&CharacterNotificationLayer::Set); }
    void Next();
    void ShowStep(Speak speak);

    Engine::RefPtr<CharacterNotificationLayer> _character;
    Engine::RefPtr<HighlightLayer> _highlights;
    std::shared_ptr<TutorialNotification> _notification;
    std::size_t _index = 0;
};

// Lights up one control, points at it with its "Arrow" and "Ring", and takes no tap but on it. It closes by itself
// should the control get out of reach.
class TutorialControlDialog final : public Kovo::Dialog {
public:
    TutorialControlDialog(std::shared_ptr<TutorialControlInfo> info, std::shared_ptr<SoundManager> sounds);

    void OnLoad() override;

protected:
    void HideAnimationWillStart(float duration) override;

private:
    void FollowControl();
    bool IsControlInReach() const;
    void SetArrow();
    void Activate();

    std::shared_ptr<SoundManager> _sounds;
    std::shared_ptr<TutorialControlInfo> _info;
    Engine::RefPtr<Engine::Node> _arrow;
    Engine::RefPtr<Engine::Node> _ring;
};

} // namespace Zel::UI
