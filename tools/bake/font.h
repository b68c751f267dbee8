#pragma once

#include "tools/bake/image.h"

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Zel::Bake {

// An open font file. Not to be shared between threads.
class Font {
public:
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool HasGlyph(char32_t character) const;
    // The picture that a colour font keeps for the character, in the middle of a square.
    Image GetColorGlyph(char32_t character);

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

} // namespace Zel::Bake
