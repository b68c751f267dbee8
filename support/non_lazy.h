#pragma once

#include "support/container.h"

namespace Zel::Composition {

// Marks something that a context creates as soon as its container is ready, without anyone asking for it.
class INonLazyComponent {
public:
    virtual ~INonLazyComponent() = default;
};

// Brings every registration of T into being; the container keeps them.
template <class T>
class NonLazyComponent final : public INonLazyComponent {
public:
    explicit NonLazyComponent(const std::shared_ptr<Container>& container) { container->resolveAll<T>(); }
};

// Has the single instances of T, registered beside this call, created by CreateNonLazyComponents.
template <class T>
void MakeNonLazy(ContainerBuilder& builder)
{
    builder.registerType<NonLazyComponent<T>>().template as<INonLazyComponent>().singleInstance();
}

// Registers T as a single instance that CreateNonLazyComponents creates.
template <class T>
void RegisterNonLazy(ContainerBuilder& builder)
{
    builder.registerType<T>().singleInstance();
    MakeNonLazy<T>(builder);
}

// Creates the eager components in registration order.
inline void CreateNonLazyComponents(Container& container)
{
    container.resolveAll<INonLazyComponent>();
}

} // namespace Zel::Composition
