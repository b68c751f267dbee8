/*
 * Shows a speaking character with its bubble and sound, and swaps the character's scene when the
 * speaker changes. A line is either set at once or handed to an animation that sets it midway;
 * both ways end in the layer's Set, which passes the speaker to the character node. The node gets
 * the new scene from a factory that looks it up by the character's number. The composers at the
 * end register that table and the other factories such a dialog needs.
 */
#include "dialogs/character/speaking_character.h"

#include "scene/node_lookup.h"
#include "scene/timelines.h"
#include "screens/icons/item_icons.h"
#include "screens/indicators/indicator_factory.h"
#include "support/container.h"

namespace Zel::UI {

CharacterNodeFactory::CharacterNodeFactory(std::vector<std::string> scenes,
                                           std::shared_ptr<Kovo::INodeFactory> nodeFactory)
    : _scenes(std::move(scenes)), _nodeFactory(std::move(nodeFactory))
{
}

Engine::Node* CharacterNodeFactory::Create(Character character) const
{
    const auto index = static_cast<std::size_t>(character);
    // A number beyond the table and an empty path both give null, which callers must expect.
    return index < _scenes.size() && !_scenes[index].empty() ? _nodeFactory->Create(_scenes[index]) : nullptr;
}

void CharacterNode::OnLoad()
{
    _scene = Kovo::GetChildByNameRecursive(this, "Char");
}

void CharacterNode::SetCharacter(Character character)
{
    if (!_scene || character == _character) {
        return;
    }
    if (Engine::Node* scene = _factory->Create(character)) {
        // The parent is reached through the old scene, so the new one has to be added before the
        // old one is removed.
        _scene->GetParent()->AddChild(scene);
        _scene->RemoveFromParent();
        _scene = scene;
        // Changed along with the scene, so that GetCharacter names the speaker who is on screen,
        // not one whose scene could not be made.
        _character = character;
    }
}

void CharacterNotificationLayer::OnLoad()
{
    _speaker = Kovo::GetChildByNameRecursive<CharacterNode>(this, "Char");
    _bubble = Kovo::GetChildByNameRecursive<TextBubble>(this, "Bubble");
}

void CharacterNotificationLayer::Set(const CharacterNotification& line)
{
    if (!line.sound.empty()) {
        _sounds->PlaySuspendable(line.sound);
    }
    if (_speaker) {
        _speaker->SetCharacter(line.character);
    }
    if (_bubble) {
        _bubble->SetText(line.text);
    }
}

void CharacterNotificationLayer::Animate(const CharacterNotification& line)
{
    // A line still waiting for the middle of a longer animation would arrive after this one.
    StopAction(_pendingLine);
    // The speaker changes in Set, so this compares with the last line that was really shown, not
    // with a pending one that was just stopped. Without a speaker node it is false, and "nextchar"
    // plays.
    const bool isSameSpeaker = _speaker && _speaker->GetCharacter() == line.character;
    // The line is captured by value, because the caller's reference may be gone when the animation
    // reaches its middle.
    _pendingLine =
        Kovo::PlayAnimationOverChange(this, isSameSpeaker ? "next" : "nextchar", [this, line] { Set(line); });
}

void SetDialogLine(const Engine::Node* dialog, const CharacterNotification& line)
{
    if (auto* speaker = Kovo::GetChildByNameRecursive<CharacterNotificationLayer>(dialog, "Char")) {
        speaker->Set(line);
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

void CharacterNodeFactoryComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory([](Container& context) {
        // The position of a path is the number of its Character, so a new entry must go where the
        // enumeration has it. The empty first entry leaves the number 0 without a scene.
        std::vector<std::string> scenes = {
            "",
            "Characters/CharTufra.csb",
            "Characters/CharKrul.csb",
            "Characters/CharGox.csb",
            "Characters/CharVotas.csb",
            "Characters/CharMirla.csb",
            "Characters/CharOrvena.csb",
            "Characters/CharZerk.csb",
            "Characters/CharParvo.csb", // Kesta
            "Characters/CharBrola.csb",
        };
        return std::make_shared<UI::CharacterNodeFactory>(std::move(scenes), context.resolve<Kovo::INodeFactory>());
    });
}

void CharacterNotificationDialogComposer::Compose(ContainerBuilder& builder)
{
    ParameterIndicatorFactoryComposer::Compose(builder);
    CharacterNodeFactoryComposer::Compose(builder);
    ItemIconFactoryComposer::Compose(builder, "Notifications/BusinessItem.csb");
}

} // namespace Zel::Composition
