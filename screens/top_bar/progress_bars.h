#pragma once

#include "engine/core/actions.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "model/parameters/player.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// A stat. A gain shows first on the back bar and a loss first on the front one; then the other catches up.
class ParameterProgressBar final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    // A stat at zero also raises the alert, which a bare percent leaves as it is.
    void Set(Logic::LimitedValue stat);
    void Set(float percent);
    // These return the seconds they take.
    float Animate(Logic::LimitedValue stat);
    float Animate(float percent);

private:
    void SetAlert(bool isAlert);

    Engine::RefPtr<Engine::LoadingBar> _bar;
    Engine::RefPtr<Engine::LoadingBar> _backBar;
    bool _isAlert = false;
};

// The level, and how much of the way to the next one is done. Levels count from 0 and are shown from 1.
class ExperienceProgressBar final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    void Set(double fraction, int level);
    // Returns the seconds it takes. On a new level the bar fills up first, and starts again from empty.
    float Animate(double fraction, int level);

private:
    float GetPercentage() const;
    void SetPercentage(float fraction);
    void SetLevel(int level);
    Engine::TimedAction* AnimatePercentage(float from, float to);

    Engine::RefPtr<Engine::Text> _label;
    Engine::RefPtr<Engine::Node> _bar;
    int _level = 0;
};

} // namespace Zel::UI
