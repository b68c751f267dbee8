#pragma once

#include "engine/core/actions.h"
#include "engine/widgets/text.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// An amount of money that counts its way to a new value.
class CurrencyLabel final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    void Set(double amount);
    // Returns the seconds it takes.
    float Animate(double amount);

private:
    void StopCounting();
    void Show(double amount);
    // Null when there is less than one coin to count.
    Engine::TimedAction* AnimateLabel(double amount);

    Engine::RefPtr<Engine::Text> _label;
    double _shown = 0;
};

} // namespace Zel::UI
