#pragma once

#include "engine/scene_file/node_options.h"
#include "tools/bake/font.h"
#include "tools/bake/scenes/element.h"
#include "tools/bake/scenes/vocabulary.h"

#include <mutex>

namespace Zel::Bake {

// Checks that what a node names is among the baked resources. Threads may share it.
class References {
public:
    explicit References(std::string bakedFolder) : _bakedFolder(std::move(bakedFolder)) {}

    // Fails the element at the first picture, font, glyph, sound, skeleton or skeleton's animation that is missing.
    void Check(const Engine::NodeOptions& options, const AttributeTypes& types, const Element& element) const;

private:
    std::string Require(const char* kind, const char* folder, const std::string& name, const Element& element) const;
    void CheckGlyphs(const std::string& text, const std::string& font, const Element& element) const;
    void CheckSkeleton(const std::string& property, const Element& element) const;

    std::string _bakedFolder;
    mutable std::mutex _fontsMutex;
    mutable std::map<std::string, Font> _fonts;
};

} // namespace Zel::Bake
