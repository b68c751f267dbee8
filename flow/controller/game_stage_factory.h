/*
 * Interface through which pipelines of game stages are put together, and the composer hook that
 * registers an implementation in the container. Sequence and parallel stages take other stages as
 * children, so a pipeline is built from the inside out. Stages handed out as DialogStage also
 * offer WillOpen and HasWork, so a caller can ask whether there is anything to do before
 * performing them.
 */
#pragma once

#include "flow/stages/game_stage.h"
#include "support/container.h"

namespace Zel::Composition {

// Supplies the stages of the game controller's pipelines.
class IGameStageFactory {
public:
    using Stage = std::shared_ptr<UI::GameStage>;
    using DialogStage = std::shared_ptr<UI::DialogGameStage>;

    virtual ~IGameStageFactory() = default;

    // A new stage each time.
    virtual Stage CreateSequenceStage(UI::GameStages children) = 0;
    virtual Stage CreateParallelStage(UI::GameStages children) = 0;
    virtual Stage CreateDelayStage(float seconds) = 0;

    // The same stage each time.
    virtual Stage CreateTopBarStage() = 0;
    virtual Stage CreateHomeStage() = 0;
    // Because one object is handed out each time, pipelines that hold it share its state: a dialog
    // opened through one of them makes IsDone false for the other too.
    virtual DialogStage CreateLevelUpStage() = 0;
    virtual Stage CreateDispatcherStage() = 0;
    virtual Stage CreateSaveStage() = 0;
    virtual Stage CreateTutorialStage() = 0;
    virtual Stage CreateAdsStage() = 0;
    virtual DialogStage CreateAppRateStage() = 0;
    virtual DialogStage CreateFailAlertStage() = 0;
    virtual DialogStage CreateBusinessLossAlertStage() = 0;
    virtual DialogStage CreateEnergyAlertStage() = 0;
    virtual DialogStage CreateFailStage() = 0;
    virtual DialogStage CreateBusinessLossStage() = 0;
    virtual DialogStage CreateEventStage() = 0;
    virtual DialogStage CreateDailyBonusStage() = 0;
    virtual DialogStage CreatePetsStage() = 0;
    virtual DialogStage CreateWatchRewardStage() = 0;
    virtual DialogStage CreateVideoBonusStage() = 0;
};

// Registers the stage factory of the main scene.
struct GameStageFactoryComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
