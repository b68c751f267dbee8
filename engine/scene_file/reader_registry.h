#pragma once

#include <string>

namespace Zel::Engine {

class NodeReader;

// Knows the reader of each node class by the class's name followed by "Reader".
class ReaderRegistry {
public:
    using Accessor = NodeReader* (*)();

    ReaderRegistry() = delete;

    // The first registration of a name holds.
    static void Register(const std::string& readerName, Accessor accessor);
    // Gives the stock classes their readers, unless that has been done since the last Clear. Loading a scene does it.
    static void RegisterStockReaders();
    static void Clear();

    // Null for a name that is not registered.
    static NodeReader* Find(const std::string& readerName);
};

} // namespace Zel::Engine
