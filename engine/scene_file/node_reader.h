#pragma once

#include "engine/core/node.h"
#include "engine/scene_file/node_options.h"

namespace Zel::Engine {

// Makes the nodes of one class of the scene files.
class NodeReader {
public:
    virtual ~NodeReader() = default;

    // The new node with its properties set and no children yet. Null leaves it and its subtree out of the scene.
    virtual Node* CreateNode(const NodeOptions& options) const = 0;

protected:
    // Applies the attributes of every stock class that the node is or derives from. Returns the node; null stays null.
    template <std::derived_from<Node> T>
    static T* SetProperties(T* node, const NodeOptions& options)
    {
        if (node) {
            ApplyOptions(*node, options);
        }
        return node;
    }

private:
    static void ApplyOptions(Node& node, const NodeOptions& options);
};

// The one reader of its class, for the registry: `&GetReader<MyReader>`.
template <std::derived_from<NodeReader> Reader>
NodeReader* GetReader()
{
    static Reader reader;
    return &reader;
}

// Reads a class whose nodes are made without arguments.
template <std::derived_from<Node> T>
class StockReader : public NodeReader {
public:
    Node* CreateNode(const NodeOptions& options) const override { return SetProperties(create<T>(), options); }
};

} // namespace Zel::Engine
