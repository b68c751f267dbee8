#pragma once

#include "model/events/event_selector.h"
#include "model/game/game_component.h"

#include <memory>
#include <string>

namespace Zel::Logic {

// Raises questions during turns and takes the player's answers.
class ISuperEventManager : public IGameComponent {
public:
    // Null when no question is waiting.
    virtual const SuperEvent* GetCurrentEvent() const = 0;
    // Closes the question, performs an outcome of the answer and returns its name, which is empty if it has none.
    virtual std::string SelectVariant(int answer) = 0;
};

// Keeps the waiting question. Every turn replaces it, possibly with none.
class SuperEventManager final : public ISuperEventManager {
public:
    SuperEventManager(std::shared_ptr<SuperEventSelector> questions, std::shared_ptr<EventSelector> outcomes,
                      const SuperEvent* current);

    void MakeTurn(const std::string& itemName) override;
    const SuperEvent* GetCurrentEvent() const override { return _current; }
    std::string SelectVariant(int answer) override;

private:
    std::shared_ptr<SuperEventSelector> _questions;
    std::shared_ptr<EventSelector> _outcomes;
    const SuperEvent* _current;
};

// Keeps questions apart: after an answer, the next turns raise none.
class CooldownSuperEventManagerDecorator final : public ISuperEventManager {
public:
    CooldownSuperEventManagerDecorator(std::shared_ptr<ISuperEventManager> inner, int resetValue, int cooldown);

    void MakeTurn(const std::string& itemName) override;
    const SuperEvent* GetCurrentEvent() const override { return _inner->GetCurrentEvent(); }
    std::string SelectVariant(int answer) override;

    // The turns still to pass without a question.
    int GetCooldown() const { return _cooldown; }

private:
    std::shared_ptr<ISuperEventManager> _inner;
    int _resetValue;
    int _cooldown;
};

} // namespace Zel::Logic
