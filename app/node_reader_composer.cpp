#include "app/node_reader_composer.h"

#include "app/start/splash_scene.h"
#include "app/start/start_scene.h"
#include "dialogs/energy/energy_panel.h"
#include "dialogs/fail/fail_dialog.h"
#include "dialogs/question/question_dialog.h"
#include "engine/scene_file/reader_registry.h"
#include "scene/dialog/dialog.h"
#include "scene/gradient_layer.h"
#include "scene/load_layer.h"
#include "scene/loading/custom_readers.h"
#include "scene/loading/node_reader.h"
#include "screens/badges/notification_badge.h"
#include "screens/bubbles/rich_text.h"
#include "screens/home/home_layer.h"
#include "screens/indicators/parameter_indicators.h"
#include "screens/lists/items_layer.h"
#include "screens/sections/home_button.h"
#include "screens/sections/profile_layer.h"
#include "screens/sections/sections_layer.h"
#include "screens/top_bar/top_bar.h"
#include "services/sound/sound_nodes.h"
#include "services/video/video_button.h"

namespace Zel::Composition {

namespace {

template <class Reader>
void Register(const char* name)
{
    Engine::ReaderRegistry::Register(name, &Engine::GetReader<Reader>);
}

template <class T, class... Collaborators>
void RegisterNode(const char* name)
{
    Register<NodeReader<T, Collaborators...>>(name);
}

} // namespace

void NodeReaderComposer::RegisterAllReaders()
{
    // The first reader of a name holds, so ours must come before the stock readers of the same classes.
    Engine::ReaderRegistry::Clear();

    Register<Kovo::TextReader>("TextReader");

    Register<Kovo::ListViewReader>("ListViewReader");

    Register<Kovo::SkeletonAnimationReader>("SkeletonAnimationReader");

    Register<BaseSoundNodeReader<UI::SoundNode>>("SoundNodeReader");

    Register<BaseSoundNodeReader<UI::MusicNode>>("MusicNodeReader");

    Register<BaseSoundNodeReader<UI::SuspendableSoundNode>>("SuspendableSoundNodeReader");

    Register<BaseSoundWidgetReader<Engine::Button>>("ButtonReader");

    Register<BaseSoundWidgetReader<Engine::CheckBox>>("CheckBoxReader");

    // @CurrencyConvertorPanel

    RegisterNode<UI::SectionsLayer, UI::ISectionsLayerDelegate>("SectionsLayerReader");

    // @SafeDialogButton

    // @CurrencyConvertorButton

    // @DailyBonusPanel

    // @DailyBonusItem

    RegisterNode<UI::TextBubble>("TextBubbleReader");

    RegisterNode<UI::RichTextBubble, UI::RichTextFormatter>("RichTextBubbleReader");

    RegisterNode<UI::VariantButtonsLayer>("VariantButtonsLayerReader");

    RegisterNode<UI::ItemIcon>("ItemIconReader");

    RegisterNode<UI::ItemIconPanel, UI::BusinessInfoLibrary, UI::IItemIconFactory>("ItemIconPanelReader");

    RegisterNode<UI::CharacterNode, UI::CharacterNodeFactory>("CharacterNodeReader");

    RegisterNode<UI::EventResultLayer, UI::ItemIndicatorFactory>("EventResultLayerReader");

    RegisterNode<UI::ResponceNotificationLayer, UI::IResponceNotificationButtonsLayerFactory,
                 UI::IResponceNotificationLayerDelegate>("ResponceNotificationLayerReader");

    RegisterNode<UI::FailDialog, UI::IFailDialogDelegate>("FailDialogReader");

    RegisterNode<UI::CooldownTimer>("CooldownTimerReader");

    RegisterNode<UI::ItemNode>("ItemNodeReader");

    // @LevelUpDialog

    RegisterNode<UI::ItemsLayer, UI::IItemsLayerDelegate>("ItemsLayerReader");

    RegisterNode<Kovo::Dialog>("DialogReader");

    RegisterNode<Kovo::ResizableDialog>("ResizableDialogReader");

    // @TestRestartButton

    RegisterNode<UI::IntensityIndicator>("IntensityIndicatorReader");

    RegisterNode<UI::IntensityParameterIndicator>("IntensityParameterIndicatorReader");

    RegisterNode<UI::ValueParameterIndicator>("ValueParameterIndicatorReader");

    RegisterNode<UI::ValuePeriodParameterIndicator>("ValuePeriodParameterIndicatorReader");

    // @SafePanel

    RegisterNode<UI::HomeLayer, UI::IHomeLayerDelegate, UI::IHomeLayerFactory>("HomeLayerReader");

    RegisterNode<UI::ProfileLayer, UI::IProfileLayerDelegate>("ProfileLayerReader");

    RegisterNode<UI::PlayerBar>("PlayerBarReader");

    RegisterNode<UI::HomeButton>("HomeButtonReader");

    RegisterNode<UI::CurrencyLabel>("CurrencyLabelReader");

    RegisterNode<UI::ParameterProgressBar>("ParameterProgressBarReader");

    RegisterNode<UI::ExperienceProgressBar>("ExperienceProgressBarReader");

    RegisterNode<UI::TopBar>("TopBarReader");

    RegisterNode<UI::EnergyPanel, Logic::EnergyFacade>("EnergyPanelReader");

    // @RequirementsPanel

    // @CurrencyItemPanel

    // @RequirementsDialog

    RegisterNode<UI::NotificationBadge, Logic::NotificationCenter>("NotificationBadgeReader");

    RegisterNode<UI::ItemNotificationBadge, Logic::NotificationCenter, Logic::ItemsChecker>(
        "ItemNotificationBadgeReader");

    RegisterNode<UI::LoadLayer>("LoadLayerReader");

    // @SafeCapacityPanel

    // @BusinessLossAlertPanel

    // @BusinessLossPanel

    // @TutorialNotificationDialog

    // @TutorialControlDialog

    RegisterNode<UI::StartSceneLayer>("StartSceneLayerReader");

    // @SettingsPanel

    // @SettingsButton

    RegisterNode<UI::CharacterNotificationLayer, UI::SoundManager>("CharacterNotificationLayerReader");

    // @RateDialog

    RegisterNode<UI::SplashSceneLayer>("SplashSceneLayerReader");

    // @PromoLayer

    Register<VideoButtonReader>("VideoButtonReader");

    // @VideoNotificationLayer

    RegisterNode<Kovo::GradientLayer>("GradientLayerReader");
}

} // namespace Zel::Composition
