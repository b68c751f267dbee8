/*
 * Keeps the containers as a stack whose last pushed entry is the current one, so that a load
 * nested in another uses its own and then uncovers the outer one.
 */
#include "scene/loading/node_reader.h"

namespace Zel::Composition {

std::vector<std::shared_ptr<Container>> NodeReaderContainerSource::_containersStack;

std::shared_ptr<Container> NodeReaderContainerSource::GetContainer()
{
    return _containersStack.empty() ? nullptr : _containersStack.back();
}

void NodeReaderContainerSource::PushContainer(std::shared_ptr<Container> container)
{
    _containersStack.push_back(std::move(container));
}

void NodeReaderContainerSource::PopContainer()
{
    if (!_containersStack.empty()) {
        _containersStack.pop_back();
    }
}

} // namespace Zel::Composition
