#pragma once

#include "data/save/interface_state.h"
#include "data/storage/value.h"

#include <memory>

namespace Zel::UI {

// Writes what the screens remember into a saved tree. The permanent values outlive a lost game.
class StateSerializer {
public:
    explicit StateSerializer(std::shared_ptr<IStateFacade> state);

    void Save(Storage::Value& part) const;
    void SavePermanent(Storage::Value& part) const;

private:
    std::shared_ptr<IStateFacade> _state;
};

// Hands what StateSerializer wrote to a compilator. A missing key arrives as false or empty.
class StateDeserializer {
public:
    explicit StateDeserializer(std::shared_ptr<IStateCompilator> compilator);

    void Load(const Storage::Value& part);
    void LoadPermanent(const Storage::Value& part);

private:
    std::shared_ptr<IStateCompilator> _compilator;
};

} // namespace Zel::UI
