#pragma once

#include "engine/platform/handle.h"
#include "engine/render/bitmap.h"

#include <cstdio>

struct png_struct_def;
struct png_info_def;

namespace Zel::Engine {

// Decodes a PNG file from the top down, so that a large picture need never be in memory as a whole.
class PngReader {
public:
    explicit PngReader(const std::string& path);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    // Nothing for a file that is missing, cut short or no plain PNG.
    std::optional<PixelSize> GetSize() const { return _size; }
    // Fills a bitmap as wide as the picture with its next rows. False if the file turns out to be damaged.
    bool Read(Bitmap& rows);

private:
    bool IsComplete() const;
    void ReadHeader();

    Handle<std::FILE, std::fclose> _file;
    png_struct_def* _png = nullptr;
    png_info_def* _info = nullptr;
    std::optional<PixelSize> _size;
    bool _isOpaque = false;
};

} // namespace Zel::Engine
