#include "dialogs/requirements/unlock_dialog_factory.h"

#include "scene/containers/nested_scene.h"

namespace Zel::Composition {

namespace {

// Builds each requirements dialog in a container of its own.
class UnlockDialogFactory final : public UI::IUnlockDialogFactory {
public:
    explicit UnlockDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create(const std::string&) override
    {
        return BuildDialog(_container, "UnlockDialog/RequirementsDialog.csb");
    }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void UnlockDialogComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UnlockDialogFactory>().as<UI::IUnlockDialogFactory>().singleInstance();
}

} // namespace Zel::Composition
