/*
 * Keeps the shown room in step with the delegate. SetLayer swaps the room and dresses the new one,
 * while UpdateDecorators dresses again the room that is already there. Both record what they
 * applied, and Update compares against those records to find out which of the two is needed.
 */
#include "screens/home/home_layer.h"

#include "engine/app/director.h"
#include "scene/layout/cover.h"
#include "support/saturate.h"

#include <algorithm>

namespace Zel::UI {

namespace {

constexpr int kBehindEverything = -1;

} // namespace

HomeLayerDelegate::HomeLayerDelegate(std::string storyBusiness, std::string gadgetBusiness,
                                     std::shared_ptr<Logic::IBusinessManager> businessManager)
    : _storyBusiness(std::move(storyBusiness)),
      _gadgetBusiness(std::move(gadgetBusiness)),
      _businessManager(std::move(businessManager))
{
}

HomeType HomeLayerDelegate::CurrentHome() const
{
    // Level 0 is Drillhall and level 14 is Field; level 20 stays at Field, and a negative level at
    // Drillhall.
    const auto room = static_cast<HomeType>((*_businessManager)[_storyBusiness].level);
    return std::clamp(room, HomeType::Drillhall, HomeType::Field);
}

int HomeLayerDelegate::GadgetsLevel() const
{
    const Logic::Business gadget = (*_businessManager)[_gadgetBusiness];
    // A gadget at level 0 counts as 1, which sets it apart from having none.
    return gadget.IsNone() ? 0 : SaturatingAdd(gadget.level, 1);
}

HomeLayer::HomeLayer(std::shared_ptr<IHomeLayerDelegate> delegate, std::shared_ptr<IHomeLayerFactory> factory)
    : _delegate(std::move(delegate)), _factory(std::move(factory))
{
}

void HomeLayer::Update()
{
    // SetLayer also applies the current gadgets level, so one branch is enough when both have
    // changed.
    if (const HomeType type = _delegate->CurrentHome(); type != _homeType) {
        SetLayer(type);
    } else if (const int level = _delegate->GadgetsLevel(); level != _gadgetsLevel) {
        UpdateDecorators(level);
    }
}

void HomeLayer::SetLayer(HomeType type)
{
    if (_home) {
        _home->RemoveFromParent();
    }
    _decorators = _factory->CreateDecorators(type);
    // Also lets go of the old room, which has to happen before unused textures are dropped.
    _home = _factory->Create(type);
    _homeType = type;
    if (_home) {
        UpdateDecorators(_delegate->GadgetsLevel());
        AddChild(_home, kBehindEverything);
        ResizeLayer();
    }
    // Rooms are the largest pictures of the game, and the last one does not come back.
    Engine::Director::Get().GetTextureCache().DropUnused();
}

void HomeLayer::UpdateDecorators(int level)
{
    for (const auto& decorator : _decorators) {
        decorator->Perform(_home, level);
    }
    _gadgetsLevel = level;
}

void HomeLayer::ResizeLayer()
{
    Kovo::ScaleToCover(_home, GetSize());
}

} // namespace Zel::UI
