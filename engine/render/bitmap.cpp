/*
 * Holds premultiplied pixels in one unpadded array and converts them with integer arithmetic.
 * ReadPng sizes a bitmap from the reader and lets the reader fill it; WritePng hands the array to
 * libpng as it is. Premultiply relies on Premultiplied, and MakeGrey on Greyed, for each pixel.
 */
#include "engine/render/bitmap.h"

#include "engine/render/png_reader.h"

#include <png.h>

#include <algorithm>

namespace Zel::Engine {

Bitmap::Bitmap(PixelSize size, Color fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.width * size.height), fill)
{
}

std::optional<Bitmap> Bitmap::ReadPng(const std::string& path)
{
    PngReader reader(path);
    Bitmap bitmap(reader.GetSize().value_or(PixelSize{}));
    return reader.Read(bitmap) ? std::optional(std::move(bitmap)) : std::nullopt;
}

bool Bitmap::WritePng(const std::string& path) const
{
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(_size.width),
                     .height = static_cast<png_uint_32>(_size.height),
                     .format = PNG_FORMAT_RGBA};
    // Not by its name, for then libpng would remove whatever it failed to write to.
    const Handle<std::FILE, std::fclose> file(std::fopen(path.c_str(), "wbe"));
    // RGBA in a PNG means straight alpha and nothing is converted here, so only opaque pixels come
    // out unchanged. The flush brings out write errors that buffering would hide until the file is
    // closed.
    return file && png_image_write_to_stdio(&header, file.get(), false, _pixels.data(), 0, nullptr) &&
           std::fflush(file.get()) == 0;
}

Bitmap Bitmap::Halved() const
{
    // Odd sizes round up, and the last column or row then stands in for its missing neighbour: a
    // width of 5 gives 3, whose last pixel takes column 4 as both left and right.
    Bitmap half({(_size.width + 1) / 2, (_size.height + 1) / 2});
    for (int y = 0; y < half._size.height; ++y) {
        const Color* upper = GetRow(2 * y);
        const Color* lower = GetRow(std::min(2 * y + 1, _size.height - 1));
        for (int x = 0; x < half._size.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, _size.width - 1);
            const auto mean = [&](std::uint8_t Color::*part) {
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1.
                return static_cast<std::uint8_t>(
                    (upper[left].*part + upper[right].*part + lower[left].*part + lower[right].*part + 2) / 4);
            };
            half.GetRow(y)[x] = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

void Bitmap::Premultiply()
{
    for (Color& pixel : _pixels) {
        if (pixel.a != 255) {
            pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : Premultiplied(pixel);
        }
    }
}

void Bitmap::MakeGrey()
{
    for (Color& pixel : _pixels) {
        pixel = Greyed(pixel);
    }
}

Color Premultiplied(Color color)
{
    if (color.a == 255) {
        return color;
    }
    // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
    // division would give 50.
    const auto scale = [&](int part) { return static_cast<std::uint8_t>((part * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Color Greyed(Color color)
{
    // The weights add up to 10000, so white stays 255, and a premultiplied colour's grey does not
    // exceed its alpha.
    const auto luminance = static_cast<std::uint8_t>((2126 * color.r + 7152 * color.g + 722 * color.b) / 10000);
    return {luminance, luminance, luminance, color.a};
}

} // namespace Zel::Engine
