#pragma once

#include "engine/core/node.h"
#include "engine/core/scheduler.h"

namespace Zel::Engine {

// The root of what is on screen, as large as the visible area.
class Scene : public Node {
public:
    Scene();
};

// How one scene gives way to the next.
struct Transition {
    static Transition CrossFade(float seconds);
    static Transition Fade(float seconds, Color through = kBlack);
};

// Runs the scenes, frame by frame.
class Director {
public:
    static Director& Get();

    Size GetVisibleSize() const;
    float GetContentScale() const;
    Scheduler& GetScheduler();

    Scene* GetRunningScene() const;
    void RunScene(Scene* scene);
    void ReplaceScene(Scene* scene, Transition transition);
};

} // namespace Zel::Engine
