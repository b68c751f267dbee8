/*
 * Opens one font file with FreeType and copies its colour bitmaps into square images with straight
 * alpha. Each load overwrites the one glyph slot of the face, so GetColorGlyph copies the pixels
 * out before it returns.
 */
#include "tools/bake/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace Zel::Bake {

Font::Font(const std::string& path)
{
    if (FT_Init_FreeType(&_library) || FT_New_Face(_library, path.c_str(), 0, &_face)) {
        // The destructor does not run when a constructor throws, so the library is released here.
        FT_Done_FreeType(_library);
        throw std::runtime_error("cannot open the font " + path);
    }
}

Font::~Font()
{
    // This closes the face as well, which belongs to the library.
    FT_Done_FreeType(_library);
}

bool Font::HasGlyph(char32_t character) const
{
    return FT_Get_Char_Index(_face, character) != 0;
}

Image Font::GetColorGlyph(char32_t character)
{
    // The order matters: a missing character would load the font's placeholder, and a bitmap size
    // must be selected before loading. The loop below reads four bytes a pixel, which only BGRA
    // has.
    if (!HasGlyph(character) || FT_Select_Size(_face, 0) || FT_Load_Char(_face, character, FT_LOAD_COLOR) ||
        _face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error("the emoji font has no such glyph");
    }

    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    const int side = std::max(width, height);
    Image image(side, side);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* bgra = bitmap.buffer + y * bitmap.pitch + x * 4;
            // FreeType multiplies the colours by alpha, and this divides it out: 64 at alpha 128
            // becomes 127. The floor of 1 avoids a division by zero in clear pixels.
            const auto straighten = [alpha = std::max<int>(bgra[3], 1)](int premultiplied) {
                return static_cast<std::uint8_t>(std::min(255, premultiplied * 255 / alpha));
            };
            image.At(x + (side - width) / 2, y + (side - height) / 2) = {straighten(bgra[2]), straighten(bgra[1]),
                                                                         straighten(bgra[0]), bgra[3]};
        }
    }
    return image;
}

} // namespace Zel::Bake
