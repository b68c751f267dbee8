#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <string>

namespace Zel::Engine {

// A picture to draw with. It needs no renderer until it is drawn.
class Texture : public Ref {
public:
    // A transparent picture that is filled in piece by piece, as a glyph atlas is.
    Texture(int pixelWidth, int pixelHeight);

    // The picture of a resource, from the cache; null when it is missing or damaged.
    static Texture* Load(const std::string& name);

    int GetPixelWidth() const;
    int GetPixelHeight() const;
    Size GetSize() const; // in points

    // Copies in rows of straight-alpha RGBA bytes, top row first.
    void Write(int x, int y, int width, int height, const std::uint8_t* rgba);
};

} // namespace Zel::Engine
