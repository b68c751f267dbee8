#pragma once

#include "model/game/turn_counter.h"

#include <memory>

namespace Zel::UI {

// The player's final answers to the request for a rating.
class IAppRateActivator {
public:
    virtual ~IAppRateActivator() = default;
    virtual void RateApp() = 0;
    virtual void Support() = 0;
    virtual void Cancel() = 0;
};

// Has the game ask for a rating on every turn that is a multiple of a period, until any answer is given.
class AppRateManager final : public IAppRateActivator {
public:
    AppRateManager(std::shared_ptr<Logic::TurnCounter> turns, std::shared_ptr<IAppRateActivator> inner, bool isAnswered,
                   int period)
        : _turns(std::move(turns)), _inner(std::move(inner)), _isAnswered(isAnswered), _period(period)
    {
    }

    bool IsAvailable() const { return !_isAnswered && _turns->GetTurn() % _period == 0; }
    bool IsAnswered() const { return _isAnswered; }

    void RateApp() override { Answer(&IAppRateActivator::RateApp); }
    void Support() override { Answer(&IAppRateActivator::Support); }
    void Cancel() override { Answer(&IAppRateActivator::Cancel); }

private:
    void Answer(void (IAppRateActivator::*answer)())
    {
        (*_inner.*answer)();
        _isAnswered = true;
    }

    std::shared_ptr<Logic::TurnCounter> _turns;
    std::shared_ptr<IAppRateActivator> _inner;
    bool _isAnswered;
    int _period;
};

} // namespace Zel::UI
