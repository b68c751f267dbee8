/*
 * Builds the title scene and starts the game from its button. The context first fills a small
 * container on top of the application's, then Create loads the layer through it and routes
 * completion to the starter. Where the scene's area does not begin at the origin, the layer comes
 * back inside a wrapper as large as the screen.
 */
#include "app/start/start_scene.h"

#include "app/main_scene/state_storage.h"
#include "app/vital_scene.h"
#include "engine/nodes/color_layer.h"
#include "engine/widgets/button.h"
#include "scene/device.h"
#include "scene/layout/cover.h"

namespace Zel::UI {

void StartSceneLayer::OnLoad()
{
    Kovo::ScaleToCover(Kovo::GetChildByNameRecursive(this, "Back"), GetSize());
    if (auto* button = Kovo::GetChildByNameRecursive<Engine::Button>(this, "Button")) {
        button->SetClickCallback([this] { Activate(); });
        if (Kovo::Device::IsIPhoneX()) {
            button->SetOffset(Kovo::Device::GetSafeArea().origin);
        }
    }
}

void StartSceneLayer::Activate()
{
    // The flag is set before the call, so a further click is ignored even while the handler runs.
    // A click without a handler does not use it up.
    if (!_isActivated && _onComplete) {
        _isActivated = true;
        _onComplete();
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Whitens the part of the screen that a smaller safe area leaves above the scene.
Engine::Node* FillScreenAbove(Engine::Node* layer)
{
    // On a screen 1000 high with a layer of 900, the strip starts at 900 and is 100 high.
    const Engine::Size screen = Engine::Director::Get().GetVisibleSize();
    const float height = layer->GetSize().height;
    auto* strip =
        Engine::create<Engine::ColorLayer>(Engine::kWhite, Engine::Size{screen.width, screen.height - height});
    strip->SetPosition({0, height});

    auto* wrapper = Engine::create<Engine::Node>();
    wrapper->SetSize(screen);
    wrapper->AddChild(layer);
    wrapper->AddChild(strip, -1);
    return wrapper;
}

} // namespace

StartSceneContext::StartSceneContext(const std::shared_ptr<Container>& appContainer, std::shared_ptr<IStarter> starter)
    : _starter(std::move(starter))
{
    ContainerBuilder builder;
    NodeFactoryComposer::Compose(builder);
    StateStorageComposer::ComposeForStartScene(builder, *appContainer->resolve<UI::GameLoader>());
    _container = builder.build(appContainer);
}

Engine::Node* StartSceneContext::Create(Engine::Rect rect)
{
    auto* layer = LoadVitalScene<UI::StartSceneLayer>(*_container, "StartScene.csb", rect.size);
    // The handler below holds a bare pointer to this context, so the layer is given a share of it.
    // The context must already be owned by a shared_ptr, or shared_from_this throws.
    layer->AddComponent(Engine::create<ContextKeeper>(shared_from_this()));
    layer->SetCompletionHandler([this] { Start(); });
    return rect.origin == Engine::Vec2{0, 0} ? layer : FillScreenAbove(layer);
}

} // namespace Zel::Composition
