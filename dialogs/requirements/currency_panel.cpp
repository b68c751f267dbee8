/*
 * Shows currency amounts in a panel whose scene is picked by how many amounts there are. The
 * factory chooses the scene, has the node factory build it, then fills the panel through Set. Set
 * writes only to the indicators that OnLoad has gathered, so it has no effect on a panel that is
 * not loaded yet.
 */
#include "dialogs/requirements/currency_panel.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

CurrencyItemPanel::CurrencyItemPanel(std::shared_ptr<ParameterInfoLibrary> parameterInfos)
    : _parameterInfos(std::move(parameterInfos))
{
}

void CurrencyItemPanel::OnLoad()
{
    // An indicator is as wide as its amount, so it is centred on its parent, which marks its place.
    for (auto* indicator : Kovo::GetAllChildrenByNameRecursive<ValueParameterIndicator>(this, "Item")) {
        indicator->SetAnchor({0.5f, 0.5f});
        indicator->SetPosition({0, 0});
        _indicators.emplace_back(indicator);
    }
}

// Pairs amounts with indicators by position and stops at the shorter list: three amounts over two
// indicators show the first two, and a spare indicator is left as it was.
void CurrencyItemPanel::Set(const std::vector<Logic::Parameter>& currency)
{
    for (std::size_t i = 0; i < _indicators.size() && i < currency.size(); ++i) {
        _indicators[i]->SetIcon(_parameterInfos->Find(currency[i].type).image);
        _indicators[i]->SetValue(currency[i].value);
    }
}

CurrencyPanelFactory::CurrencyPanelFactory(std::vector<std::string> scenes,
                                           std::shared_ptr<Kovo::INodeFactory> nodeFactory)
    : _scenes(std::move(scenes)), _nodeFactory(std::move(nodeFactory))
{
}

// The pack is empty or holds the width, so both Create overloads share these checks.
template <class... Extent>
CurrencyItemPanel* CurrencyPanelFactory::Load(const std::vector<Logic::Parameter>& currencies, Extent... extent) const
{
    // Scene 0 has room for one amount, so two amounts take _scenes[1]. An empty list must leave
    // here, because its size minus one would wrap round to a huge index.
    if (currencies.empty() || currencies.size() > _scenes.size()) {
        return nullptr;
    }
    auto* panel = _nodeFactory->CreateAs<CurrencyItemPanel>(_scenes[currencies.size() - 1], extent...);
    if (panel) {
        panel->Set(currencies);
    }
    return panel;
}

CurrencyItemPanel* CurrencyPanelFactory::Create(const std::vector<Logic::Parameter>& currencies) const
{
    return Load(currencies);
}

CurrencyItemPanel* CurrencyPanelFactory::Create(const std::vector<Logic::Parameter>& currencies, double width) const
{
    return Load(currencies, width);
}

} // namespace Zel::UI

namespace Zel::Composition {

void RegisterCurrencyPanels(ContainerBuilder& builder, std::vector<std::string> scenes)
{
    const auto make = [scenes = std::move(scenes)](Container& context) {
        return std::make_shared<UI::CurrencyPanelFactory>(scenes, context.resolve<Kovo::INodeFactory>());
    };
    builder.registerInstanceFactory(make).singleInstance();
}

} // namespace Zel::Composition
