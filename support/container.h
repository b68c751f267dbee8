#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zel {

class Container;

namespace Injection {

using Object = std::shared_ptr<void>;
using Provider = std::function<Object(Container&)>;

// What one registration takes in place of the container's own answer for some of its dependencies.
using Overrides = std::vector<std::pair<std::type_index, Provider>>;

// Turns the object of a registration into a pointer to one of the types it is registered as.
using Cast = void* (*)(void*);

// One way to make an object, and the types it answers for.
struct Recipe {
    std::type_index type;
    Cast castToSelf;
    std::function<Object(Container&, const Overrides&)> make;
    std::vector<std::pair<std::type_index, Cast>> roles;
    Overrides overrides;
    bool isSingle = false;
    Object instance;
};

template <class From, class To>
void* CastObject(void* object)
{
    return static_cast<To*>(static_cast<From*>(object));
}

template <class T>
Object Construct(Container& container, const Overrides& overrides);

} // namespace Injection

// Makes the objects of one scope (the application, a game, a scene, a dialog) and keeps its single instances.
//
// A constructor's parameters are resolved from left to right. Each is one of
//   std::shared_ptr<T>                  the last registration of T
//   std::vector<std::shared_ptr<T>>     every registration of T
//   std::weak_ptr<Container>            the container (std::shared_ptr too, for a constructor that does not keep it)
class Container final : public std::enable_shared_from_this<Container> {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // The last registration of T, ours before our parent's. An unregistered class whose constructor can be served is
    // built anew; anything else is empty.
    template <class T>
    std::shared_ptr<T> resolve();

    // Every registration of T, in registration order, our parent's first.
    template <class T>
    std::vector<std::shared_ptr<T>> resolveAll()
    {
        std::vector<std::shared_ptr<T>> all;
        for (auto& object : ResolveAll(typeid(T), *this)) {
            all.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return all;
    }

private:
    friend class ContainerBuilder;

    struct Binding {
        Injection::Recipe* recipe;
        Injection::Cast cast;
    };
    using Fallback = Injection::Object (*)(Container&, const Injection::Overrides&);

    Container(std::vector<std::unique_ptr<Injection::Recipe>> recipes, std::weak_ptr<Container> parent);

    Injection::Object Resolve(std::type_index type, Fallback buildUnregistered);
    std::vector<Injection::Object> ResolveAll(std::type_index type, Container& asker);
    Injection::Object Produce(const Binding& binding, Container& asker);

    std::shared_ptr<Container> _keptParent;
    std::weak_ptr<Container> _parent;
    std::vector<std::unique_ptr<Injection::Recipe>> _recipes;
    std::unordered_map<std::type_index, std::vector<Binding>> _bindings;
    std::vector<Injection::Recipe*> _creationOrder;
};

// Refines the registration of a T. Without `as` it answers for T; with it, only for the named types and `asSelf`.
template <class T>
class Registration {
public:
    explicit Registration(Injection::Recipe& recipe) : _recipe(recipe) {}

    template <class Role>
    Registration& as()
    {
        _recipe.roles.emplace_back(typeid(Role), &Injection::CastObject<T, Role>);
        return *this;
    }

    Registration& asSelf() { return as<T>(); }

    // Where the constructor asks for a Dependency it gets the Implementation: how decorator chains are linked.
    template <class Dependency, class Implementation>
    Registration& with()
    {
        return with<Dependency>([](Container& container) { return container.resolve<Implementation>(); });
    }

    // Where the constructor asks for a Dependency it gets what `factory(container)` returns.
    template <class Dependency, std::invocable<Container&> Factory>
    Registration& with(Factory factory)
    {
        _recipe.overrides.emplace_back(typeid(Dependency), [factory](Container& container) -> Injection::Object {
            return std::shared_ptr<Dependency>(factory(container));
        });
        return *this;
    }

    // Made once, from the container that holds this registration, whichever nested container asks first.
    Registration& singleInstance()
    {
        _recipe.isSingle = true;
        return *this;
    }

private:
    Injection::Recipe& _recipe;
};

// Gathers registrations and turns them into a container. Building leaves the builder empty.
class ContainerBuilder {
public:
    template <class T>
    Registration<T> registerType()
    {
        return Add<T>(&Injection::Construct<T>);
    }

    template <class T>
    Registration<T> registerInstance(std::shared_ptr<T> instance)
    {
        return registerInstanceFactory([instance](Container&) { return instance; }).singleInstance();
    }

    // `factory(Container&)` returns a std::shared_ptr to the object.
    template <class Factory>
    auto registerInstanceFactory(Factory factory)
    {
        using T = typename std::invoke_result_t<Factory&, Container&>::element_type;
        return Add<T>([factory = std::move(factory)](Container& container, const Injection::Overrides&) mutable {
            return Injection::Object(factory(container));
        });
    }

    // A root container, or one nested in `parent`, which it keeps alive.
    std::shared_ptr<Container> build(std::shared_ptr<Container> parent = nullptr);

    // A nested container for a service of `parent` to keep. It does not keep `parent` alive: that would be a cycle.
    std::shared_ptr<Container> buildOwnedBy(std::weak_ptr<Container> parent);

private:
    using Make = decltype(Injection::Recipe::make);

    template <class T>
    Registration<T> Add(Make make)
    {
        return Registration<T>(AddRecipe(typeid(T), &Injection::CastObject<T, T>, std::move(make)));
    }

    Injection::Recipe& AddRecipe(std::type_index type, Injection::Cast castToSelf, Make make);

    std::vector<std::unique_ptr<Injection::Recipe>> _recipes;
};

namespace Injection {

// Stands for one constructor parameter and turns into whatever that parameter asks for.
class Argument {
public:
    Argument(Container& container, const Overrides& overrides) : _container(container), _overrides(overrides) {}

    template <class T>
    operator std::shared_ptr<T>() const
    {
        using Plain = std::remove_const_t<T>;
        if (const Provider* provider = FindOverride(typeid(Plain))) {
            return std::static_pointer_cast<Plain>((*provider)(_container));
        }
        return _container.resolve<Plain>();
    }

    template <class T>
    operator std::vector<std::shared_ptr<T>>() const
    {
        return _container.resolveAll<T>();
    }

    operator std::weak_ptr<Container>() const { return _container.weak_from_this(); }

private:
    const Provider* FindOverride(std::type_index dependency) const;

    Container& _container;
    const Overrides& _overrides;
};

inline constexpr int kMaxParameters = 20;

template <std::size_t>
using ArgumentAt = Argument;

template <class T, std::size_t... Index>
constexpr bool TakesArguments(std::index_sequence<Index...>)
{
    return std::is_constructible_v<T, ArgumentAt<Index>...>;
}

// The length of the longest constructor that can be served; -1 without one. Plain data is never filled in.
template <class T, int Count = (std::is_aggregate_v<T> || std::is_abstract_v<T> ? 0 : kMaxParameters)>
constexpr int CountParameters()
{
    if constexpr (Count < 0) {
        return -1;
    } else if constexpr (TakesArguments<T>(std::make_index_sequence<Count>())) {
        return Count;
    } else {
        return CountParameters<T, Count - 1>();
    }
}

template <class T, std::size_t... Index>
Object ConstructFrom([[maybe_unused]] const Argument& argument, std::index_sequence<Index...>)
{
    if constexpr (sizeof...(Index) == 0) {
        return std::make_shared<T>();
    } else {
        // Only braces evaluate their elements from left to right.
        return std::shared_ptr<T>(new T{(void(Index), argument)...});
    }
}

template <class T>
Object Construct(Container& container, const Overrides& overrides)
{
    constexpr int count = CountParameters<T>();
    static_assert(count >= 0, "No constructor takes only what a container can give: register a factory");
    return ConstructFrom<T>(Argument(container, overrides), std::make_index_sequence<count>());
}

} // namespace Injection

template <class T>
std::shared_ptr<T> Container::resolve()
{
    static_assert(sizeof(T) > 0, "A resolved type must be complete: include its header");
    if constexpr (std::is_same_v<T, Container>) {
        return shared_from_this();
    } else if constexpr (Injection::CountParameters<T>() >= 0) {
        return std::static_pointer_cast<T>(Resolve(typeid(T), &Injection::Construct<T>));
    } else {
        return std::static_pointer_cast<T>(Resolve(typeid(T), nullptr));
    }
}

} // namespace Zel
