#include "engine/render/texture.h"

#include "engine/app/director.h"
#include "engine/platform/files.h"

#include <cassert>

namespace Zel::Engine {

Texture::Texture(int pixelWidth, int pixelHeight) : _size{pixelWidth, pixelHeight}, _written(_size) {}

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

void Texture::Write(int x, int y, int width, int height, const std::uint8_t* rgba)
{
    assert(x >= 0 && y >= 0 && x + width <= _written.GetSize().width && y + height <= _written.GetSize().height);
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column, rgba += sizeof(Color))
            _written.GetRow(row)[column] = Premultiplied({rgba[0], rgba[1], rgba[2], rgba[3]});
    }
    ++_revision;
}

Bitmap Texture::Decode(TextureVariant variant) const
{
    if (!HasVariants())
        return _written;
    Bitmap bitmap = Bitmap::ReadPng(_path).value_or(Bitmap({1, 1}));
    for (int halving = 0; halving < variant.halvings; ++halving)
        bitmap = bitmap.Halved();
    if (variant.isGrey)
        bitmap.MakeGrey();
    return bitmap;
}

Texture* TextureCache::Load(const std::string& name, float pixelsPerPoint)
{
    if (const auto found = _textures.find(name); found != _textures.end())
        return found->second;
    const std::string path = Files::FindResource(name);
    const auto size = Bitmap::ReadPngSize(path);
    if (!size)
        return nullptr;
    return _textures[name] = create<Texture>(path, *size, pixelsPerPoint);
}

void TextureCache::OnFrameEnded()
{
    if (!std::exchange(_isDropRequested, false))
        return;
    for (auto& [name, texture] : _textures) {
        const WeakRef<Texture> survivor = texture.get();
        texture = nullptr;
        texture = survivor.get();
    }
    std::erase_if(_textures, [](const auto& entry) { return !entry.second; });
}

} // namespace Zel::Engine
