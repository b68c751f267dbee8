#pragma once

#include "model/random/randomizer.h"

#include <deque>
#include <memory>

namespace Zel::Testing {

// A random source that a test dictates: the queued draws first, then `usual` for ever. Its clones follow the same
// script, so the test also steers the actions made from it.
class ScriptedRandomizer final : public Logic::Randomizer {
public:
    explicit ScriptedRandomizer(double usual = 0) { SetUsual(usual); }

    void SetUsual(double draw) { _script->usual = draw; }
    void Queue(std::initializer_list<double> draws) { _script->queued.insert(_script->queued.end(), draws); }

    using Randomizer::Evaluate;
    double Evaluate() override
    {
        if (_script->queued.empty()) {
            return _script->usual;
        }
        const double draw = _script->queued.front();
        _script->queued.pop_front();
        return draw;
    }

    std::shared_ptr<Randomizer> Clone() const override { return std::make_shared<ScriptedRandomizer>(*this); }

private:
    struct Script {
        std::deque<double> queued;
        double usual = 0;
    };

    std::shared_ptr<Script> _script = std::make_shared<Script>();
};

} // namespace Zel::Testing
