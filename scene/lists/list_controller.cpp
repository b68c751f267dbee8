/*
 * Keeps a window of a long list loaded as widgets and moves it as the user scrolls. Update looks
 * at the scroll position each frame; at either edge it adds a batch there and trims the opposite
 * end down to the limit. The index of the first loaded entry links list positions to source
 * indexes, so every change at the front must adjust it. ScrollState then corrects the scroll
 * position, so that what is on screen doesn't jump.
 */
#include "scene/lists/list_controller.h"

#include <algorithm>

namespace Zel::Kovo {

namespace {

// Holds the entries on screen in place while others come and go at either end of the list.
class ScrollState {
public:
    explicit ScrollState(Engine::ListView& list)
        : _list(list), _innerSize(list.GetInnerSize()), _innerPosition(list.GetInnerPosition())
    {
    }

    void OnChangeAtEnd()
    {
        // Vertical positions count from the bottom, so growth below pushes the content up. At y 0,
        // growing from 1000 to 1300 in a list 400 high gives y -300 and a range of 900, which is
        // about 67 percent.
        _innerPosition.y -= MeasureGrowth().y;
        RestoreState();
    }

    void OnChangeAtFront()
    {
        // Horizontal positions count from the left, so here only x needs correcting; y stays right
        // when entries come or go above.
        _innerPosition.x -= MeasureGrowth().x;
        RestoreState();
    }

private:
    Engine::Vec2 MeasureGrowth()
    {
        // Without this the inner size would still be the one from before the change.
        _list.ArrangePending();
        const Engine::Size before = std::exchange(_innerSize, _list.GetInnerSize());
        return _innerSize.AsVector() - before.AsVector();
    }

    void RestoreState()
    {
        const Engine::Vec2 range = _innerSize.AsVector() - _list.GetSize().AsVector();
        // The top is y = -range, or 0 percent, and the bottom is y = 0, or 100 percent. Content
        // that fits has no range to divide by.
        _list.JumpToPercentVertical(range.y > 0 ? (_innerPosition.y / range.y + 1) * 100 : 0);
        _list.JumpToPercentHorizontal(range.x > 0 ? -_innerPosition.x / range.x * 100 : 0);
    }

    Engine::ListView& _list;
    Engine::Size _innerSize;
    Engine::Vec2 _innerPosition;
};

} // namespace

Engine::Widget* DecorateNode(Engine::Node* node)
{
    if (auto* widget = dynamic_cast<Engine::Widget*>(node)) {
        return widget;
    }
    // A null node still yields an empty widget, so the result is never null.
    auto* widget = Engine::create<Engine::Widget>();
    if (node) {
        widget->SetSize(node->GetSize());
        widget->AddChild(node);
    }
    return widget;
}

ListController::ListController(std::shared_ptr<IListItemsSource> source, Engine::ListView* list, int firstIndex,
                               int batch, int limit)
    : _list(list),
      _source(std::move(source)),
      _batch(std::max(1, batch)),
      _limit(limit),
      _firstIndex(std::max(0, std::min(firstIndex, _source->GetCount() - 1))),
      _frames(list, Engine::Timing::EveryFrame(), [this](float) { Update(); })
{
    // Filling may add entries in front and lower _firstIndex, so the requested index is kept for
    // the jump.
    const int topIndex = _firstIndex;
    FillItems();
    JumpToItem(topIndex);
}

float ListController::GetScrollPosition() const
{
    const float range = _list->GetInnerSize().height - _list->GetSize().height;
    // Runs from 1 at the top to 0 at the bottom; content that fits counts as the bottom.
    return range > 0 ? -_list->GetInnerPosition().y / range : 0;
}

void ListController::JumpToItem(int index)
{
    if (GetItem(index)) {
        _list->JumpToItem(index - _firstIndex);
    }
}

void ListController::ScrollToTop()
{
    if (_firstIndex > 0) {
        // The list must be empty before the index is reset, because InsertAtEnd derives the next
        // entry from both.
        _list->RemoveAllItems();
        _firstIndex = 0;
        FillItems();
    }
    JumpToItem(0);
}

void ListController::Update()
{
    const float position = GetScrollPosition();
    if (position <= 0 && CapacityAtEnd() > 0) {
        GrowAtEnd();
    } else if (position >= 1 && CapacityAtFront() > 0) {
        GrowAtFront();
    }
}

void ListController::GrowAtFront()
{
    ScrollState state(*_list);
    InsertAtFront(std::min(CapacityAtFront(), _batch));
    state.OnChangeAtFront();
    // Each end is corrected on its own, since additions and removals shift the content
    // differently.
    if (GetItemsCount() > _limit) {
        RemoveAtEnd(GetItemsCount() - _limit);
        state.OnChangeAtEnd();
    }
}

void ListController::GrowAtEnd()
{
    ScrollState state(*_list);
    InsertAtEnd(std::min(CapacityAtEnd(), _batch));
    state.OnChangeAtEnd();
    if (GetItemsCount() > _limit) {
        RemoveAtFront(GetItemsCount() - _limit);
        state.OnChangeAtFront();
    }
}

void ListController::FillItems()
{
    while (CapacityAtEnd() > 0 && AllItemsVisible()) {
        InsertAtEnd(std::min(CapacityAtEnd(), _batch));
    }
    // Near the end of the source too few entries may follow to fill the view, so earlier ones make
    // up the rest.
    while (CapacityAtFront() > 0 && AllItemsVisible()) {
        InsertAtFront(std::min(CapacityAtFront(), _batch));
    }
}

float ListController::EstimateItemsSize() const
{
    float height = 0;
    for (int position = 0; position < GetItemsCount(); ++position) {
        // Margins lie only between items: three of height 50 with margin 10 make 170.
        height += _list->GetItem(position)->GetSize().height + (position > 0 ? _list->GetItemMargin() : 0);
    }
    return height;
}

void ListController::InsertAtEnd(int count)
{
    for (; count > 0; --count) {
        _list->AddItem(Create(_firstIndex + GetItemsCount()));
    }
}

void ListController::InsertAtFront(int count)
{
    for (; count > 0; --count) {
        // The index drops before each creation, so with 5 in front, adding two puts in 4 and then
        // 3, leaving 3, 4, 5.
        _list->InsertItem(Create(--_firstIndex), 0);
    }
}

void ListController::RemoveAtEnd(int count)
{
    for (; count > 0; --count) {
        _list->RemoveItem(GetItemsCount() - 1);
    }
}

void ListController::RemoveAtFront(int count)
{
    for (; count > 0; --count) {
        _list->RemoveItem(0);
        // Moves along with each removal, so that position 0 still stands for _firstIndex.
        ++_firstIndex;
    }
}

} // namespace Zel::Kovo
