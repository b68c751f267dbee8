#pragma once

#include "engine/app/application.h"

namespace Zel::Composition {

class IAppContext;

// The game's hook into the engine: sets the view up, runs the first scene and passes on the background notices.
class LaunchEntry final : public Engine::ILaunchEntry {
public:
    Engine::ViewAttributes GetViewAttributes() const override;
    bool DidFinishLaunching() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;

private:
    std::shared_ptr<IAppContext> _context;
};

} // namespace Zel::Composition
