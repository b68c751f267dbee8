/*
 * Decodes, encodes and reworks pictures of 8-bit RGBA with straight alpha. DecodePng and EncodePng
 * wrap libpng and turn its failures into exceptions. Resize runs a filter for one direction twice,
 * turning the picture on its side each time, while Outline and Dim go pixel by pixel. Nothing is
 * kept between calls, and each result is a picture or string of its own.
 */
#include "tools/bake/image.h"

#include <glm/glm.hpp>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <stdexcept>

namespace Zel::Bake {

namespace {

constexpr int kCompressionLevel = 9;
constexpr std::uint8_t kOpaque = 0xFF;
// With the lift below, Dim squeezes greys into 62 to 220: black becomes 62, and white 255 * 0.62 +
// 62, which rounds to 220.
constexpr float kDimContrast = 0.62f;
constexpr float kDimLift = 62;
constexpr glm::vec3 kInk{0x26, 0x22, 0x2E};

// The Catmull-Rom cubic: sharp, with little ringing.
float Weigh(float distance)
{
    // The weight is 1 at distance 0 and 0 at 1 and 2, so a picture resized to its own size keeps
    // its pixels.
    const float x = std::abs(distance);
    if (x < 1) {
        return (1.5f * x - 2.5f) * x * x + 1;
    }
    // Negative between 1 and 2, such as -0.0625 at 1.5. That keeps edges sharp but can push sums
    // out of range, which ToByte and the alpha test in Resize deal with.
    return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

// Gives each of the `rows` rows a new length and turns the rows into columns, so that doing it twice resizes both ways.
std::vector<glm::vec4> StretchAndTranspose(const std::vector<glm::vec4>& from, int rows, int length)
{
    const int oldLength = static_cast<int>(from.size()) / rows;
    const float step = static_cast<float>(oldLength) / static_cast<float>(length);
    // Shrinking widens the curve so that no old pixel is skipped; enlarging leaves it at its
    // natural width.
    const float spread = std::max(step, 1.f);
    std::vector<glm::vec4> to(static_cast<std::size_t>(rows) * length, glm::vec4(0));
    for (int x = 0; x < length; ++x) {
        // Positions refer to pixel centres. From 8 pixels to 4, step and spread are 2 and new
        // pixel 0 is centred at 0.5, between old pixels 0 and 1. Its taps would run from -3 to 4
        // and are cut to 0 to 4.
        const float center = (static_cast<float>(x) + 0.5f) * step - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(center - 2 * spread)));
        const int last = std::min(oldLength - 1, static_cast<int>(center + 2 * spread));
        float total = 0;
        for (int tap = first; tap <= last; ++tap) {
            // Dividing by this total makes the weights add up to 1, so taps cut off at the border
            // do not darken the edges.
            total += Weigh((static_cast<float>(tap) - center) / spread);
        }
        for (int tap = first; tap <= last; ++tap) {
            const float weight = Weigh((static_cast<float>(tap) - center) / spread) / total;
            for (int row = 0; row < rows; ++row) {
                to[x * rows + row] += from[row * oldLength + tap] * weight;
            }
        }
    }
    return to;
}

std::uint8_t ToByte(float value)
{
    // The half makes the cast round to the nearest. Clamping comes first because casting a float
    // that does not fit the type is undefined.
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
}

Pixel GetOrClear(const Image& image, int x, int y)
{
    // Outside the picture everything is clear, so callers may look past its border.
    return x >= 0 && y >= 0 && x < image.width && y < image.height ? image.At(x, y) : Pixel{};
}

// The greatest alpha within a soft-edged disc.
float GetAlphaAround(const Image& image, int x, int y, int radius)
{
    float alpha = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full strength up to `radius` from the centre, fading to nothing one pixel further.
            // With radius 2, offset (2, 1) lies 2.24 away and counts 0.76. Far corners can go
            // below zero, but then lose to the starting 0.
            const float reach = std::min(static_cast<float>(radius + 1 - std::hypot(dx, dy)), 1.f);
            alpha = std::max(alpha, reach * GetOrClear(image, x + dx, y + dy)[3]);
        }
    }
    return alpha;
}

void AppendBytes(png_structp png, png_bytep bytes, png_size_t count)
{
    // The pointer is the string that WritePng passed to png_set_write_fn.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

// libpng reports an error by a long jump back here, so nothing that this function makes may need destroying.
bool WritePng(png_structp png, png_infop info, const Image& image, bool opaque, png_bytep row, std::string& to)
{
    // Has to come before the calls that can fail: an error in one of them returns here a second
    // time, with a value other than 0.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &to, AppendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Flat drawings pack as small without filters, and are read in half the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kCompressionLevel);
    png_write_info(png, info);
    // Must agree with the colour type above and with the row size in EncodePng. With 3, the copy
    // leaves out the alpha.
    const std::size_t channels = opaque ? 3 : 4;
    for (int y = 0; y < image.height; ++y) {
        png_bytep out = row;
        for (int x = 0; x < image.width; ++x) {
            out = std::copy_n(image.At(x, y).begin(), channels, out);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

Image DecodePng(const std::string& png)
{
    // The simplified API of libpng wants the version set and the other fields zero, as this
    // initializer leaves them.
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) {
        throw std::runtime_error(header.message);
    }
    // Makes libpng convert palettes, greys and other kinds to the four bytes of a Pixel. The row
    // stride of 0 below means rows without gaps.
    header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    return image;
}

std::string EncodePng(const Image& image)
{
    const bool opaque =
        std::all_of(image.pixels.begin(), image.pixels.end(), [](const Pixel& pixel) { return pixel[3] == kOpaque; });
    // The row and the string are made here, outside the reach of the long jump, so they are freed
    // after a failure too.
    std::vector<png_byte> row(static_cast<std::size_t>(image.width) * (opaque ? 3 : 4));
    std::string encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WritePng(png, info, image, opaque, row.data(), encoded);
    // Accepts null pointers, so it serves a failed creation as well, and it runs before the throw.
    png_destroy_write_struct(&png, &info);
    if (!written) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return encoded;
}

Image Resize(const Image& image, int width, int height)
{
    // Colours are weighed by their alpha, or the colour of invisible pixels would bleed into the edges.
    std::vector<glm::vec4> colors;
    for (const auto& [red, green, blue, alpha] : image.pixels) {
        // The fourth component becomes the alpha itself: red 200 at alpha 128 is carried as 25600
        // and 128, and dividing the two after the filter gives 200 back.
        colors.push_back(glm::vec4(red, green, blue, 1) * static_cast<float>(alpha));
    }
    // The inner call sets the width and leaves the picture on its side; the outer one sets the
    // height and turns it upright.
    colors = StretchAndTranspose(StretchAndTranspose(colors, image.height, width), width, height);

    Image resized(width, height);
    std::transform(colors.begin(), colors.end(), resized.pixels.begin(), [](glm::vec4 color) {
        // Also catches zero and the negative alphas of ringing before the division.
        if (color.a < 1) {
            return Pixel{};
        }
        return Pixel{ToByte(color.r / color.a), ToByte(color.g / color.a), ToByte(color.b / color.a), ToByte(color.a)};
    });
    return resized;
}

Image Outline(const Image& image, int thickness)
{
    Image outlined(image.width + 2 * thickness, image.height + 2 * thickness);
    for (int y = -thickness; y < image.height + thickness; ++y) {
        for (int x = -thickness; x < image.width + thickness; ++x) {
            // Coordinates are those of the old picture, so the new margin reads as clear and
            // becomes pure ink. At alpha 51 a pixel is one fifth its own colour and four fifths
            // ink.
            const auto [red, green, blue, alpha] = GetOrClear(image, x, y);
            const glm::vec3 color = glm::mix(kInk, glm::vec3(red, green, blue), alpha / 255.f);
            outlined.At(x + thickness, y + thickness) = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                                         ToByte(GetAlphaAround(image, x, y, thickness))};
        }
    }
    return outlined;
}

Image Dim(Image image)
{
    for (auto& [red, green, blue, alpha] : image.pixels) {
        const float luminance = glm::dot(glm::vec3(red, green, blue), glm::vec3(0.2126f, 0.7152f, 0.0722f));
        // Alpha stays as it was, and with it the shape.
        red = green = blue = ToByte(luminance * kDimContrast + kDimLift);
    }
    return image;
}

} // namespace Zel::Bake
