#pragma once

#include "model/business/business.h"
#include "model/levels/level_manager.h"
#include "model/parameters/parameter_component.h"

#include <string>
#include <vector>

namespace Zel::Logic {

// What the hero needs before he can play an item.
struct UnlockRequirements {
    std::vector<Parameter> currency;
    std::vector<Business> businesses;
    // 0 when no level is needed.
    int level = 0;

    bool HasRequirements() const;

    // Takes the higher level and adds up the currency; the businesses are left alone.
    void Unite(const UnlockRequirements& other);
    // Lists the business; false when it was listed already.
    bool Unite(const Business& business);

    // Both leave only what the hero still lacks.
    void Satisfy(const LevelManager& levels);
    void Satisfy(const IParameterComponent& parameters);
};

// What an item needs and which business it grants, if any.
struct UnlockInfo {
    UnlockRequirements requirements;
    Business business;
    std::string name;
};

} // namespace Zel::Logic
