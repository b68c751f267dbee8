#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "scene/dialog/dialog.h"
#include "screens/icons/item_icons.h"

namespace Zel::UI {

// What the level just reached has opened.
class ILevelUpDialogDelegate {
public:
    virtual ~ILevelUpDialogDelegate() = default;
    virtual std::vector<std::string> GetAvailableItems() const = 0;
};

// Celebrates a new level. The medal and the icons of the new items wait for the timeline's "LaunchAnimation".
class LevelUpDialog final : public Kovo::Dialog {
public:
    explicit LevelUpDialog(std::shared_ptr<ILevelUpDialogDelegate> delegate);

    void OnLoad() override;

private:
    void SendMessage(const std::string& message) override;
    void LaunchAnimation();

    Engine::RefPtr<Engine::SkeletonAnimation> _animation;
    Engine::RefPtr<ItemIconPanel> _itemsPanel;
    std::shared_ptr<ILevelUpDialogDelegate> _delegate;
};

// Makes the dialog for the hero's present level.
class ILevelUpDialogFactory {
public:
    virtual ~ILevelUpDialogFactory() = default;
    virtual Kovo::Dialog* Create() = 0;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the level-up dialog's factory and what the dialog reads.
struct LevelUpComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
