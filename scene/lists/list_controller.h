#pragma once

#include "engine/widgets/list_view.h"
#include "scene/scheduler.h"

namespace Zel::Kovo {

// The items of a windowed list.
class IListItemsSource {
public:
    virtual ~IListItemsSource() = default;
    virtual int GetCount() const = 0;
    virtual Engine::Node* Create(int index) = 0;
};

// The node itself when it is a widget, else a new widget of its size that holds it. Null gives an empty widget.
Engine::Widget* DecorateNode(Engine::Node* node);

// Keeps only a window of a source's items in a vertical list view. The window follows the scrolling by one batch a
// frame, and what is on screen does not move meanwhile. Indices are the source's.
class ListController {
public:
    // Starts with that item at the top, or the nearest one that exists.
    ListController(std::shared_ptr<IListItemsSource> source, Engine::ListView* list, int firstIndex, int batch,
                   int limit);
    ListController(const ListController&) = delete;
    ListController& operator=(const ListController&) = delete;

    // Null outside the window.
    Engine::Widget* GetItem(int index) const { return _list->GetItem(index - _firstIndex); }
    int GetItemsCount() const { return _list->GetItemCount(); }
    // -1 in an empty list.
    int GetTopItemIndex() const { return _firstIndex + _list->GetFirstVisibleIndex(); }
    // 1 at the top and 0 at the bottom, or when everything fits; beyond those while the list bounces.
    float GetScrollPosition() const;

    // Does nothing for an item outside the window.
    void JumpToItem(int index);
    void ScrollToTop();

private:
    void Update();
    void GrowAtFront();
    void GrowAtEnd();
    void FillItems();

    float EstimateItemsSize() const;
    bool AllItemsVisible() const { return _list->GetSize().height > EstimateItemsSize(); }
    int CapacityAtEnd() const { return _source->GetCount() - _firstIndex - GetItemsCount(); }
    int CapacityAtFront() const { return _firstIndex; }

    void InsertAtEnd(int count);
    void InsertAtFront(int count);
    void RemoveAtEnd(int count);
    void RemoveAtFront(int count);
    Engine::Widget* Create(int index) { return DecorateNode(_source->Create(index)); }

    Engine::RefPtr<Engine::ListView> _list;
    std::shared_ptr<IListItemsSource> _source;
    int _batch;
    int _limit;
    int _firstIndex;
    SchedulerRef _frames;
};

} // namespace Zel::Kovo
