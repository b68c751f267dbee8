#include "services/analytics/analytics_composer.h"

#include "model/levels/player_level_up_decorator.h"
#include "services/analytics/game_reporters.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

void AnalyticsComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::AnalyticsFile>().as<UI::IAnalyticsBridge>().singleInstance();
    builder.registerType<UI::GoogleAnalytics>().as<UI::IAnalytics>().singleInstance();
}

void AnalyticsComposer::ComposeForGame(ContainerBuilder& builder)
{
    builder.registerType<UI::LevelComponentAnalyticsDecorator>()
        .as<Logic::ILevelComponent>()
        .with<Logic::ILevelComponent, Logic::PlayerLevelUpDecorator>()
        .singleInstance();
    RegisterNonLazy<UI::AnalyticsEnergyHandler>(builder);
    builder.registerType<UI::FailAnalyticsGameComponent>().as<Logic::IGameComponent>().singleInstance();
    builder.registerType<UI::ItemsAnalyticsGameComponent>().as<Logic::IGameComponent>().singleInstance();
}

} // namespace Zel::Composition
