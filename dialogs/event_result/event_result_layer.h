#pragma once

#include "dialogs/event_result/event_result.h"
#include "scene/dialog/dialog.h"
#include "scene/layout/box_layout.h"
#include "screens/icons/item_icons.h"
#include "screens/indicators/indicator_factory.h"

#include <functional>
#include <optional>

namespace Zel::UI {

// Shows what an event took and gave, with a button that leads on.
class EventResultLayer final : public Engine::Node, public Kovo::Loadable {
public:
    explicit EventResultLayer(std::shared_ptr<ItemIndicatorFactory> indicatorFactory);

    void OnLoad() override;

    void Set(const EventResult& result);
    void SetCloseCallback(std::function<void()> callback) { _onClose = std::move(callback); }

private:
    void Activate() const { Engine::Notify(_onClose); }
    void ArrangeRow();

    std::optional<Kovo::BoxLayout> _indicators;
    Engine::RefPtr<ItemIconPanel> _businessIcons;
    std::shared_ptr<ItemIndicatorFactory> _indicatorFactory;
    std::function<void()> _onClose;
};

// Shows the result in the "ResultLayer" of a dialog, if it has one, and lets that panel close the dialog.
void SetDialogResult(Kovo::Dialog* dialog, const EventResult& result);

} // namespace Zel::UI
