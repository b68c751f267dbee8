#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace Zel::Engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Whole pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Pixels in memory, top row first. Colours are premultiplied by their alpha, so mixing them leaves no dark fringes.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Color fill = {0, 0, 0, 0});

    // Nothing for a missing or damaged file.
    static std::optional<Bitmap> ReadPng(const std::string& path);
    // For opaque pictures, such as a frame.
    bool WritePng(const std::string& path) const;

    PixelSize GetSize() const { return _size; }
    int GetPitch() const { return _size.width * static_cast<int>(sizeof(Color)); }
    Color* GetRow(int y) { return _pixels.data() + y * _size.width; }
    const Color* GetRow(int y) const { return _pixels.data() + y * _size.width; }
    Color At(int x, int y) const { return GetRow(y)[x]; }

    Bitmap Halved() const;
    // For pixels that were filled in with straight alpha.
    void Premultiply();
    void MakeGrey();

private:
    PixelSize _size;
    std::vector<Color> _pixels;
};

Color Premultiplied(Color color);
// The grey of equal luminance.
Color Greyed(Color color);

} // namespace Zel::Engine
