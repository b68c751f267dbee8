#pragma once

#include "data/save/interface_state.h"

namespace Zel::UI {

// Where each named layer stood when it was last seen. The positions come from the save file and may be any number.
class LayerState {
public:
    static constexpr int kUnknown = -1;

    explicit LayerState(LayerPositions entries) : _entries(std::move(entries)) {}

    const LayerPositions& GetEntries() const { return _entries; }

protected:
    int Get(const std::string& name) const;
    void Set(int position, const std::string& name);

private:
    LayerPositions _entries;
};

// The section that each tabbed layer showed.
class SectionsLayerState final : public LayerState {
public:
    using LayerState::LayerState;

    int GetSection(const std::string& name) const { return Get(name); }
    void SetSection(int section, const std::string& name) { Set(section, name); }
};

// The entry that each item list had at its top.
class ItemsLayerState final : public LayerState {
public:
    using LayerState::LayerState;

    int GetTopItemIndex(const std::string& name) const { return Get(name); }
    void SetTopItemIndex(int index, const std::string& name) { Set(index, name); }
};

} // namespace Zel::UI
