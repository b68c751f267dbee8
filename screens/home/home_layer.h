#pragma once

#include "model/business/business_manager.h"
#include "scene/loading/loadable.h"
#include "screens/home/node_decorators.h"

namespace Zel::UI {

// The rooms, in the order in which the story moves through them.
enum class HomeType {
    Drillhall,
    Storeroom,
    Study,
    Staffroom,
    Sauna,
    Club,
    Flat,
    Office,
    Hotel,
    Prison,
    Election,
    Director,
    Tearoom,
    Contest,
    Field,
};

// Tells where the hero lives and how well he is equipped.
class IHomeLayerDelegate {
public:
    virtual ~IHomeLayerDelegate() = default;
    virtual HomeType CurrentHome() const = 0;
    // 0 without gadgets.
    virtual int GadgetsLevel() const = 0;
};

// Reads both from the levels of two businesses.
class HomeLayerDelegate final : public IHomeLayerDelegate {
public:
    HomeLayerDelegate(std::string storyBusiness, std::string gadgetBusiness,
                      std::shared_ptr<Logic::IBusinessManager> businessManager);

    HomeType CurrentHome() const override;
    int GadgetsLevel() const override;

private:
    std::string _storyBusiness;
    std::string _gadgetBusiness;
    std::shared_ptr<Logic::IBusinessManager> _businessManager;
};

// Makes a room and the decorators that dress it.
class IHomeLayerFactory {
public:
    virtual ~IHomeLayerFactory() = default;
    // Null when the room cannot be loaded.
    virtual Engine::Node* Create(HomeType type) const = 0;
    virtual NodeDecorators CreateDecorators(HomeType type) const = 0;
};

// The hero's room with his gadgets in it, scaled to cover the layer.
class HomeLayer final : public Engine::Node, public Kovo::Loadable {
public:
    HomeLayer(std::shared_ptr<IHomeLayerDelegate> delegate, std::shared_ptr<IHomeLayerFactory> factory);

    void OnLoad() override { SetLayer(_delegate->CurrentHome()); }

    // Catches up with the delegate.
    void Update();

private:
    void OnSizeChanged() override { ResizeLayer(); }

    void SetLayer(HomeType type);
    void UpdateDecorators(int level);
    void ResizeLayer();

    std::shared_ptr<IHomeLayerDelegate> _delegate;
    std::shared_ptr<IHomeLayerFactory> _factory;
    NodeDecorators _decorators;
    Engine::RefPtr<Engine::Node> _home;
    int _gadgetsLevel = 0;
    HomeType _homeType = HomeType::Drillhall;
};

} // namespace Zel::UI
