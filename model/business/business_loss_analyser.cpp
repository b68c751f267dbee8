/*
 * Forecasts losses by playing turns in a sandbox with its own player, tasks and queue. The two
 * decorators prepare it, one by copying the player and the other by rebuilding the tasks, before
 * they pass the call inward to the analyser that runs the turns. All of them must be given the
 * same sandbox objects, or the run would start from stale state.
 */
#include "model/business/business_loss_analyser.h"

namespace Zel::Logic {

BusinessLossAnalyser::BusinessLossAnalyser(std::shared_ptr<BusinessPaymentInfoLibrary> payments,
                                           std::shared_ptr<BusinessLossQueue> sandboxQueue,
                                           std::shared_ptr<TaskManager> sandboxTasks)
    : _payments(std::move(payments)), _sandboxQueue(std::move(sandboxQueue)), _sandboxTasks(std::move(sandboxTasks))
{
}

BusinessLossAnalysis BusinessLossAnalyser::Estimate(int turns)
{
    BusinessLossAnalysis analysis;
    do {
        // With turns at 5 and the first loss queued during the third pass, the loop stops with
        // turn at 3.
        _sandboxTasks->MakeTurn({});
        ++analysis.turn;
    } while (analysis.turn < turns && _sandboxQueue->IsEmpty());

    // Draining also readies the queue for the next forecast, which a leftover entry would end
    // after one turn.
    analysis.businesses = _sandboxQueue->Clear();
    analysis.currency = _payments->GetRequiredPeriodicCurrency(analysis.businesses);
    return analysis;
}

BusinessLossAnalyserPlayerDecorator::BusinessLossAnalyserPlayerDecorator(std::shared_ptr<IBusinessLossAnalyser> inner,
                                                                         std::shared_ptr<Player> realPlayer,
                                                                         std::shared_ptr<Player> sandboxPlayer)
    : _inner(std::move(inner)), _realPlayer(std::move(realPlayer)), _sandboxPlayer(std::move(sandboxPlayer))
{
}

// Assigns into the existing sandbox Player instead of swapping the pointer, so other holders of
// that pointer see the fresh values.
BusinessLossAnalysis BusinessLossAnalyserPlayerDecorator::Estimate(int turns)
{
    *_sandboxPlayer = *_realPlayer;
    return _inner->Estimate(turns);
}

BusinessLossAnalyserTaskDecorator::BusinessLossAnalyserTaskDecorator(
    std::shared_ptr<IBusinessTaskFactory> sandboxFactory, std::shared_ptr<BusinessManager> realBusinesses,
    std::shared_ptr<TaskManager> sandboxTasks, std::shared_ptr<IBusinessLossAnalyser> inner)
    : _sandboxFactory(std::move(sandboxFactory)),
      _realBusinesses(std::move(realBusinesses)),
      _sandboxTasks(std::move(sandboxTasks)),
      _inner(std::move(inner))
{
}

BusinessLossAnalysis BusinessLossAnalyserTaskDecorator::Estimate(int turns)
{
    // Tasks left from an earlier forecast would otherwise run beside the new ones.
    _sandboxTasks->UnscheduleAll();
    for (const Business& business : _realBusinesses->GetAllBusiness()) {
        _sandboxTasks->Schedule(_sandboxFactory->Create(business));
    }
    return _inner->Estimate(turns);
}

} // namespace Zel::Logic
