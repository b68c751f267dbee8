/*
 * Decides whether a stage has a loss dialog to open. One stage first settles the queued losses
 * that need no dialog, then opens for those that remain. The other asks for a forecast and keeps
 * the dialog built from it until Create hands it over.
 */
#include "dialogs/business_loss/business_loss_stages.h"

namespace Zel::UI {

namespace {

constexpr auto kBusinessPrefix = "business";
constexpr int kFirstWarningTurns = 7;
constexpr int kLastWarningTurns = 1;

} // namespace

BusinessLossGameStage::BusinessLossGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                             std::shared_ptr<Logic::BusinessLossQueue> queue,
                                             std::shared_ptr<Logic::IBusinessManager> businesses,
                                             std::shared_ptr<IBusinessLossDialogFactory> dialogFactory)
    : DialogGameStage(std::move(dialogManager)),
      _queue(std::move(queue)),
      _businesses(std::move(businesses)),
      _dialogFactory(std::move(dialogFactory))
{
}

bool BusinessLossGameStage::WillOpen()
{
    // Clear hands back the entries that go without a dialog; what it leaves in the queue decides
    // the answer below.
    for (const Logic::Business& lost : _queue->Clear(kBusinessPrefix)) {
        _businesses->Remove(lost.name);
    }
    return !_queue->IsEmpty();
}

BusinessLossAlertGameStage::BusinessLossAlertGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                                       std::shared_ptr<IBusinessLossAlertDialogFactory> dialogFactory,
                                                       std::shared_ptr<Logic::IBusinessLossAnalyser> analyser)
    : DialogGameStage(std::move(dialogManager)),
      _dialogFactory(std::move(dialogFactory)),
      _analyser(std::move(analyser))
{
}

bool BusinessLossAlertGameStage::WillOpen()
{
    // Create empties this pointer, so asking again before then reuses the dialog, and asking after
    // it makes a new forecast.
    if (_prepared) {
        return true;
    }
    Logic::BusinessLossAnalysis analysis = _analyser->Estimate(kFirstWarningTurns);
    // A loss 7 turns or 1 turn ahead is announced; one 4 turns ahead is not, so the player isn't
    // warned every turn.
    if (analysis.businesses.empty() || (analysis.turn != kFirstWarningTurns && analysis.turn != kLastWarningTurns)) {
        return false;
    }
    _prepared = _dialogFactory->Create(std::move(analysis));
    return true;
}

} // namespace Zel::UI
