#pragma once

#include "data/info/business_info.h"
#include "data/info/item_info.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/layout.h"
#include "scene/loading/loadable.h"
#include "scene/loading/node_factory.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::UI {

// The picture of one item.
class ItemIcon final : public Engine::Widget, public Kovo::Loadable {
public:
    void OnLoad() override;

    void SetIcon(const std::string& name);
    void AnimatePopUp();
    float GetPopUpDuration() const;

private:
    Engine::RefPtr<Engine::Sprite> _sprite;
};

// Makes the icons of one dialog.
class IItemIconFactory {
public:
    virtual ~IItemIconFactory() = default;
    // Null when the icon's scene cannot be loaded.
    virtual ItemIcon* Create(const std::string& itemName) = 0;
};

// Makes every icon from the same scene.
class ItemIconFactory final : public IItemIconFactory {
public:
    ItemIconFactory(std::string scene, std::shared_ptr<InfoLibrary<ItemInfo>> itemInfos,
                    std::shared_ptr<Kovo::INodeFactory> nodeFactory);

    ItemIcon* Create(const std::string& itemName) override;

private:
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
    std::shared_ptr<InfoLibrary<ItemInfo>> _itemInfos;
    std::string _scene;
};

// A row of item icons, which can pop up one after another. The row is its "Layout", sized to the icons.
class ItemIconPanel final : public Engine::Node, public Kovo::Loadable {
public:
    ItemIconPanel(std::shared_ptr<BusinessInfoLibrary> businessInfos, std::shared_ptr<IItemIconFactory> iconFactory);

    void OnLoad() override;

    void SetItems(const std::vector<std::string>& itemNames);
    void SetBusiness(const std::vector<Logic::Business>& businesses);
    void ClearItems();
    // 0 without icons.
    float GetRowWidth() const;

    // Plays the panel's own "popup", then that of each icon.
    void AnimatePopUp();

private:
    void PopUpItems();

    Engine::RefPtr<Engine::Layout> _layout;
    std::vector<Engine::RefPtr<ItemIcon>> _icons;
    std::shared_ptr<BusinessInfoLibrary> _businessInfos;
    std::shared_ptr<IItemIconFactory> _iconFactory;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers a dialog's icon factory, with the scene of one icon.
struct ItemIconFactoryComposer {
    static void Compose(ContainerBuilder& builder, const std::string& scene);
};

} // namespace Zel::Composition
