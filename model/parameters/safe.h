#pragma once

#include "model/parameters/parameter_component.h"
#include "model/parameters/player.h"

#include <memory>

namespace Zel::Logic {

// Holds the dollars that events cannot take.
struct Safe {
    double capacity = 0;
};

// What the safe dialog shows.
struct SafeFacade {
    SafeFacade(std::shared_ptr<Player> owner, std::shared_ptr<Safe> ownedSafe)
        : player(std::move(owner)), safe(std::move(ownedSafe))
    {
    }

    std::shared_ptr<Player> player;
    std::shared_ptr<Safe> safe;
};

// The parameters as events see them: a loss of dollars stops at what the safe holds.
class SafeParameterComponentDecorator final : public IParameterComponent {
public:
    SafeParameterComponentDecorator(std::shared_ptr<IParameterComponent> inner, std::shared_ptr<Safe> safe);

    Parameter GetParameter(ParameterType type) const override { return _inner->GetParameter(type); }
    void SetParameter(Parameter parameter) override;
    Parameter GetPercentsBase(ParameterType type) const override { return _inner->GetPercentsBase(type); }

private:
    std::shared_ptr<IParameterComponent> _inner;
    std::shared_ptr<Safe> _safe;
};

} // namespace Zel::Logic
