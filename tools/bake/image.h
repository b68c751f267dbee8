#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Zel::Bake {

// Red, green, blue and an alpha that they are not multiplied by.
using Pixel = std::array<std::uint8_t, 4>;

// A picture in memory, row by row from the top.
struct Image {
    Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

Image DecodePng(const std::string& png);
std::string EncodePng(const Image& image);

Image Resize(const Image& image, int width, int height);
// The picture in an ink contour, which makes it larger by that many whole pixels on every side.
Image Outline(const Image& image, int thickness);
// The look of something out of reach: grey, with little contrast.
Image Dim(Image image);

} // namespace Zel::Bake
