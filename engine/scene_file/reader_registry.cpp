#include "engine/scene_file/reader_registry.h"

#include "engine/scene_file/node_reader.h"

#include <unordered_map>
#include <utility>

namespace Zel::Engine {

namespace {

struct Registry {
    std::unordered_map<std::string, ReaderRegistry::Accessor> accessors;
    bool hasStockReaders = false;
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

template <class T>
void RegisterStock(const std::string& className)
{
    ReaderRegistry::Register(className + "Reader", &GetReader<StockReader<T>>);
}

} // namespace

void ReaderRegistry::Register(const std::string& readerName, Accessor accessor)
{
    GetRegistry().accessors.emplace(readerName, accessor);
}

void ReaderRegistry::RegisterStockReaders()
{
    if (std::exchange(GetRegistry().hasStockReaders, true)) {
        return;
    }
    RegisterStock<Node>("Node");
}

void ReaderRegistry::Clear()
{
    GetRegistry() = {};
}

NodeReader* ReaderRegistry::Find(const std::string& readerName)
{
    const auto& accessors = GetRegistry().accessors;
    const auto found = accessors.find(readerName);
    return found == accessors.end() ? nullptr : found->second();
}

} // namespace Zel::Engine
