#pragma once

#include <memory>

namespace Zel::Logic {

// A question about the game that decides whether an item or an event is available.
class Condition {
public:
    virtual ~Condition() = default;
    virtual bool IsAvailable() const = 0;
    virtual std::unique_ptr<Condition> Clone() const = 0;
};

// Holds when both parts do; the second is asked only if needed.
class AndCondition final : public Condition {
public:
    AndCondition(std::unique_ptr<Condition> first, std::unique_ptr<Condition> second);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::unique_ptr<Condition> _first;
    std::unique_ptr<Condition> _second;
};

// Holds when either part does; the second is asked only if needed.
class OrCondition final : public Condition {
public:
    OrCondition(std::unique_ptr<Condition> first, std::unique_ptr<Condition> second);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::unique_ptr<Condition> _first;
    std::unique_ptr<Condition> _second;
};

// Holds when its part does not.
class NotCondition final : public Condition {
public:
    explicit NotCondition(std::unique_ptr<Condition> inner);

    bool IsAvailable() const override;
    std::unique_ptr<Condition> Clone() const override;

private:
    std::unique_ptr<Condition> _inner;
};

} // namespace Zel::Logic
