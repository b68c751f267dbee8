#pragma once

#include "model/business/business_manager.h"
#include "model/levels/level_manager.h"
#include "model/parameters/parameter_component.h"
#include "model/unlock/unlock_info.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// Works out the whole way to a locked item: its own needs and those of the items that grant its missing businesses.
class UnlockManager {
public:
    UnlockManager(std::shared_ptr<IParameterComponent> parameters, std::shared_ptr<IBusinessManager> businesses,
                  std::shared_ptr<LevelManager> levels, std::vector<UnlockInfo> infos);

    const UnlockInfo* Find(const std::string& name) const;
    // The item that grants this business level.
    const UnlockInfo* Find(const Business& business) const;

    // The item's record with only what the hero still lacks; nothing is lacking for an unknown name.
    UnlockInfo GetInfo(const std::string& name) const;

private:
    void Unite(UnlockRequirements& target, const UnlockRequirements& source) const;

    std::shared_ptr<IParameterComponent> _parameters;
    std::shared_ptr<IBusinessManager> _businesses;
    std::shared_ptr<LevelManager> _levels;
    std::vector<UnlockInfo> _infos;
};

} // namespace Zel::Logic
