#pragma once

#include "engine/widgets/layout.h"
#include "model/unlock/unlock_info.h"
#include "scene/dialog/dialog.h"

namespace Zel::UI {

// What a requirements dialog tells of.
class IRequirementsDialogDelegate {
public:
    virtual ~IRequirementsDialogDelegate() = default;
    virtual const Logic::UnlockRequirements& GetRequirements() const = 0;
};

// Makes the row for one kind of requirement; null when its scene is missing.
class IRequirementsItemsFactory {
public:
    virtual ~IRequirementsItemsFactory() = default;
    virtual Engine::Widget* Create(const std::vector<Logic::Parameter>& currency) = 0;
    virtual Engine::Widget* Create(const std::vector<Logic::Business>& businesses) = 0;
    virtual Engine::Widget* Create(int level) = 0;
};

// A column of what the hero lacks: the level, the businesses, the money. It is as high as its rows.
class RequirementsPanel final : public Engine::Node, public Kovo::Loadable {
public:
    explicit RequirementsPanel(std::shared_ptr<IRequirementsItemsFactory> itemsFactory);

    void OnLoad() override;
    void Set(const Logic::UnlockRequirements& requirements);

private:
    Engine::RefPtr<Engine::Layout> _layout;
    std::shared_ptr<IRequirementsItemsFactory> _itemsFactory;
};

// Tells why an item cannot be played yet.
class RequirementsDialog final : public Kovo::ResizableDialog {
public:
    explicit RequirementsDialog(std::shared_ptr<IRequirementsDialogDelegate> delegate);

    void OnLoad() override;

private:
    std::shared_ptr<IRequirementsDialogDelegate> _delegate;
};

} // namespace Zel::UI
