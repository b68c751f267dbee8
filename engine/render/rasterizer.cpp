/*
 * Paints a draw list into a bitmap in memory, batch by batch in list order, so that later
 * triangles lie over earlier ones. Draw clears the frame, gets each batch's decoded texture from
 * the cache, and makes a Triangle of every three indices. Triangle sorts its corners, works out
 * how texture coordinates and colours change per pixel, and walks the rows inside the clip,
 * passing each shade to Blend. Colours are premultiplied throughout.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Zel::Engine {

namespace {

// A colour with sixteen bits to each part, so that one multiplication scales all four.
using Wide = std::uint64_t;

constexpr Wide kPartMask = 0x00FF00FF00FF00FF;
constexpr Wide kHalves = 0x0080008000800080;
constexpr int kOne = 256;

// Spreads the bytes so that each has eight spare bits above it: 0x44332211 becomes
// 0x0044002200330011. Narrow folds them back, and needs the spare bits to be zero.
Wide Widen(Color color)
{
    const Wide bytes = std::bit_cast<std::uint32_t>(color);
    return (bytes | bytes << 24) & kPartMask;
}

Color Narrow(Wide wide)
{
    return std::bit_cast<Color>(static_cast<std::uint32_t>(wide | wide >> 24));
}

// `share` runs from 0 to kOne.
Wide Mix(Wide from, Wide to, unsigned share)
{
    // No part can spill into the next: the most is 255 * 256 + 128 = 65408, which fits sixteen
    // bits. Half way from 0 to 255 gives (255 * 128 + 128) >> 8 = 128.
    return (from * (kOne - share) + to * share + kHalves) >> 8 & kPartMask;
}

Color Modulate(Color left, Color right)
{
    const auto part = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {part(left.r, right.r), part(left.g, right.g), part(left.b, right.b), part(left.a, right.a)};
}

void Blend(Color& target, Color source)
{
    if (source.a == 255) {
        target = source;
    } else if (source.a != 0) {
        const unsigned rest = 255u - source.a;
        // Adding the top bit of `rest` lets the shift by 8 stand in for a division by 255. With
        // alpha 128, `rest` is 127 and a target part of 255 becomes 126. The sum fits a byte only
        // if no source part exceeds the source's alpha.
        target = Narrow(((Widen(target) * (rest + (rest >> 7)) >> 8 & kPartMask) + Widen(source)) & kPartMask);
        target.a = 255;
    }
}

// Bilinear, with the edge texels repeated outward.
Color Sample(const Bitmap& texture, float u, float v)
{
    const PixelSize size = texture.GetSize();
    // Texel centres lie at halves, and the low eight bits are the share of the next texel: with a
    // side of 4, 0.5 gives 1.5, or 384, an even mix of texels 1 and 2.
    const auto toFixed = [](float share, int side) {
        const auto length = static_cast<float>(side);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every pixel
        return static_cast<int>(std::clamp(share * length - 0.5f, 0.0f, length - 1) * kOne + 0.5f);
    };
    const int x = toFixed(u, size.width);
    const int y = toFixed(v, size.height);
    const int left = x >> 8;
    const int right = std::min(left + 1, size.width - 1);
    const Color* upper = texture.GetRow(y >> 8);
    const Color* lower = texture.GetRow(std::min((y >> 8) + 1, size.height - 1));
    return Narrow(Mix(Mix(Widen(upper[left]), Widen(upper[right]), x & 0xFF),
                      Mix(Widen(lower[left]), Widen(lower[right]), x & 0xFF), y & 0xFF));
}

// A value that changes evenly across a triangle.
struct Slope {
    float atOrigin;
    float perX;
    float perY;

    float At(float x, float y) const { return atOrigin + perX * x + perY * y; }
};

// One triangle, its corners from top to bottom. It covers the pixels whose centres it holds; a centre on an edge that
// two triangles share belongs to exactly one of them.
class Triangle {
public:
    Triangle(const Vertex& a, const Vertex& b, const Vertex& c) : _corners{a, b, c}
    {
        std::ranges::sort(_corners, {}, [](const Vertex& corner) { return corner.position.y; });
        _second = _corners[1].position - _corners[0].position;
        _third = _corners[2].position - _corners[0].position;
        // Twice the signed area. SlopeOf divides by it, sign and all, so the corners may run
        // either way round.
        _area = _second.x * _third.y - _second.y * _third.x;
    }

    void Fill(Bitmap& frame, const PixelRect& clip, const Bitmap* texture) const
    {
        constexpr float kLeastArea = 1e-4f;
        // A sliver would give enormous slopes, since each is divided by the area.
        if (!std::isfinite(_area) || std::abs(_area) < kLeastArea) {
            return;
        }
        const Slope u = SlopeOf([](const Vertex& corner) { return corner.uv.x; });
        const Slope v = SlopeOf([](const Vertex& corner) { return corner.uv.y; });
        const Color flat = _corners[0].color;
        const bool isFlat = flat == _corners[1].color && flat == _corners[2].color;
        const bool isWhite = isFlat && flat == kWhite;
        const Slope parts[] = {SlopeOf(&Color::r), SlopeOf(&Color::g), SlopeOf(&Color::b), SlopeOf(&Color::a)};

        ForEachPixel(frame, clip, [&](float x, float y) {
            const Color texel = texture ? Sample(*texture, u.At(x, y), v.At(x, y)) : kWhite;
            if (isWhite || texel.a == 0) {
                return texel;
            }
            const Color color = isFlat ? flat : ColorAt(parts, x, y);
            return texture ? Modulate(texel, color) : color;
        });
    }

private:
    static Color ColorAt(const Slope (&parts)[4], float x, float y)
    {
        const auto part = [&](int index, float most) {
            return static_cast<std::uint8_t>(std::clamp(parts[index].At(x, y) + 0.5f, 0.0f, most));
        };
        // Alpha comes first because it caps the other three, which keeps the colour premultiplied
        // for Blend.
        const std::uint8_t alpha = part(3, 255);
        return {part(0, alpha), part(1, alpha), part(2, alpha), alpha};
    }

    // The first pixel whose centre is at or past `edge`: 2.5 gives 2, and 2.6 gives 3. One
    // triangle's end is thus its neighbour's start. Clamping before the cast keeps far-off edges
    // within int.
    static int FirstPixelFrom(float edge, int first, int count)
    {
        return static_cast<int>(
            std::clamp(std::ceil(edge - 0.5f), static_cast<float>(first), static_cast<float>(first + count)));
    }

    // Both triangles on a shared edge pass its ends in the same order, top first, and so get the
    // very same x.
    static float CrossingAt(Vec2 upper, Vec2 lower, float y)
    {
        return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
    }

    template <class Value>
    Slope SlopeOf(Value valueOf) const
    {
        // Solves for the two slopes that meet all three corner values. With edges (4, 0) and (0,
        // 4), a rise of 8 along the first gives 8 * 4 / 16 = 2 per x.
        const float first = valueOf(_corners[0]);
        const float second = valueOf(_corners[1]) - first;
        const float third = valueOf(_corners[2]) - first;
        return {first, (second * _third.y - third * _second.y) / _area,
                (third * _second.x - second * _third.x) / _area};
    }

    Slope SlopeOf(std::uint8_t Color::*part) const
    {
        return SlopeOf([part](const Vertex& corner) { return static_cast<float>(corner.color.*part); });
    }

    // `shade` gets each pixel's centre, measured from the top corner.
    template <class Shader>
    void ForEachPixel(Bitmap& frame, const PixelRect& clip, Shader shade) const
    {
        const Vec2 top = _corners[0].position;
        const Vec2 middle = _corners[1].position;
        const Vec2 bottom = _corners[2].position;
        const int endRow = FirstPixelFrom(bottom.y, clip.y, clip.height);
        for (int row = FirstPixelFrom(top.y, clip.y, clip.height); row < endRow; ++row) {
            const float y = static_cast<float>(row) + 0.5f;
            const float longSide = CrossingAt(top, bottom, y);
            // The side without the middle corner spans all rows; the other changes edge at
            // `middle`. A flat bottom stays on the upper edge, since the lower one has no height
            // to divide by.
            const bool isUpperPart = y < middle.y || middle.y == bottom.y;
            const float shortSide = isUpperPart ? CrossingAt(top, middle, y) : CrossingAt(middle, bottom, y);
            const int end = FirstPixelFrom(std::max(longSide, shortSide), clip.x, clip.width);
            // The clip is the only bound on rows and pixels here, so it must lie within the frame.
            Color* pixels = frame.GetRow(row);
            for (int x = FirstPixelFrom(std::min(longSide, shortSide), clip.x, clip.width); x < end; ++x) {
                Blend(pixels[x], shade(static_cast<float>(x) + 0.5f - top.x, y - top.y));
            }
        }
    }

    Vertex _corners[3];
    Vec2 _second;
    Vec2 _third;
    float _area;
};

} // namespace

const Bitmap& Rasterizer::Draw(const DrawList& list)
{
    const PixelSize size = list.GetFrameSize();
    if (_frame.GetSize() != size) {
        _frame = Bitmap(size);
    }
    std::fill(_frame.GetRow(0), _frame.GetRow(size.height), kBlack);

    _textures.DropDead();
    for (const DrawList::Batch& batch : list.GetBatches()) {
        const auto keep = [&](Bitmap& copy) { copy = batch.texture->Decode(batch.variant); };
        const Bitmap* texture = batch.texture ? &_textures.Get(*batch.texture, batch.variant, keep) : nullptr;
        const auto vertices = list.GetVertices(batch);
        const auto indices = list.GetIndices(batch);
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            Triangle(vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]])
                .Fill(_frame, batch.clip, texture);
        }
    }
    return _frame;
}

} // namespace Zel::Engine
