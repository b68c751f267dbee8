/*
 * Turns the saved interface state into registrations. A deserializer passes what it reads to a
 * compilator, whose setters register the services made from the values; when a load fails, the
 * defaults go through the same setters. The main scene uses StateCompilator for both parts of the
 * save, the start scene its base class for the permanent part alone.
 */
#include "app/main_scene/state_storage.h"

#include "app/main_scene/state_facade.h"
#include "flow/tutorial/tutorial_composer.h"
#include "services/ads/ads_composer.h"
#include "services/rating/rate_dialog.h"

namespace Zel::Composition {

namespace {

using Names = std::vector<std::string>;

// Takes the sound switches and passes over the rest.
class StartSceneStateCompilator : public UI::IStateCompilator {
public:
    explicit StartSceneStateCompilator(ContainerBuilder& builder) : _builder(builder) {}

    // These setters are empty rather than absent, because a load or the defaults may call them
    // whichever compilator is in use.
    void SetSectionsLayersState(UI::LayerPositions) override {}
    void SetItemsLayersState(UI::LayerPositions) override {}
    void SetCheckedItemsState(Names) override {}
    void SetFinishedTutorialStages(Names) override {}
    void SetWasRated(bool) override {}

    void SetSoundMusicStage(UI::SoundMusicSwitches switches) override
    {
        // The switches are captured by value, since the factory runs long after this call. The
        // scheduler is resolved only then, so it may be registered later than the sound manager.
        _builder
            .registerInstanceFactory([switches](Container& context) {
                const auto [isSoundOn, isMusicOn] = switches;
                return std::make_shared<UI::SoundManager>(context.resolve<Kovo::Scheduler>(), isSoundOn, isMusicOn);
            })
            .singleInstance();
    }

protected:
    // Held by reference: the builder must outlive the compilator's use.
    ContainerBuilder& _builder;
};

// Takes every value.
class StateCompilator final : public StartSceneStateCompilator {
public:
    using StartSceneStateCompilator::StartSceneStateCompilator;

    void SetSectionsLayersState(UI::LayerPositions positions) override
    {
        RegisterMadeFrom<UI::SectionsLayerState>(std::move(positions));
    }

    void SetItemsLayersState(UI::LayerPositions positions) override
    {
        RegisterMadeFrom<UI::ItemsLayerState>(std::move(positions));
    }

    void SetCheckedItemsState(Names itemNames) override { RegisterMadeFrom<Logic::ItemsChecker>(std::move(itemNames)); }

    void SetFinishedTutorialStages(Names sequenceNames) override
    {
        TutorialComposer::Compose(_builder, std::move(sequenceNames));
    }

    // Each load of the permanent part ends here, saved or not: the ads come after the tutorial, before the prompt.
    void SetWasRated(bool wasRated) override
    {
        AdsComposer::Compose(_builder);
        RateDialogComposer::Compose(_builder, wasRated);
    }

private:
    // A single T, made from the saved value when it is first asked for.
    template <class T, class Value>
    void RegisterMadeFrom(Value value)
    {
        // The factory moves the value out, so it can serve one call only. singleInstance keeps it
        // to that; without it a second T would be made from a moved-from value.
        _builder
            .registerInstanceFactory(
                [value = std::move(value)](Container&) mutable { return std::make_shared<T>(std::move(value)); })
            .singleInstance();
    }
};

void LoadPermanentState(UI::GameLoader& loader, const std::shared_ptr<UI::IStateCompilator>& compilator)
{
    if (UI::StateDeserializer deserializer(compilator); !loader.LoadPermanent(deserializer)) {
        // Follows the order that SetWasRated relies on: it comes last, because it registers the
        // ads and the rating prompt after the tutorial.
        compilator->SetFinishedTutorialStages({});
        compilator->SetSoundMusicStage({true, true});
        compilator->SetWasRated(false);
    }
}

void LoadGameState(UI::GameLoader& loader, const std::shared_ptr<UI::IStateCompilator>& compilator)
{
    if (UI::StateDeserializer deserializer(compilator); !loader.Load(deserializer)) {
        compilator->SetSectionsLayersState({});
        compilator->SetItemsLayersState({});
        // With no saved game these three items count as checked from the start.
        compilator->SetCheckedItemsState({"love1", "school1", "respect1"});
    }
}

} // namespace

void StateStorageComposer::Compose(ContainerBuilder& builder, UI::GameLoader& loader)
{
    const auto compilator = std::make_shared<StateCompilator>(builder);
    // The permanent part goes first, so its services are registered ahead of those of the single
    // game. Each part falls back to its defaults on its own.
    LoadPermanentState(loader, compilator);
    LoadGameState(loader, compilator);
    builder.registerType<UI::StateFacade>().as<UI::IStateFacade>().singleInstance();
    builder.registerType<UI::StateSerializer>().singleInstance();
}

void StateStorageComposer::ComposeForStartScene(ContainerBuilder& builder, UI::GameLoader& loader)
{
    // The base compilator ignores all but the sound switches, so neither the tutorial nor the ads
    // or the rating prompt are registered here.
    LoadPermanentState(loader, std::make_shared<StartSceneStateCompilator>(builder));
}

} // namespace Zel::Composition
