/*
 * Builds rows of item pictures and plays their entrance. A panel looks up its layout when it is
 * loaded, asks a factory for one icon per item name, adds the icons to the layout and keeps
 * references to them for later animation and removal. Businesses are first turned into item names
 * and then take the same path. Loading has to come before filling, since a panel that has no
 * layout yet takes no icons.
 */
#include "screens/icons/item_icons.h"

#include "engine/core/actions.h"
#include "engine/scene_file/timeline.h"
#include "scene/layout/box_layout.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"
#include "support/container.h"

#include <algorithm>

namespace Zel::UI {

namespace {

constexpr auto kPopUp = "popup";
constexpr float kIconSpacing = 10;
// From the start of the first icon's pop-up to the end of the last one's.
constexpr float kRowPopUpSeconds = 0.7f;

} // namespace

void ItemIcon::OnLoad()
{
    _sprite = Kovo::GetChildByNameRecursive<Engine::Sprite>(this, "Sprite");
}

void ItemIcon::SetIcon(const std::string& name)
{
    if (_sprite) {
        _sprite->SetFrame(name);
    }
}

void ItemIcon::AnimatePopUp()
{
    Kovo::PlayAnimation(this, kPopUp);
}

float ItemIcon::GetPopUpDuration() const
{
    return Kovo::GetAnimationDuration(Kovo::GetActionTimeline(this), kPopUp);
}

ItemIconFactory::ItemIconFactory(std::string scene, std::shared_ptr<InfoLibrary<ItemInfo>> itemInfos,
                                 std::shared_ptr<Kovo::INodeFactory> nodeFactory)
    : _nodeFactory(std::move(nodeFactory)), _itemInfos(std::move(itemInfos)), _scene(std::move(scene))
{
}

ItemIcon* ItemIconFactory::Create(const std::string& itemName)
{
    auto* icon = _nodeFactory->CreateAs<ItemIcon>(_scene);
    if (icon) {
        icon->SetIcon(_itemInfos->Find(itemName).icon);
    }
    return icon;
}

ItemIconPanel::ItemIconPanel(std::shared_ptr<BusinessInfoLibrary> businessInfos,
                             std::shared_ptr<IItemIconFactory> iconFactory)
    : _businessInfos(std::move(businessInfos)), _iconFactory(std::move(iconFactory))
{
}

void ItemIconPanel::OnLoad()
{
    _layout = Kovo::GetChildByNameRecursive<Engine::Layout>(this, "Layout");
}

void ItemIconPanel::SetItems(const std::vector<std::string>& itemNames)
{
    // The old row goes first, even when the new list is empty, so an empty list works as a clear.
    ClearItems();
    if (!_layout || itemNames.empty()) {
        return;
    }
    for (const std::string& name : itemNames) {
        // A name whose icon cannot be made is passed over, so the row may hold fewer icons than
        // there are names.
        if (ItemIcon* icon = _iconFactory->Create(name)) {
            _layout->AddChild(icon);
            _icons.emplace_back(icon);
        }
    }
    Kovo::BoxLayout row(_layout, Kovo::BoxLayout::Type::Horizontal);
    row.spacing = kIconSpacing;
    row.DoLayout();
}

void ItemIconPanel::SetBusiness(const std::vector<Logic::Business>& businesses)
{
    std::vector<std::string> itemNames;
    for (const Logic::Business& business : businesses) {
        // Duplicates stay: two businesses of the same item give two icons.
        itemNames.push_back(_businessInfos->Find(business).itemName);
    }
    SetItems(itemNames);
}

void ItemIconPanel::ClearItems()
{
    // The member list is emptied before the first icon leaves its parent, while the list being
    // walked still holds a reference to each icon.
    for (ItemIcon* icon : std::exchange(_icons, {})) {
        icon->RemoveFromParent();
    }
}

float ItemIconPanel::GetRowWidth() const
{
    // Icons are added only when the layout was found, so a row with icons implies a layout here.
    return _icons.empty() ? 0 : _layout->GetSize().width;
}

void ItemIconPanel::AnimatePopUp()
{
    if (_icons.empty()) {
        return;
    }
    // The icons wait for the panel's own pop-up to end. When that does not play, no end would call
    // back, so they start at once.
    if (Kovo::PlayAnimation(this, kPopUp) > 0) {
        Kovo::GetActionTimeline(this)->SetEndCallback(kPopUp, [this] { PopUpItems(); });
    } else {
        PopUpItems();
    }
}

void ItemIconPanel::PopUpItems()
{
    // The last icon has to start early enough to end with the row. With five icons and a last
    // pop-up of 0.3 s, the step is (0.7 - 0.3) / 4 = 0.1 s, so the last starts at 0.4 s and ends
    // at 0.7 s. A pop-up longer than the row's time gives a step of 0, and all start together. A
    // single icon skips the division by zero.
    const float step = _icons.size() > 1 ? std::max(kRowPopUpSeconds - _icons.back()->GetPopUpDuration(), 0.0f) /
                                               static_cast<float>(_icons.size() - 1)
                                         : 0;
    std::vector<Engine::TimedAction*> steps;
    for (const auto& icon : _icons) {
        // The capture copies the reference and not a bare pointer, so an icon cleared from the
        // panel meanwhile still exists when its turn comes.
        steps.push_back(Engine::Actions::Call([icon] { icon->AnimatePopUp(); }));
        steps.push_back(Engine::Actions::Delay(step));
    }
    RunAction(Engine::Actions::Sequence(steps));
}

} // namespace Zel::UI

namespace Zel::Composition {

void ItemIconFactoryComposer::Compose(ContainerBuilder& builder, const std::string& scene)
{
    builder
        .registerInstanceFactory([scene](Container& context) {
            return std::make_shared<UI::ItemIconFactory>(scene, context.resolve<UI::InfoLibrary<UI::ItemInfo>>(),
                                                         context.resolve<Kovo::INodeFactory>());
        })
        .as<UI::IItemIconFactory>()
        .singleInstance();
}

} // namespace Zel::Composition
