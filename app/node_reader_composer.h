#pragma once

namespace Zel::Composition {

// Makes every node class of the game known to the scene loader.
struct NodeReaderComposer {
    static void RegisterAllReaders();
};

} // namespace Zel::Composition
