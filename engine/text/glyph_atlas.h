#pragma once

#include "engine/render/texture.h"
#include "engine/text/font.h"

#include <map>
#include <vector>

namespace Zel::Engine {

// Packs glyphs, drawn at the window's real pixel size, into shared textures as they are first asked for.
class GlyphAtlas {
public:
    // A glyph is drawn at this many places within a pixel, so that small text is both sharp and evenly spaced.
    static constexpr int kPhases = 4;

    struct Key {
        const Font* font = nullptr;
        GlyphId glyph = 0;
        float size = 0;
        float outline = 0;
        int phase = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Texture* page = nullptr; // null when there is nothing to draw
        Rect place;              // in points, from a pen that stands on a pixel corner
        Rect uv;
    };

    // The atlas starts afresh when the window's scale has changed.
    static GlyphAtlas& ForScale(float pixelsPerPoint);

    // Counts the fresh starts, from 1. An entry holds only within its edition: it does not keep its page, or every text
    // that was hidden between two resizings of the window would keep megabytes.
    unsigned GetEdition() const { return _edition; }
    float GetPixelsPerPoint() const { return _pixelsPerPoint; }
    const Entry& Find(Key key);

private:
    Entry Pack(const GlyphBitmap& bitmap);
    void MakeRoom(int width, int height);

    unsigned _edition = 0;
    float _pixelsPerPoint = 0;
    std::map<Key, Entry> _entries;
    std::vector<RefPtr<Texture>> _pages;
    int _shelfEnd = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

} // namespace Zel::Engine
