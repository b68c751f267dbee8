#pragma once

#include "engine/widgets/scroll_view.h"

namespace Zel::Engine {

// A scroll view of entries in a column or a row. Its inner container is as long as they are, margins included.
// Changes take effect before the next drawing, or at once on ArrangePending.
class ListView : public ScrollView {
public:
    float GetItemMargin() const { return _itemMargin; } // the gap between two entries
    void SetItemMargin(float points);
    void SetGravity(Gravity gravity);

    // An index outside the list gives null, or changes nothing.
    int GetItemCount() const;
    Widget* GetItem(int index) const;
    void AddItem(Widget* item) { InsertItem(item, GetItemCount()); }
    void InsertItem(Widget* item, int index);
    void RemoveItem(int index);
    void RemoveAllItems() { GetInnerContainer()->RemoveAllChildren(); }
    void AddContent(Node* child) override;

    // The first entry that is at least half past the view's starting edge; -1 in an empty list.
    int GetFirstVisibleIndex() const;
    // Stops the list with that entry at the view's starting edge, or as near as its ends allow.
    void JumpToItem(int index);

protected:
    // The margins and the gravity of an entry; asked for each of them whenever the list is laid out.
    virtual LinearParameter GetItemParameter(int index) const;

    void Arrange() override;

private:
    float GetDistanceFromStart(Vec2 innerPoint) const;

    float _itemMargin = 0;
    Gravity _gravity = Gravity::Center;
};

} // namespace Zel::Engine
