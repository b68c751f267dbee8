/*
 * Loads typefaces and supplies their metrics, kerning and glyph bitmaps. Font::Find keeps one Font
 * for each name it has loaded, and its Face opens the same bytes with two libraries. FreeType maps
 * characters to glyphs and draws them, while HarfBuzz gives advances, kerning and the height of
 * capitals. HarfBuzz's scale is left at its default of font units, so ToEms serves the numbers of
 * both. Rasterize sets the size of the shared FreeType face, which the metrics don't depend on.
 */
#include "engine/text/font.h"

#include "engine/platform/files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <cmath>
#include <unordered_map>

namespace Zel::Engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    GlyphBitmap result{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.left,
                       glyph.top};
    for (int row = 0; row < result.height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width. Copying row by row
        // leaves the padding out.
        const unsigned char* start = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), start, start + result.width);
    }
    return result;
}

} // namespace

// FreeType draws the glyphs; HarfBuzz measures them, because FreeType cannot read the kerning of modern fonts.
struct Font::Face {
    // Neither library copies the bytes, so `file` must stay unchanged for as long as they are
    // open. A failure returns early with `stroker` null, which IsUsable detects.
    explicit Face(std::string content) : file(std::move(content))
    {
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        if (FT_Init_FreeType(&library) != 0 ||
            FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.size()), 0, &outlines) != 0) {
            return;
        }
        FT_Stroker_New(library, &stroker);
        hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        // The font holds a reference to the face and the face one to the blob, so the local
        // references can go at once.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face()
    {
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        // This also frees `outlines`. It must follow the stroker, which was made from the same
        // library.
        FT_Done_FreeType(library);
    }

    // The stroker is tested first because `outlines` may be null when loading failed. Fonts made
    // of bitmaps alone are refused, since ToEms and the stroker need outlines.
    bool IsUsable() const { return stroker && FT_IS_SCALABLE(outlines); }
    float ToEms(long units) const { return static_cast<float>(units) / outlines->units_per_EM; }

    // Shapes the two characters together and compares the first glyph's advance with its advance
    // alone. If it is 1200 units alone and 1100 in the pair, the kerning is -100 units, or -0.1 in
    // an em of 1000.
    float MeasureKerning(char32_t left, char32_t right) const
    {
        const hb_codepoint_t pair[] = {left, right};
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_codepoints(buffer, pair, 2, 0, 2);
        // Must come before the guess, which fills in just what is unset and could choose right to
        // left for some scripts, reversing the pair.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper, buffer, &noLigatures, 1);

        long units = 0;
        // A font can still merge or split the pair by other features; the first advance then says
        // nothing about kerning, and the result is 0.
        if (hb_buffer_get_length(buffer) == 2) {
            const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint;
            units =
                hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance - hb_font_get_glyph_h_advance(shaper, first);
        }
        hb_buffer_destroy(buffer);
        return ToEms(units);
    }

    std::string file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    std::unordered_map<std::uint64_t, float> kernings;
};

const Font* Font::Find(const std::string& name)
{
    static std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
    if (const auto known = fonts.find(name); known != fonts.end()) {
        return known->second.get();
    }

    auto content = Files::ReadResource(name);
    if (!content) {
        return nullptr;
    }
    auto face = std::make_unique<Face>(std::move(*content));
    if (!face->IsUsable()) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique can't call it. The map owns the Font by
    // pointer, so a returned address stays valid as the map grows.
    return fonts.emplace(name, new Font(std::move(face))).first->second.get();
}

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face))
{
    // Starts at zero, so the cap height is 0 if the font gives no extents for the glyph.
    hb_glyph_extents_t capital{};
    hb_font_get_glyph_extents(_face->shaper, GetGlyph('A'), &capital);
    _capHeight = _face->ToEms(capital.y_bearing);
    _ascent = _face->ToEms(_face->outlines->ascender);
    _lineHeight = _face->ToEms(_face->outlines->height);
}

// Defined here because destroying the std::unique_ptr needs the complete Face.
Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const
{
    return FT_Get_Char_Index(_face->outlines, character) != 0;
}

GlyphId Font::GetGlyph(char32_t character) const
{
    const GlyphId glyph = FT_Get_Char_Index(_face->outlines, character);
    // Gives 0, the font's own missing glyph, if it lacks the replacement character too.
    return glyph != 0 ? glyph : FT_Get_Char_Index(_face->outlines, kReplacementCharacter);
}

float Font::GetAdvance(GlyphId glyph) const
{
    return _face->ToEms(hb_font_get_glyph_h_advance(_face->shaper, glyph));
}

float Font::GetKerning(char32_t left, char32_t right) const
{
    // The left character fills the upper 32 bits and the right one the lower, so "AV" and "VA"
    // have separate entries. A new entry is measured once and then reused.
    const auto [entry, isNew] = _face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second = _face->MeasureKerning(left, right);
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(GlyphId glyph, float size, float outline, float shift) const
{
    FT_Face face = _face->outlines;
    FT_Glyph image = nullptr;
    // With a resolution of 0 FreeType assumes 72 dots per inch, where a point is a pixel, so
    // `size` counts pixels. Hinting is off because it would pull the outline to the pixel grid and
    // undo the shift; embedded bitmaps are refused because they can't be stroked.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &image) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(_face->stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which makes a filled, thicker shape rather than a ring.
        // The last argument frees the plain glyph that it replaces.
        FT_Glyph_StrokeBorder(&image, _face->stroker, false, true);
    }

    GlyphBitmap result;
    FT_Vector origin{ToFixed(shift), 0};
    // On success `image` becomes a bitmap glyph and the outline is freed, so the cast holds only
    // in this branch. FT_Done_Glyph releases whichever of the two is left.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        result = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(image));
    }
    FT_Done_Glyph(image);
    return result;
}

} // namespace Zel::Engine
