#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/bitmap.h"

#include <cstdint>
#include <map>
#include <string>

namespace Zel::Engine {

// Which copy of a texture is drawn.
struct TextureVariant {
    // Each halves the picture, which keeps it smooth when it is drawn small.
    int halvings = 0;
    bool isGrey = false;

    auto operator<=>(const TextureVariant&) const = default;
};

// A picture to draw with. One from a file holds no pixels: the renderer decodes them when it first draws it.
class Texture : public Ref {
public:
    // A transparent picture that is filled in piece by piece, as a glyph atlas is. It has no variants.
    Texture(int pixelWidth, int pixelHeight);
    Texture(std::string path, PixelSize size, float pixelsPerPoint);

    // The picture of a resource, from the director's cache; null when it is missing or damaged.
    static Texture* Load(const std::string& name);

    int GetPixelWidth() const { return _size.width; }
    int GetPixelHeight() const { return _size.height; }
    Size GetSize() const; // in points

    // Copies in rows of straight-alpha RGBA bytes, top row first.
    void Write(int x, int y, int width, int height, const std::uint8_t* rgba);
    // Changes with every Write.
    unsigned GetRevision() const { return _revision; }

    bool HasVariants() const { return !_path.empty(); }
    // One transparent pixel when the file turns out to be damaged.
    Bitmap Decode(TextureVariant variant) const;

private:
    std::string _path;
    PixelSize _size;
    float _pixelsPerPoint = 1;
    Bitmap _written;
    unsigned _revision = 0;
};

// Shares the pictures of resources by their names. A sprite frame is such a picture.
class TextureCache {
public:
    Texture* Load(const std::string& name, float pixelsPerPoint);

    // Forgets the pictures that nothing shows, once the nodes removed in this frame are gone.
    void DropUnused() { _isDropRequested = true; }
    void OnFrameEnded();

private:
    std::map<std::string, RefPtr<Texture>> _textures;
    bool _isDropRequested = false;
};

} // namespace Zel::Engine
