#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/bitmap.h"

#include <cstdint>
#include <functional>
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
    // A transparent picture that is painted white piece by piece, as a glyph atlas is. It has no variants.
    Texture(int pixelWidth, int pixelHeight);
    Texture(std::string path, PixelSize size, float pixelsPerPoint);

    // The picture of a resource, from the director's cache; null when it is missing or damaged.
    static Texture* Load(const std::string& name);

    int GetPixelWidth() const { return _size.width; }
    int GetPixelHeight() const { return _size.height; }
    Size GetSize() const; // in points

    // Copies in rows of bytes, top row first, that tell how much of each pixel is covered.
    void Write(PixelRect place, const std::uint8_t* coverage);
    // Changes with every Write.
    unsigned GetRevision() const { return _revision; }

    bool HasVariants() const { return !_path.empty(); }
    PixelSize GetPixelSize(TextureVariant variant) const;
    // Hands the pixels over in strips from the top down, each with the number of its first row. False when the file
    // turns out to be damaged.
    bool Decode(TextureVariant variant, const std::function<void(const Bitmap& strip, int top)>& take) const;
    // The same in one piece: a transparent pixel for a damaged file.
    Bitmap Decode(TextureVariant variant) const;

private:
    void CopyCoverage(Bitmap& strip, int top) const;

    std::string _path;
    PixelSize _size;
    float _pixelsPerPoint = 1;
    std::vector<std::uint8_t> _coverage;
    unsigned _revision = 0;
};

// Shares the pictures of resources by their names. A sprite frame is such a picture. Large ones do not pile up: each
// that is loaded makes the cache forget the other large ones that nothing shows.
class TextureCache {
public:
    Texture* Load(const std::string& name, float pixelsPerPoint);

    // Forgets the pictures that nothing shows, once the nodes removed in this frame are gone.
    void DropUnused() { _isDropRequested = true; }
    void OnFrameEnded();

private:
    std::map<std::string, RefPtr<Texture>> _textures;
    bool _isDropRequested = false;
    bool _hasNewLargePicture = false;
};

} // namespace Zel::Engine
