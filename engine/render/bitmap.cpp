#include "engine/render/bitmap.h"

#include "engine/platform/handle.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace Zel::Engine {

namespace {

using namespace std::string_view_literals;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t kLastChunkType = 0x49454E44; // "IEND"
constexpr std::uint32_t kMaxSide = 8192;
constexpr int kBitsPerPixel = 32;

bool ComesNext(std::istream& stream, std::string_view bytes)
{
    return std::ranges::all_of(bytes, [&](char byte) { return stream.get() == static_cast<unsigned char>(byte); });
}

std::uint32_t ReadNumber(std::istream& stream)
{
    std::uint32_t number = 0;
    for (std::size_t index = 0; index < sizeof number; ++index)
        number = number << 8 | static_cast<std::uint8_t>(stream.get());
    return number;
}

std::optional<int> ReadSide(std::istream& stream)
{
    const std::uint32_t side = ReadNumber(stream);
    return side > 0 && side <= kMaxSide ? std::optional(static_cast<int>(side)) : std::nullopt;
}

// The decoder does not notice the end of a file: it would read on through all the gigabytes that a chunk claims.
bool HasWholeChunks(const std::string& path)
{
    constexpr std::streamoff kSignatureSize = 8;
    constexpr std::streamoff kChecksumSize = 4;
    std::ifstream file(path, std::ios::binary);
    for (file.seekg(kSignatureSize); file;) {
        const std::streamoff length = ReadNumber(file);
        if (ReadNumber(file) == kLastChunkType)
            return length == 0;
        file.seekg(length + kChecksumSize, std::ios::cur);
    }
    return false;
}

} // namespace

Bitmap::Bitmap(PixelSize size, Color fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.width * size.height), fill)
{
}

std::optional<PixelSize> Bitmap::ReadPngSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!ComesNext(file, kPngStart))
        return std::nullopt;
    const auto width = ReadSide(file);
    const auto height = ReadSide(file);
    file.seekg(-std::ssize(kPngEnd), std::ios::end);
    if (!width || !height || !ComesNext(file, kPngEnd))
        return std::nullopt;
    return PixelSize{*width, *height};
}

std::optional<Bitmap> Bitmap::ReadPng(const std::string& path)
{
    Surface surface(ReadPngSize(path) && HasWholeChunks(path) ? IMG_Load(path.c_str()) : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Color*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + surface->w, bitmap.GetRow(y), [](Color color) { return Premultiplied(color); });
    }
    return bitmap;
}

bool Bitmap::WritePng(const std::string& path) const
{
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(_pixels.data()), _size.width,
                                                             _size.height, kBitsPerPixel, GetPitch(),
                                                             SDL_PIXELFORMAT_RGBA32));
    // The encoder does not notice a full disk, so the file is asked.
    const Handle<std::FILE, fclose> file(std::fopen(path.c_str(), "wb"));
    return surface && file && IMG_SavePNG_RW(surface.get(), SDL_RWFromFP(file.get(), SDL_FALSE), SDL_TRUE) == 0 &&
           std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

Bitmap Bitmap::Halved() const
{
    Bitmap half({(_size.width + 1) / 2, (_size.height + 1) / 2});
    for (int y = 0; y < half._size.height; ++y) {
        const Color* upper = GetRow(2 * y);
        const Color* lower = GetRow(std::min(2 * y + 1, _size.height - 1));
        for (int x = 0; x < half._size.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, _size.width - 1);
            const auto mean = [&](std::uint8_t Color::*part) {
                return static_cast<std::uint8_t>(
                    (upper[left].*part + upper[right].*part + lower[left].*part + lower[right].*part + 2) / 4);
            };
            half.GetRow(y)[x] = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

void Bitmap::MakeGrey()
{
    for (Color& pixel : _pixels)
        pixel = Greyed(pixel);
}

Color Premultiplied(Color color)
{
    if (color.a == 255)
        return color;
    const auto scale = [&](int part) { return static_cast<std::uint8_t>((part * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Color Greyed(Color color)
{
    const auto luminance = static_cast<std::uint8_t>((2126 * color.r + 7152 * color.g + 722 * color.b) / 10000);
    return {luminance, luminance, luminance, color.a};
}

} // namespace Zel::Engine
