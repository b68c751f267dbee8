#pragma once

#include "data/info/parameter_info.h"
#include "scene/loading/loadable.h"
#include "scene/loading/node_factory.h"
#include "screens/indicators/parameter_indicators.h"

#include <vector>

namespace Zel::UI {

// Shows amounts of money, one in each of its "Item" indicators.
class CurrencyItemPanel final : public Engine::Node, public Kovo::Loadable {
public:
    explicit CurrencyItemPanel(std::shared_ptr<ParameterInfoLibrary> parameterInfos);

    void OnLoad() override;
    void Set(const std::vector<Logic::Parameter>& currency);

private:
    std::vector<Engine::RefPtr<ValueParameterIndicator>> _indicators;
    std::shared_ptr<ParameterInfoLibrary> _parameterInfos;
};

// Makes a filled currency panel from the scene that has room for so many amounts; null when no scene has.
class CurrencyPanelFactory {
public:
    // The scenes for one amount, for two and so on.
    CurrencyPanelFactory(std::vector<std::string> scenes, std::shared_ptr<Kovo::INodeFactory> nodeFactory);

    CurrencyItemPanel* Create(const std::vector<Logic::Parameter>& currencies) const;
    CurrencyItemPanel* Create(const std::vector<Logic::Parameter>& currencies, double width) const;

private:
    template <class... Extent>
    CurrencyItemPanel* Load(const std::vector<Logic::Parameter>& currencies, Extent... extent) const;

    std::vector<std::string> _scenes;
    std::shared_ptr<Kovo::INodeFactory> _nodeFactory;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Gives a dialog's container the factory of currency panels over these scenes.
void RegisterCurrencyPanels(ContainerBuilder& builder, std::vector<std::string> scenes);

} // namespace Zel::Composition
