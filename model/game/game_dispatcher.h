#pragma once

#include "model/dispatcher.h"

namespace Zel::Logic {

// Hears that the state of the game has changed.
class IGameHandler {
public:
    virtual ~IGameHandler() = default;
    virtual void OnStateChanged() {}
};

// Tells the screens to refresh, after a turn or any other change of the game.
class GameDispatcher : public Dispatcher<IGameHandler> {
public:
    void StateChanged() { Post(&IGameHandler::OnStateChanged); }
};

} // namespace Zel::Logic
