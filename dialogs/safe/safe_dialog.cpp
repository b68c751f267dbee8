/*
 * Opens the safe's dialog when its launcher is activated. The launcher registers a delegate for
 * the dialog, through which the panel inside reads the safe, and then passes the finished dialog
 * to the dialog manager.
 */
#include "dialogs/safe/safe_dialog.h"

#include "dialogs/safe/safe_panels.h"
#include "scene/containers/nested_scene.h"
#include "scene/dialog/dialog_manager.h"

namespace Zel::Composition {

namespace {

// Shows the panel the hero's own safe.
class SafePanelDelegate final : public UI::ISafePanelDelegate {
public:
    explicit SafePanelDelegate(std::shared_ptr<Logic::SafeFacade> safe) : _safe(std::move(safe)) {}

    const Logic::SafeFacade& GetSafe() const override { return *_safe; }

private:
    std::shared_ptr<Logic::SafeFacade> _safe;
};

} // namespace

void SafeDialogLauncher::Activate()
{
    auto* dialog = BuildDialog(_container, "SafeDialog/Dialog.csb", [](ContainerBuilder& builder) {
        builder.registerType<SafePanelDelegate>().as<UI::ISafePanelDelegate>().singleInstance();
    });
    // The manager is resolved from the launcher's own container. When no dialog could be built,
    // nothing is shown.
    if (dialog) {
        _container.lock()->resolve<Kovo::DialogManager>()->Show(dialog);
    }
}

void SafePanelComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<SafeDialogLauncher>().singleInstance();
}

} // namespace Zel::Composition
