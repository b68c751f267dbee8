/*
 * Shows what the hero's level opens, in two steps. On load the dialog finds its animation and item
 * panel, hides the animation and fills the panel; a timeline message later sets both in motion.
 * The item names come through a delegate that looks the hero's level up in an index built from the
 * settings.
 */
#include "dialogs/level_up/level_up_dialog.h"

#include "data/settings/game_settings.h"
#include "dialogs/level_up/items_per_level.h"
#include "scene/containers/nested_scene.h"
#include "scene/node_lookup.h"

namespace Zel::UI {

namespace {

constexpr int kTrack = 0;

// Looks the hero's level up in the item table.
class LevelUpDialogDelegate final : public ILevelUpDialogDelegate {
public:
    LevelUpDialogDelegate(std::shared_ptr<Logic::ILevelComponent> level,
                          std::shared_ptr<ItemsPerLevelInformer> informer)
        : _level(std::move(level)), _informer(std::move(informer))
    {
    }

    // The level is read at each call, so one shared delegate serves later dialogs too, with the
    // level of that moment.
    std::vector<std::string> GetAvailableItems() const override { return _informer->GetItemsNames(_level->GetLevel()); }

private:
    std::shared_ptr<Logic::ILevelComponent> _level;
    std::shared_ptr<ItemsPerLevelInformer> _informer;
};

} // namespace

LevelUpDialog::LevelUpDialog(std::shared_ptr<ILevelUpDialogDelegate> delegate) : _delegate(std::move(delegate)) {}

void LevelUpDialog::OnLoad()
{
    Dialog::OnLoad();

    _animation = Kovo::GetChildByNameRecursive<Engine::SkeletonAnimation>(this, "Animation");
    if (_animation) {
        // Hidden and cleared, so that nothing left on the track shows before the launch.
        _animation->SetVisible(false);
        _animation->ClearTrack(kTrack);
    }

    _itemsPanel = Kovo::GetChildByNameRecursive<ItemIconPanel>(this, "ItemsPanel");
    if (_itemsPanel) {
        const std::vector<std::string> items = _delegate->GetAvailableItems();
        // A level that opens no items hides the panel instead of showing an empty one.
        _itemsPanel->SetVisible(!items.empty());
        _itemsPanel->SetItems(items);
    }
}

void LevelUpDialog::SendMessage(const std::string& message)
{
    if (message == "LaunchAnimation") {
        LaunchAnimation();
    }
    // The base dialog receives the message as well, even when it was handled here.
    Dialog::SendMessage(message);
}

void LevelUpDialog::LaunchAnimation()
{
    if (_animation) {
        // The animation is set before the node is shown, so the node never appears without one.
        _animation->SetAnimation(kTrack, "animation", false);
        _animation->SetVisible(true);
    }
    if (_itemsPanel) {
        _itemsPanel->AnimatePopUp();
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Builds the level-up dialog in a container of its own.
class LevelUpDialogFactory final : public UI::ILevelUpDialogFactory {
public:
    explicit LevelUpDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create() override
    {
        return BuildDialog(_container, "Dialogs/LevelUp.csb", [](ContainerBuilder& builder) {
            ItemIconFactoryComposer::Compose(builder, "Dialogs/LevelUpItem.csb");
        });
    }

private:
    std::weak_ptr<Container> _container;
};

std::shared_ptr<UI::ItemsPerLevelInformer> MakeItemsPerLevelInformer(Container& context)
{
    return std::make_shared<UI::ItemsPerLevelInformer>(context.resolve<GameSettings>()->items);
}

} // namespace

void LevelUpComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<LevelUpDialogFactory>().as<UI::ILevelUpDialogFactory>().singleInstance();
    // One index is enough for the whole game, as it depends on the settings table and not on the
    // hero's level.
    builder.registerInstanceFactory(&MakeItemsPerLevelInformer).singleInstance();
    builder.registerType<UI::LevelUpDialogDelegate>().as<UI::ILevelUpDialogDelegate>().singleInstance();
}

} // namespace Zel::Composition
