/*
 * Fills texture pages with glyph bitmaps for one window scale at a time. Find looks a key up and,
 * on a miss, has the font draw the glyph and Pack place it. Glyphs stand side by side on shelves,
 * and MakeRoom opens a new shelf or page when one is full. Pages are kept until ForScale meets
 * another scale and starts over with a new edition.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace Zel::Engine {
namespace {

constexpr int kPageSize = 1024;
// Keeps a scaled glyph from picking up its neighbours.
constexpr int kBorder = 1;
// From this many pixels on, a letter may stand on a whole pixel, and large text takes a quarter of the room.
constexpr float kLargeText = 36;

Rect ScaledRect(int x, int y, int width, int height, float scale)
{
    return {{x * scale, y * scale}, {width * scale, height * scale}};
}

} // namespace

GlyphAtlas& GlyphAtlas::ForScale(float pixelsPerPoint)
{
    static GlyphAtlas atlas;
    if (atlas._pixelsPerPoint != pixelsPerPoint) {
        // The edition is carried over the reset, so that holders of older entries can tell that
        // theirs have expired.
        const unsigned edition = atlas._edition + 1;
        atlas = {};
        atlas._edition = edition;
        atlas._pixelsPerPoint = pixelsPerPoint;
    }
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Key key)
{
    if (key.size * _pixelsPerPoint >= kLargeText) {
        // Clearing the phase before the lookup lets all phases of a large glyph share one entry.
        key.phase = 0;
    }
    const auto [entry, isNew] = _entries.try_emplace(key);
    // A glyph with nothing to draw is remembered too, with a null page, and isn't drawn again.
    if (isNew) {
        const float shift = static_cast<float>(key.phase) / kPhases;
        entry->second =
            Pack(key.font->Rasterize(key.glyph, key.size * _pixelsPerPoint, key.outline * _pixelsPerPoint, shift));
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSize) {
        return {};
    }
    MakeRoom(width, height);
    const int x = std::exchange(_shelfEnd, _shelfEnd + width);
    _pages.back()->Write({x + kBorder, _shelfTop + kBorder, bitmap.width, bitmap.height}, bitmap.coverage.data());
    // `top` is the bitmap's upper edge with y up, so the lower edge is found by subtracting the
    // height. For a bitmap 12 pixels high with a top of 9, that is 9 + 1 - 14 = -4, or -2 points
    // at a scale of 2.
    return {_pages.back(),
            ScaledRect(bitmap.left - kBorder, bitmap.top + kBorder - height, width, height, 1 / _pixelsPerPoint),
            ScaledRect(x, _shelfTop, width, height, 1.f / kPageSize)};
}

// The shelf is closed first, because its new top decides whether the page still has room. With
// 1000 pixels used, a width of 40 passes 1024 and starts a shelf below the tallest glyph so far.
// The second test also catches a glyph too tall for the shelf it would join.
void GlyphAtlas::MakeRoom(int width, int height)
{
    if (_shelfEnd + width > kPageSize) {
        _shelfTop += std::exchange(_shelfHeight, 0);
        _shelfEnd = 0;
    }
    if (_pages.empty() || _shelfTop + height > kPageSize) {
        _pages.emplace_back(create<Texture>(kPageSize, kPageSize));
        _shelfEnd = _shelfTop = _shelfHeight = 0;
    }
    _shelfHeight = std::max(_shelfHeight, height);
}

} // namespace Zel::Engine
