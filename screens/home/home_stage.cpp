/*
 * Compares the home and the gadgets level with those last seen and, when either differs, opens the
 * profile section and stays undone until the layer has been told to update.
 */
#include "screens/home/home_stage.h"

#include "screens/sections/main_sections.h"

namespace Zel::UI {

HomeGameStage::HomeGameStage(std::shared_ptr<ISectionsNavigator> navigator,
                             std::shared_ptr<IHomeLayerDelegate> delegate, HomeLayer* layer)
    : _delegate(std::move(delegate)),
      _navigator(std::move(navigator)),
      _layer(layer),
      _seenHome(_delegate->CurrentHome()),
      _seenGadgetsLevel(_delegate->GadgetsLevel())
{
}

void HomeGameStage::Perform()
{
    const HomeType home = _delegate->CurrentHome();
    const int gadgetsLevel = _delegate->GadgetsLevel();
    _isDone = home == _seenHome && gadgetsLevel == _seenGadgetsLevel;
    if (!_isDone) {
        // Stored before the section opens, so that a change during the move still shows up at the
        // next Perform.
        _seenHome = home;
        _seenGadgetsLevel = gadgetsLevel;
        _navigator->OpenSection(MainSection::kProfile, [this](float) { Done(); });
    }
}

void HomeGameStage::Done()
{
    if (_layer) {
        _layer->Update();
    }
    _isDone = true;
}

} // namespace Zel::UI
