#pragma once

#include "engine/app/fatal_error.h"
#include "scene/loading/node_factory.h"

namespace Zel::Composition {

// Loads a scene that the game cannot run without. If it is missing, damaged or not a T, the game ends.
template <class T>
T* LoadVitalScene(Container& container, const std::string& name, Engine::Size size)
{
    T* root = container.resolve<Kovo::INodeFactory>()->CreateAs<T>(name, size);
    if (!root) {
        throw Engine::FatalError("the scene " + name + " is missing or damaged",
                                 "Файл игры «" + name + "» поврежден или пропал.\nПереустановите игру.");
    }
    return root;
}

} // namespace Zel::Composition
