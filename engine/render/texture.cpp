/*
 * Supplies pixels from PNG files or from painted coverage, and shares file pictures by name. A
 * file's texture keeps its path and size, and each Decode reads the file again, turning strips of
 * rows into the wanted variant and passing them on. Write raises `_revision`, by which a
 * renderer's copy is found to be stale. TextureCache holds references that keep loaded pictures
 * alive, and gives some of them up at the end of a frame.
 */
#include "engine/render/texture.h"

#include "engine/app/director.h"
#include "engine/platform/files.h"
#include "engine/render/png_reader.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace Zel::Engine {

namespace {

// Few enough to stay in the processor's cache, and still even after each halving.
constexpr int kStripRows = 32;

bool IsLarge(const Texture& texture)
{
    constexpr int kLargePixels = 400'000;
    return texture.GetPixelWidth() * texture.GetPixelHeight() >= kLargePixels;
}

} // namespace

Texture::Texture(int pixelWidth, int pixelHeight) : _size{pixelWidth, pixelHeight}, _coverage(pixelWidth * pixelHeight)
{
}

Texture::Texture(std::string path, PixelSize size, float pixelsPerPoint)
    : _path(std::move(path)), _size(size), _pixelsPerPoint(pixelsPerPoint)
{
}

Texture* Texture::Load(const std::string& name)
{
    Director& director = Director::Get();
    return director.GetTextureCache().Load(name, director.GetContentScale());
}

Size Texture::GetSize() const
{
    return {static_cast<float>(_size.width) / _pixelsPerPoint, static_cast<float>(_size.height) / _pixelsPerPoint};
}

void Texture::Write(PixelRect place, const std::uint8_t* coverage)
{
    assert(!HasVariants() && place.x >= 0 && place.y >= 0);
    assert(place.x + place.width <= _size.width && place.y + place.height <= _size.height);
    for (int row = 0; row < place.height; ++row) {
        std::copy_n(coverage + row * place.width, place.width, &_coverage[(place.y + row) * _size.width + place.x]);
    }
    ++_revision;
}

// Coverage becomes premultiplied white, so all four parts take the same value. The strip must be
// as wide as the texture, as `next` runs on from row to row.
void Texture::CopyCoverage(Bitmap& strip, int top) const
{
    const std::uint8_t* next = &_coverage[top * _size.width];
    for (Color& pixel : std::span(strip.GetRow(0), strip.GetRow(strip.GetSize().height))) {
        const std::uint8_t white = *next++;
        pixel = {white, white, white, white};
    }
}

// Rounds up, so that an odd last column still counts: 5 pixels halved once give 3. Decode's halved
// strips must come out at this same width.
PixelSize Texture::GetPixelSize(TextureVariant variant) const
{
    const int divisor = 1 << variant.halvings;
    return {(_size.width + divisor - 1) / divisor, (_size.height + divisor - 1) / divisor};
}

bool Texture::Decode(TextureVariant variant, const std::function<void(const Bitmap&, int)>& take) const
{
    PngReader reader(_path);
    Bitmap strip;
    for (int top = 0; top < _size.height; top += kStripRows) {
        if (const PixelSize size{_size.width, std::min(kStripRows, _size.height - top)}; strip.GetSize() != size) {
            strip = Bitmap(size);
        }
        if (!HasVariants()) {
            CopyCoverage(strip, top);
        } else if (!reader.Read(strip)) {
            // `take` may already have had some strips by now, so the caller must discard them on
            // false.
            return false;
        }
        for (int halving = 0; halving < variant.halvings; ++halving) {
            strip = strip.Halved();
        }
        if (variant.isGrey) {
            strip.MakeGrey();
        }
        // Row 64 of the file lands on row 16 after two halvings.
        take(strip, top >> variant.halvings);
    }
    return true;
}

Bitmap Texture::Decode(TextureVariant variant) const
{
    Bitmap whole(GetPixelSize(variant));
    const auto take = [&](const Bitmap& strip, int top) {
        std::copy(strip.GetRow(0), strip.GetRow(strip.GetSize().height), whole.GetRow(top));
    };
    return Decode(variant, take) ? std::move(whole) : Bitmap({1, 1});
}

Texture* TextureCache::Load(const std::string& name, float pixelsPerPoint)
{
    if (const auto found = _textures.find(name); found != _textures.end()) {
        return found->second;
    }
    const std::string path = Files::FindResource(name);
    const auto size = PngReader(path).GetSize();
    // Failure is not remembered: the next Load of this name tries the file again.
    if (!size) {
        return nullptr;
    }
    Texture* texture = _textures[name] = create<Texture>(path, *size, pixelsPerPoint);
    _hasNewLargePicture |= IsLarge(*texture);
    return texture;
}

void TextureCache::OnFrameEnded()
{
    const bool dropsAll = std::exchange(_isDropRequested, false);
    const bool dropsLarge = std::exchange(_hasNewLargePicture, false);
    if (!dropsAll && !dropsLarge) {
        return;
    }
    for (auto& [name, texture] : _textures) {
        if (!dropsAll && !IsLarge(*texture)) {
            continue;
        }
        // Letting go of the cache's reference destroys the picture unless something else holds it.
        // The weak reference then tells which it was, and a survivor is taken back. A picture
        // loaded in this same frame gets no exception.
        const WeakRef<Texture> survivor = texture.get();
        texture = nullptr;
        texture = survivor.get();
    }
    std::erase_if(_textures, [](const auto& entry) { return !entry.second; });
}

} // namespace Zel::Engine
