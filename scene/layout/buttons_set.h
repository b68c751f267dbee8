#pragma once

#include "engine/widgets/check_box.h"

namespace Zel::Kovo {

// Makes check boxes a radio group.
class ButtonsSet {
public:
    static constexpr int kNone = -1;

    ButtonsSet(const std::vector<Engine::CheckBox*>& boxes, int selected);
    ButtonsSet(const ButtonsSet&) = delete;
    ButtonsSet& operator=(const ButtonsSet&) = delete;
    ~ButtonsSet();

    // Null for an index without a box.
    Engine::CheckBox* GetButton(int index) const;

    // Without asking the filter.
    void Select(int index);

    // Asked before a tap changes the selection, with kNone for a tap on the selected box; false refuses the change.
    std::function<bool(int index)> filter;

private:
    void Activate(int index, Engine::CheckBox::Event event);

    std::vector<Engine::RefPtr<Engine::CheckBox>> _boxes;
    int _selected = kNone;
};

} // namespace Zel::Kovo
