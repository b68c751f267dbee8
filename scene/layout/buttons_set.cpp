/*
 * Keeps at most one of several check boxes ticked by answering their events. A tap reaches
 * Activate, which works out the new selection, asks the filter and has Select set every box to
 * match.
 */
#include "scene/layout/buttons_set.h"

namespace Zel::Kovo {

using Engine::CheckBox;

ButtonsSet::ButtonsSet(const std::vector<CheckBox*>& boxes, int selected) : _boxes(boxes.begin(), boxes.end())
{
    for (int index = 0; index < std::ssize(_boxes); ++index) {
        _boxes[index]->SetEventCallback([this, index](CheckBox&, CheckBox::Event event) { Activate(index, event); });
    }
    Select(selected);
}

ButtonsSet::~ButtonsSet()
{
    // The boxes may outlive the set, and their callbacks hold its address.
    for (CheckBox* box : _boxes) {
        box->SetEventCallback({});
    }
}

CheckBox* ButtonsSet::GetButton(int index) const
{
    return index >= 0 && index < std::ssize(_boxes) ? _boxes[index].get() : nullptr;
}

void ButtonsSet::Select(int index)
{
    // An index without a box, such as kNone, matches none and so unticks them all.
    _selected = index;
    for (CheckBox* box : _boxes) {
        box->SetSelected(box == GetButton(index));
    }
}

void ButtonsSet::Activate(int index, CheckBox::Event event)
{
    const bool isTicked = event == CheckBox::Event::Selected;
    // An event that agrees with the selection changes nothing. With box 1 selected, ticking 2
    // proposes 2 and unticking 1 proposes kNone.
    if (isTicked == (index == _selected)) {
        return;
    }
    const int candidate = isTicked ? index : kNone;
    // On a refusal the old selection is applied again, which undoes the tick that the tap has
    // already made.
    Select(!filter || filter(candidate) ? candidate : _selected);
}

} // namespace Zel::Kovo
