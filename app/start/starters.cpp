#include "app/start/starters.h"

namespace Zel::Composition {

using Engine::Transition;

namespace {

void GoTo(INodeContext& context, Transition transition)
{
    Engine::Director::Get().ReplaceScene(context.CreateScene(), transition);
}

void GoToGame(IAppContext& app, Engine::Color fadeThrough)
{
    GoTo(*app.CreateGameContext()->CreateMainSceneContext(), Transition::Fade(kSceneChangeSeconds, fadeThrough));
}

} // namespace

void StartSceneStarter::Start()
{
    GoTo(*_app.CreateStartSceneContext(), Transition::CrossFade(kSceneChangeSeconds));
}

void GameStarter::Start()
{
    GoToGame(_app, Engine::kBlack);
}

void GameRestarter::Restart(Engine::Color fadeThrough)
{
    // The lost game has been dropped from the save file, unless that write failed; either way it must not come back.
    AppContext app;
    app.ForgetSavedGame(*_writer);
    GoToGame(app, fadeThrough);
}

} // namespace Zel::Composition
