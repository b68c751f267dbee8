/*
 * Does the untyped work behind the container templates. A builder gathers recipes, and the
 * container's constructor indexes them by the types they answer for. Resolve then searches from
 * the asking container up through its parents, and Produce makes or reuses the object and casts it
 * to the requested type. Objects under construction stand on a per-thread stack, which reveals
 * dependency cycles.
 */
#include "support/container.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <string>

namespace Zel {

namespace {

std::string NameOf(std::type_index type)
{
    // The demangled name is allocated with malloc, hence the free; it is null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

// Marks an object as under construction, and stops the program when making it turns out to need itself.
class CycleGuard {
public:
    CycleGuard(const Container& container, const Injection::Recipe* recipe, std::type_index type)
    {
        const Step step{&container, recipe, type};
        // All three fields must match: a decorator and its inner object are different recipes, and
        // one recipe may be under construction for two containers at once. Unregistered classes
        // have no recipe, so their type tells them apart.
        const bool isCycle = std::find(_steps.begin(), _steps.end(), step) != _steps.end();
        // Pushed before reporting, so that the chain ends with the repeated type, as in "A -> B ->
        // A".
        _steps.push_back(step);
        if (isCycle) {
            Report();
        }
    }

    CycleGuard(const CycleGuard&) = delete;
    CycleGuard& operator=(const CycleGuard&) = delete;
    ~CycleGuard() { _steps.pop_back(); }

private:
    struct Step {
        const Container* container;
        const Injection::Recipe* recipe;
        std::type_index type;

        bool operator==(const Step&) const = default;
    };

    [[noreturn]] static void Report()
    {
        std::string chain;
        for (const Step& step : _steps) {
            chain += (chain.empty() ? "" : " -> ") + NameOf(step.type);
        }
        std::fprintf(stderr, "Dependency cycle: %s\n", chain.c_str());
        std::abort();
    }

    static inline thread_local std::vector<Step> _steps;
};

Injection::Object Make(Injection::Recipe& recipe, Container& container)
{
    const CycleGuard guard(container, &recipe, recipe.type);
    return recipe.make(container, recipe.overrides);
}

} // namespace

const Injection::Provider* Injection::Argument::FindOverride(std::type_index dependency) const
{
    // Searched from the back, so the last `with` for a type wins.
    const auto found = std::find_if(_overrides.rbegin(), _overrides.rend(),
                                    [&](const auto& entry) { return entry.first == dependency; });
    return found == _overrides.rend() ? nullptr : &found->second;
}

Container::Container(std::vector<std::unique_ptr<Injection::Recipe>> recipes, std::weak_ptr<Container> parent)
    : _parent(std::move(parent)), _recipes(std::move(recipes))
{
    for (const auto& recipe : _recipes) {
        // Only now is it certain that no `as` followed the registration, so the default role is
        // added here.
        if (recipe->roles.empty()) {
            recipe->roles.emplace_back(recipe->type, recipe->castToSelf);
        }
        for (const auto& [role, cast] : recipe->roles) {
            _bindings[role].push_back({recipe.get(), cast});
        }
    }
}

Container::~Container()
{
    // Newest first, so that nothing outlives what it was built from.
    for (auto recipe = _creationOrder.rbegin(); recipe != _creationOrder.rend(); ++recipe) {
        (*recipe)->instance.reset();
    }
}

Injection::Object Container::Resolve(std::type_index type, Fallback buildUnregistered)
{
    for (auto owner = weak_from_this().lock(); owner; owner = owner->_parent.lock()) {
        if (const auto found = owner->_bindings.find(type); found != owner->_bindings.end()) {
            // The nearest container with a registration wins, and its last registration counts.
            // The asking container goes along, because an object that is not single takes its
            // dependencies from there, even when its recipe belongs to a parent.
            return owner->Produce(found->second.back(), *this);
        }
    }
    if (!buildUnregistered) {
        return nullptr;
    }
    const CycleGuard guard(*this, nullptr, type);
    return buildUnregistered(*this, {});
}

std::vector<Injection::Object> Container::ResolveAll(std::type_index type, Container& asker)
{
    std::vector<Injection::Object> all;
    if (const auto parent = _parent.lock()) {
        all = parent->ResolveAll(type, asker);
    }
    if (const auto found = _bindings.find(type); found != _bindings.end()) {
        for (const Binding& binding : found->second) {
            all.push_back(Produce(binding, asker));
        }
    }
    return all;
}

Injection::Object Container::Produce(const Binding& binding, Container& asker)
{
    Injection::Recipe& recipe = *binding.recipe;
    if (recipe.isSingle && !recipe.instance) {
        // Dependencies are resolved inside Make, so they enter the creation order first. If A
        // needs B and both are single, the order is B, A, and the destructor releases A before B.
        // An empty result is not remembered: the next request runs the recipe again.
        recipe.instance = Make(recipe, *this);
        _creationOrder.push_back(&recipe);
    }
    const Injection::Object object = recipe.isSingle ? recipe.instance : Make(recipe, asker);
    // The result shares ownership of the whole object but points at the requested type within it,
    // whose address can differ under multiple inheritance. The templates cast straight from void
    // and rely on this.
    return object ? Injection::Object(object, binding.cast(object.get())) : nullptr;
}

std::shared_ptr<Container> ContainerBuilder::build(std::shared_ptr<Container> parent)
{
    // The parent is passed as a copy here and moved only afterwards, so that it is still there to
    // be kept.
    auto container = buildOwnedBy(parent);
    container->_keptParent = std::move(parent);
    return container;
}

std::shared_ptr<Container> ContainerBuilder::buildOwnedBy(std::weak_ptr<Container> parent)
{
    return std::shared_ptr<Container>(new Container(std::exchange(_recipes, {}), std::move(parent)));
}

Injection::Recipe& ContainerBuilder::AddRecipe(std::type_index type, Injection::Cast castToSelf, Make make)
{
    _recipes.push_back(std::make_unique<Injection::Recipe>(Injection::Recipe{type, castToSelf, std::move(make)}));
    return *_recipes.back();
}

} // namespace Zel
