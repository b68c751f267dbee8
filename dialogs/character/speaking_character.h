#pragma once

#include "data/info/character.h"
#include "scene/loading/node_factory.h"
#include "screens/bubbles/text_bubble.h"
#include "services/sound/sound_manager.h"
#include "support/container.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::UI {

// One line of speech. Without a sound it is silent.
struct CharacterNotification {
    Character character = Character::None;
    std::string text;
    std::string sound;
};

// The line of a question or of an event.
template <class Info>
CharacterNotification ToLine(const Info& info)
{
    return {info.character, info.text, info.sound};
}

// Loads the scene that draws a character.
class CharacterNodeFactory {
public:
    // The scenes are indexed by Character.
    CharacterNodeFactory(std::vector<std::string> scenes, std::shared_ptr<Kovo::INodeFactory> nodeFactory);

    // Null for a character without a scene.
    Engine::Node* Create(Character character) const;

private:
    std::vector<std::string> _scenes;
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
};

// The place where the speaker stands. Its scene file puts Krul there, as "Char".
class CharacterNode final : public Engine::Node, public Kovo::Loadable {
public:
    explicit CharacterNode(std::shared_ptr<CharacterNodeFactory> factory) : _factory(std::move(factory)) {}

    void OnLoad() override;

    Character GetCharacter() const { return _character; }
    // For a character without a scene the previous one stays.
    void SetCharacter(Character character);

private:
    std::shared_ptr<CharacterNodeFactory> _factory;
    Engine::RefPtr<Engine::Node> _scene;
    Character _character = Character::Krul;
};

// A character with a speech bubble.
class CharacterNotificationLayer final : public Engine::Node, public Kovo::Loadable {
public:
    explicit CharacterNotificationLayer(std::shared_ptr<SoundManager> sounds) : _sounds(std::move(sounds)) {}

    void OnLoad() override;

    void Set(const CharacterNotification& line);
    // Plays "next", or "nextchar" for another speaker, and changes the line halfway through.
    void Animate(const CharacterNotification& line);

private:
    Engine::RefPtr<CharacterNode> _speaker;
    Engine::RefPtr<TextBubble> _bubble;
    Engine::WeakRef<Engine::Action> _pendingLine;
    std::shared_ptr<SoundManager> _sounds;
};

// Gives the line to the speaking character of a dialog, its "Char". Does nothing without the dialog or the character.
void SetDialogLine(const Engine::Node* dialog, const CharacterNotification& line);

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the scenes of the characters.
struct CharacterNodeFactoryComposer {
    static void Compose(ContainerBuilder& builder);
};

// Registers what a dialog needs to show a speaking character and the result of an event.
struct CharacterNotificationDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
