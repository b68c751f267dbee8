#pragma once

#include "engine/scene_file/node_reader.h"

namespace Zel::Kovo {

// Reads a skeleton from the custom property "skeleton[;atlas[;animation]]" and loops the animation.
class SkeletonAnimationReader final : public Engine::NodeReader {
public:
    // Skeleton descriptions are in half points.
    static constexpr float kScale = 0.5f;

    Engine::Node* CreateNode(const Engine::NodeOptions& options) const override;
};

// Makes every list view a ListViewWithOffsets without a scroll bar.
class ListViewReader final : public Engine::NodeReader {
public:
    Engine::Node* CreateNode(const Engine::NodeOptions& options) const override;
};

// Makes a line of every text no taller than its capitals need, and keeps the distance between lines.
class TextReader final : public Engine::NodeReader {
public:
    Engine::Node* CreateNode(const Engine::NodeOptions& options) const override;
};

} // namespace Zel::Kovo
