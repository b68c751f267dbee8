/*
 * Fills a panel with the businesses lost and the parameters changed by an event. OnLoad finds the
 * scene's nodes and must come before Set, which skips the icons or indicators that the scene
 * lacks. SetDialogResult does the whole hookup for a dialog and makes the panel's button close it.
 */
#include "dialogs/event_result/event_result_layer.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

namespace {

constexpr float kIndicatorSpacing = 5;
constexpr float kGapAfterIcons = 16;

} // namespace

EventResultLayer::EventResultLayer(std::shared_ptr<ItemIndicatorFactory> indicatorFactory)
    : _indicatorFactory(std::move(indicatorFactory))
{
}

void EventResultLayer::OnLoad()
{
    _businessIcons = Kovo::GetChildByNameRecursive<ItemIconPanel>(this, "BusinessIcons");
    if (auto* panel = Kovo::GetChildByNameRecursive<Engine::Layout>(this, "Indicators")) {
        _indicators.emplace(panel, Kovo::BoxLayout::Type::Horizontal);
        _indicators->spacing = kIndicatorSpacing;
    }
    if (auto* button = Kovo::GetChildByNameRecursive<Engine::Widget>(this, "Button")) {
        button->SetClickCallback([this] { Activate(); });
    }
}

void EventResultLayer::Set(const EventResult& result)
{
    if (_businessIcons) {
        _businessIcons->SetVisible(!result.lostBusinesses.empty());
        _businessIcons->SetItems(result.lostBusinesses);
    }
    if (_indicators) {
        for (const Logic::Parameter& change : result.differences) {
            // Each call adds to the indicators already in the layout, so a layer takes one result.
            _indicators->layout->AddChild(_indicatorFactory->Create(change, /*payment=*/false, /*normal=*/true));
        }
        // Lays out first, because ArrangeRow measures the finished width.
        _indicators->DoLayout();
        ArrangeRow();
    }
    if (auto* note = Kovo::GetChildByNameRecursive(this, "NoChanges")) {
        note->SetVisible(result.differences.empty() && result.lostBusinesses.empty());
    }
}

// The scene centres the icons and the indicators on the same spot of their row. This moves them apart, and shrinks the
// row when they are wider than it.
void EventResultLayer::ArrangeRow()
{
    Engine::Layout* indicators = _indicators->layout;
    const float indicatorsWidth = indicators->GetBounds().size.width;
    const float iconsWidth = _businessIcons ? _businessIcons->GetRowWidth() : 0;
    const float gap = iconsWidth > 0 && indicatorsWidth > 0 ? kGapAfterIcons : 0;

    // Each part moves by half of the other's width plus the gap, which keeps the pair centred.
    // With icons 100 and indicators 60 wide, the gap is 16, the indicators go to 58 and the icons
    // to -38, and together they fill -88 to 88.
    indicators->SetOffset({(iconsWidth + gap) / 2, 0});
    if (_businessIcons) {
        _businessIcons->SetOffset({-(indicatorsWidth + gap) / 2, 0});
    }
    Engine::Node* row = indicators->GetParent();
    // In that example a row 160 wide would be scaled by 160/176, about 0.91.
    if (const float width = iconsWidth + gap + indicatorsWidth; width > row->GetSize().width) {
        row->SetScale(row->GetSize().width / width);
    }
}

void SetDialogResult(Kovo::Dialog* dialog, const EventResult& result)
{
    if (auto* panel = Kovo::GetChildByNameRecursive<EventResultLayer>(dialog, "ResultLayer")) {
        panel->SetCloseCallback([dialog] { dialog->Close(); });
        panel->Set(result);
    }
}

} // namespace Zel::UI
