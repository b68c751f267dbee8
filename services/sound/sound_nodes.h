#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "scene/loading/node_reader.h"
#include "services/sound/sound_manager.h"

namespace Zel::UI {

// An invisible node that plays its sound, in one of the manager's ways, each time it enters the running scene.
template <void (SoundManager::*Play)(const std::string&)>
class PlayOnEnterNode final : public Engine::Node {
public:
    PlayOnEnterNode(std::string sound, std::shared_ptr<SoundManager> manager)
        : _manager(std::move(manager)), _sound(std::move(sound))
    {
    }

private:
    void OnEnter() override { (*_manager.*Play)(_sound); }

    std::shared_ptr<SoundManager> _manager;
    std::string _sound;
};

using SoundNode = PlayOnEnterNode<&SoundManager::Play>;
using MusicNode = PlayOnEnterNode<&SoundManager::PlayMusic>;
using SuspendableSoundNode = PlayOnEnterNode<&SoundManager::PlaySuspendable>;

// A widget that plays a sound when it is clicked, before its callbacks run.
template <class W>
class SoundWidget final : public W {
public:
    SoundWidget(std::string sound, std::shared_ptr<SoundManager> manager)
        : _manager(std::move(manager)), _sound(std::move(sound))
    {
    }

private:
    void OnRelease() override
    {
        _manager->Play(_sound);
        W::OnRelease();
    }

    std::shared_ptr<SoundManager> _manager;
    std::string _sound;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Reads a node whose custom property names its sound.
template <class T>
class BaseSoundNodeReader final : public Engine::NodeReader {
public:
    Engine::Node* CreateNode(const Engine::NodeOptions& options) const override
    {
        return SetProperties(NodeCreator<T, UI::SoundManager>::Create(options.GetCustomProperty()), options);
    }
};

// Reads a button or a check box. It is a silent one without a sound name, or where there is no sound manager.
template <class W>
class BaseSoundWidgetReader final : public Engine::NodeReader {
public:
    Engine::Node* CreateNode(const Engine::NodeOptions& options) const override
    {
        const std::string sound = options.GetCustomProperty();
        W* widget = sound.empty() ? nullptr : NodeCreator<UI::SoundWidget<W>, UI::SoundManager>::Create(sound);
        return SetProperties(widget ? widget : Engine::create<W>(), options);
    }
};

} // namespace Zel::Composition
