/*
 * Implements the action factory with objects that carry a sentence instead of an effect. The
 * create methods put the words together and wrap them in an action or a condition; performing or
 * asking it adds its words to the factory's log. Describe clears that log, runs one object and
 * returns what was written. The objects refer back to the factory, so it must outlive them and
 * their clones.
 */
#pragma once

#include "model/actions/action_factory.h"

#include <sstream>

namespace Zel::Testing {

// Makes actions and conditions that only tell what they stand for, so a test can read a table back in words.
class DescribingFactory final : public Logic::IActionFactory {
public:
    using ActionPtr = std::unique_ptr<Logic::Action>;
    using ConditionPtr = std::unique_ptr<Logic::Condition>;

    // What the action does, in order.
    std::string Describe(const ActionPtr& action) const
    {
        // Cleared first, so that the result covers this action alone. A null action gives an empty
        // string.
        _log.clear();
        if (action) {
            action->Perform();
        }
        return _log;
    }

    // What the condition asks, in order, and "fails" if it does.
    std::string Describe(const ConditionPtr& condition) const
    {
        _log.clear();
        // The question logs its words before it answers, so with `answer` set to false the result
        // reads "Love >= 5, fails".
        if (condition && !condition->IsAvailable()) {
            Log("fails");
        }
        return _log;
    }

    ActionPtr Create(Logic::Parameter amount) const override { return Make(ToString(amount.type), ' ', amount.value); }
    ActionPtr Create(Logic::BaseParameterRange<Logic::Parameter> range) const override
    {
        return Make(ToString(range.min.type), ' ', range.min.value, " to ", range.max.value);
    }
    ActionPtr Create(Logic::ParameterPercents share) const override
    {
        return Make(ToString(share.type), " share ", share.value);
    }
    ActionPtr Create(Logic::BaseParameterRange<Logic::ParameterPercents> range) const override
    {
        return Make(ToString(range.min.type), " share ", range.min.value, " to ", range.max.value);
    }
    ActionPtr CreateBusinessUpgrade(Logic::Business business) const override
    {
        return Make("give ", business.name, '/', business.level);
    }
    ActionPtr CreateBusinessRemove(Logic::Business business) const override { return Make("take ", business.name); }
    ActionPtr CreateRandom(ActionPtr action, double chance) const override
    {
        // The inner action is put into words at once, and only its text lives on, as in "Rubles 10
        // with chance 0.5". This goes through Describe and so clears the log.
        return Make(Describe(action), " with chance ", chance);
    }

    ConditionPtr CreateLevelEqualOrGreater(int level) const override { return Ask("level >= ", level); }
    ConditionPtr CreateParameterEqualOrGreater(Logic::Parameter threshold) const override
    {
        return Ask(ToString(threshold.type), " >= ", threshold.value);
    }
    ConditionPtr CreateParameterLess(Logic::Parameter threshold) const override
    {
        return Ask(ToString(threshold.type), " < ", threshold.value);
    }
    ConditionPtr CreateBusinessEqualOrGreater(Logic::Business business) const override
    {
        return Ask(business.name, " >= ", business.level);
    }
    ConditionPtr CreateBusinessEqual(Logic::Business business) const override
    {
        return Ask(business.name, " == ", business.level);
    }

    // What every condition answers.
    bool answer = true;

private:
    // A clone copies the reference too and writes to the same factory's log.
    struct Deed final : Logic::Action {
        Deed(const DescribingFactory& factory, std::string text) : factory(factory), text(std::move(text)) {}
        void Perform() const override { factory.Log(text); }
        ActionPtr Clone() const override { return std::make_unique<Deed>(*this); }

        const DescribingFactory& factory;
        std::string text;
    };

    // `answer` is read when the condition is asked, not when it is made, so a test can change it
    // in between.
    struct Question final : Logic::Condition {
        explicit Question(Deed asking) : asking(std::move(asking)) {}
        bool IsAvailable() const override
        {
            asking.Perform();
            return asking.factory.answer;
        }
        ConditionPtr Clone() const override { return std::make_unique<Question>(*this); }

        Deed asking;
    };

    // A default stream writes the numbers, so 10.0 becomes "10" and long fractions are cut to six
    // significant digits.
    template <class... Words>
    Deed Say(const Words&... words) const
    {
        std::ostringstream text;
        (text << ... << words);
        return {*this, text.str()};
    }

    template <class... Words>
    ActionPtr Make(const Words&... words) const
    {
        return std::make_unique<Deed>(Say(words...));
    }

    template <class... Words>
    ConditionPtr Ask(const Words&... words) const
    {
        return std::make_unique<Question>(Say(words...));
    }

    // Joins the entries with ", ", so an action that performs several deeds reads as a list in
    // their order.
    void Log(const std::string& text) const { _log += (_log.empty() ? "" : ", ") + text; }

    // Mutable, because the create, perform and describe methods that lead to a change of it are
    // const.
    mutable std::string _log;
};

} // namespace Zel::Testing
