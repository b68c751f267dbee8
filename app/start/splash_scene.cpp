/*
 * Shows two splashes one after the other, then runs the starter. Create builds the first layer,
 * whose completion handler puts the second in a new scene and cross-fades to it; the handler of
 * the second calls Start. A layer's timer begins when its enter transition has finished, so the
 * fade takes nothing from the viewing time.
 */
#include "app/start/splash_scene.h"

#include "scene/loading/node_factory.h"

namespace Zel::UI {

void SplashSceneLayer::OnEnterTransitionFinished()
{
    constexpr float kShowSeconds = 2.0f;
    Schedule("Complete", Engine::Timing::Once(kShowSeconds), [this](float) {
        if (_onComplete) {
            _onComplete();
        }
    });
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// The game can do without a splash, so one that cannot be loaded is left blank.
Engine::Node* CreateSplash(const std::string& scene, std::function<void()> onComplete)
{
    // A blank layer runs the same timer, so a scene that fails to load still leads on to the next
    // step.
    auto* layer = Kovo::NodeFactory().CreateAs<UI::SplashSceneLayer>(scene, Engine::Director::Get().GetVisibleSize());
    if (!layer) {
        layer = Engine::create<UI::SplashSceneLayer>();
    }
    layer->SetCompletionHandler(std::move(onComplete));
    return layer;
}

Engine::Node* CreatePexlySplash(std::shared_ptr<IStarter> starter)
{
    return CreateSplash("PexlySplashScene.csb", [starter = std::move(starter)] { starter->Start(); });
}

Engine::Node* CreateKVOSplash(std::shared_ptr<IStarter> starter)
{
    return CreateSplash("KVOSplashScene.csb", [starter = std::move(starter)] {
        auto* scene = Engine::create<Engine::Scene>();
        scene->AddChild(CreatePexlySplash(starter));
        Engine::Director::Get().ReplaceScene(scene, Engine::Transition::CrossFade(kSceneChangeSeconds));
    });
}

} // namespace

Engine::Node* SplashSceneContext::Create(Engine::Rect)
{
    return CreateKVOSplash(_starter);
}

} // namespace Zel::Composition
