/*
 * Fills the engine's registry with the readers that build nodes, each under a name. Classes that
 * are readers themselves go in through Register; node classes go through RegisterNode, which wraps
 * them in NodeReader together with the collaborator types they are listed with. The registry is
 * emptied first, and LaunchEntry runs this before it makes the context and the first scene. Since
 * the first reader of a name holds, order matters only between entries of the same name.
 */
#include "app/node_reader_composer.h"

#include "app/debug/restart_button.h"
#include "app/start/splash_scene.h"
#include "app/start/start_scene.h"
#include "dialogs/business_loss/business_loss_panels.h"
#include "dialogs/daily_bonus/daily_bonus_panel.h"
#include "dialogs/energy/energy_panel.h"
#include "dialogs/exchange/convertor_dialog.h"
#include "dialogs/exchange/convertor_panel.h"
#include "dialogs/fail/fail_dialog.h"
#include "dialogs/level_up/level_up_dialog.h"
#include "dialogs/question/question_dialog.h"
#include "dialogs/requirements/currency_panel.h"
#include "dialogs/requirements/requirements_dialog.h"
#include "dialogs/safe/safe_dialog.h"
#include "dialogs/safe/safe_panels.h"
#include "dialogs/video_bonus/video_bonus_dialog.h"
#include "engine/scene_file/reader_registry.h"
#include "flow/tutorial/tutorial_dialogs.h"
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
#include "services/promo/promo.h"
#include "services/rating/rate_dialog.h"
#include "services/settings/settings_dialog.h"
#include "services/sound/sound_nodes.h"
#include "services/video/video_button.h"

namespace Zel::Composition {

namespace {

// Passes on the address of GetReader<Reader> without calling it, so registering does not itself
// make a reader.
template <class Reader>
void Register(const char* name)
{
    Engine::ReaderRegistry::Register(name, &Engine::GetReader<Reader>);
}

// The types after T become further arguments of NodeReader, and the pack may be empty: ItemNode
// gives NodeReader<ItemNode>, while FailDialog gives NodeReader<FailDialog, IFailDialogDelegate>.
// A node that comes to need another service has to get it added to its line below.
template <class T, class... Collaborators>
void RegisterNode(const char* name)
{
    Register<NodeReader<T, Collaborators...>>(name);
}

} // namespace

// Has to run before the first scene file is loaded. As it starts from an empty registry, a second
// call ends with the same set, but whatever others registered earlier is dropped.
void NodeReaderComposer::RegisterAllReaders()
{
    // The first reader of a name holds, so ours must come before the stock readers of the same classes.
    Engine::ReaderRegistry::Clear();

    // These first entries are complete readers, so they bypass NodeReader.
    Register<Kovo::TextReader>("TextReader");
    Register<Kovo::ListViewReader>("ListViewReader");
    Register<Kovo::SkeletonAnimationReader>("SkeletonAnimationReader");
    // One template serves the three kinds of sound node; only the node type differs.
    Register<BaseSoundNodeReader<UI::SoundNode>>("SoundNodeReader");
    Register<BaseSoundNodeReader<UI::MusicNode>>("MusicNodeReader");
    Register<BaseSoundNodeReader<UI::SuspendableSoundNode>>("SuspendableSoundNodeReader");
    // Button and CheckBox are the engine's own classes, read here by readers of the game. They
    // depend on coming before the stock ones: registered later, they would be passed over.
    Register<BaseSoundWidgetReader<Engine::Button>>("ButtonReader");
    Register<BaseSoundWidgetReader<Engine::CheckBox>>("CheckBoxReader");
    RegisterNode<UI::CurrencyConvertorPanel, Logic::ICurrencyConvertor>("CurrencyConvertorPanelReader");
    RegisterNode<UI::SectionsLayer, UI::ISectionsLayerDelegate>("SectionsLayerReader");
    // ControlNode is registered under three names, each with a different launcher: the safe, the
    // currency convertor and, further down, the settings. The name alone decides which dialog
    // launcher goes with the button, so two of them must not share one.
    RegisterNode<UI::ControlNode, SafeDialogLauncher>("SafeDialogButtonReader");
    RegisterNode<UI::ControlNode, CurrencyConvertorDialogLauncher>("CurrencyConvertorButtonReader");
    // The panel is listed with an item factory, while DailyBonusItem on the next line has no
    // collaborators.
    RegisterNode<UI::DailyBonusPanel, UI::IDailyBonusPanelDelegate, UI::DailyBonusItemFactory>("DailyBonusPanelReader");
    RegisterNode<UI::DailyBonusItem>("DailyBonusItemReader");
    RegisterNode<UI::TextBubble>("TextBubbleReader");
    RegisterNode<UI::RichTextBubble, UI::RichTextFormatter>("RichTextBubbleReader");
    RegisterNode<UI::VariantButtonsLayer>("VariantButtonsLayerReader");
    RegisterNode<UI::ItemIcon>("ItemIconReader");
    RegisterNode<UI::ItemIconPanel, UI::BusinessInfoLibrary, UI::IItemIconFactory>("ItemIconPanelReader");
    RegisterNode<UI::CharacterNode, UI::CharacterNodeFactory>("CharacterNodeReader");
    RegisterNode<UI::EventResultLayer, UI::ItemIndicatorFactory>("EventResultLayerReader");
    RegisterNode<UI::ResponceNotificationLayer, UI::IResponceNotificationButtonsLayerFactory,
                 UI::IResponceNotificationLayerDelegate>("ResponceNotificationLayerReader");
    // The collaborator is an interface, so the container used for loading must have an
    // implementation registered under that interface, not just under its concrete type. The same
    // goes for the other delegates in this list.
    RegisterNode<UI::FailDialog, UI::IFailDialogDelegate>("FailDialogReader");
    RegisterNode<UI::CooldownTimer>("CooldownTimerReader");
    RegisterNode<UI::ItemNode>("ItemNodeReader");
    RegisterNode<UI::LevelUpDialog, UI::ILevelUpDialogDelegate>("LevelUpDialogReader");
    RegisterNode<UI::ItemsLayer, UI::IItemsLayerDelegate>("ItemsLayerReader");
    // The two general dialogs take no collaborators, unlike the special ones, which name their
    // delegates or data.
    RegisterNode<Kovo::Dialog>("DialogReader");
    RegisterNode<Kovo::ResizableDialog>("ResizableDialogReader");
    RegisterNode<TestRestartButton>("TestRestartButtonReader");
    RegisterNode<UI::IntensityIndicator>("IntensityIndicatorReader");
    RegisterNode<UI::IntensityParameterIndicator>("IntensityParameterIndicatorReader");
    RegisterNode<UI::ValueParameterIndicator>("ValueParameterIndicatorReader");
    RegisterNode<UI::ValuePeriodParameterIndicator>("ValuePeriodParameterIndicatorReader");
    RegisterNode<UI::SafePanel, Logic::GameDispatcher, UI::ISafePanelDelegate>("SafePanelReader");
    RegisterNode<UI::HomeLayer, UI::IHomeLayerDelegate, UI::IHomeLayerFactory>("HomeLayerReader");
    RegisterNode<UI::ProfileLayer, UI::IProfileLayerDelegate>("ProfileLayerReader");
    RegisterNode<UI::PlayerBar>("PlayerBarReader");
    RegisterNode<UI::HomeButton>("HomeButtonReader");
    RegisterNode<UI::CurrencyLabel>("CurrencyLabelReader");
    RegisterNode<UI::ParameterProgressBar>("ParameterProgressBarReader");
    RegisterNode<UI::ExperienceProgressBar>("ExperienceProgressBarReader");
    RegisterNode<UI::TopBar>("TopBarReader");
    RegisterNode<UI::EnergyPanel, Logic::EnergyFacade>("EnergyPanelReader");
    RegisterNode<UI::RequirementsPanel, UI::IRequirementsItemsFactory>("RequirementsPanelReader");
    RegisterNode<UI::CurrencyItemPanel, UI::ParameterInfoLibrary>("CurrencyItemPanelReader");
    RegisterNode<UI::RequirementsDialog, UI::IRequirementsDialogDelegate>("RequirementsDialogReader");
    RegisterNode<UI::NotificationBadge, Logic::NotificationCenter>("NotificationBadgeReader");
    // Takes ItemsChecker on top of what the plain badge takes. StateCompilator registers that
    // service but StartSceneStateCompilator does not, so this badge belongs to scenes loaded with
    // the main scene's container.
    RegisterNode<UI::ItemNotificationBadge, Logic::NotificationCenter, Logic::ItemsChecker>(
        "ItemNotificationBadgeReader");
    RegisterNode<UI::LoadLayer>("LoadLayerReader");
    RegisterNode<UI::SafeCapacityPanel, Logic::Safe, Logic::GameDispatcher>("SafeCapacityPanelReader");
    RegisterNode<UI::BusinessLossAlertPanel, UI::BusinessLossAlertDelegate, UI::CurrencyPanelFactory>(
        "BusinessLossAlertPanelReader");
    RegisterNode<UI::BusinessLossPanel, UI::IBusinessLossPanelDelegate>("BusinessLossPanelReader");
    RegisterNode<UI::TutorialNotificationDialog, UI::TutorialNotification>("TutorialNotificationDialogReader");
    // SoundManager is registered by both state compilators, so it is at hand in the start scene as
    // well as in the main one. The settings panel and the character notification below rely on it
    // too.
    RegisterNode<UI::TutorialControlDialog, UI::TutorialControlInfo, UI::SoundManager>("TutorialControlDialogReader");
    RegisterNode<UI::StartSceneLayer>("StartSceneLayerReader");
    RegisterNode<UI::SettingsPanel, UI::SoundManager>("SettingsPanelReader");
    RegisterNode<UI::ControlNode, SettingsDialogLauncher>("SettingsButtonReader");
    RegisterNode<UI::CharacterNotificationLayer, UI::SoundManager>("CharacterNotificationLayerReader");
    RegisterNode<UI::RateDialog, UI::RateDialogStep>("RateDialogReader");
    // No collaborators, so the splash scene's layer asks nothing of the container through its
    // reader.
    RegisterNode<UI::SplashSceneLayer>("SplashSceneLayerReader");
    RegisterNode<UI::PromoLayer, UI::PromoInfo>("PromoLayerReader");
    // Already a reader, not a node, hence Register. Through RegisterNode it would be wrapped in
    // NodeReader as if it were the node to build.
    Register<VideoButtonReader>("VideoButtonReader");
    // The delegate is nested in the layer's class, so its full name is needed here and the class
    // must be complete at this point.
    RegisterNode<UI::VideoNotificationLayer, UI::ItemIndicatorFactory, UI::VideoNotificationLayer::IDelegate>(
        "VideoNotificationLayerReader");
    // The string is the key, not the type: renaming a class leaves its key unchanged, and a
    // changed key must be changed wherever it is looked up.
    RegisterNode<Kovo::GradientLayer>("GradientLayerReader");
}

} // namespace Zel::Composition
