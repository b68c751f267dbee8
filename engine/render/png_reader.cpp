/*
 * Opens a PNG, checks that its end is there, and sets libpng up to hand out rows as four bytes a
 * pixel. The constructor does all of the preparation, and Read then takes rows in order, from the
 * top. An empty `_size` stands for failure at either stage and makes Read refuse.
 */
#include "engine/render/png_reader.h"

#include <png.h>

#include <algorithm>
#include <string_view>

namespace Zel::Engine {

namespace {

constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";
constexpr png_uint_32 kMaxSide = 8192;

// libpng leaves by longjmp, so the functions that call it keep no local that needs destroying.
void OnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

} // namespace

PngReader::PngReader(const std::string& path) : _file(std::fopen(path.c_str(), "rbe"))
{
    if (!_file || !IsComplete()) {
        return;
    }
    _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    // libpng returns null here when `_png` is null, so the one test of `_info` covers both.
    _info = png_create_info_struct(_png);
    if (_info) {
        ReadHeader();
    }
}

PngReader::~PngReader()
{
    png_destroy_read_struct(&_png, &_info, nullptr);
}

bool PngReader::IsComplete() const
{
    char end[kPngEnd.size()];
    return std::fseek(_file.get(), -std::ssize(end), SEEK_END) == 0 &&
           std::fread(end, sizeof end, 1, _file.get()) == 1 && std::ranges::equal(end, kPngEnd) &&
           std::fseek(_file.get(), 0, SEEK_SET) == 0;
}

void PngReader::ReadHeader()
{
    // A libpng error in any call below lands here. `_size` is set last, so it is still empty then.
    if (setjmp(png_jmpbuf(_png))) {
        return;
    }
    png_init_io(_png, _file.get());
    png_set_user_limits(_png, kMaxSide, kMaxSide);
    // Each chunk has a checksum of its own, over far fewer bytes.
    png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(_png, _info);
    if (png_get_interlace_type(_png, _info) != PNG_INTERLACE_NONE) {
        return;
    }

    _isOpaque = png_get_color_type(_png, _info) == PNG_COLOR_TYPE_RGB && !png_get_valid(_png, _info, PNG_INFO_tRNS);
    png_set_expand(_png);
    png_set_strip_16(_png);
    png_set_gray_to_rgb(_png);
    png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
    _size = {static_cast<int>(png_get_image_width(_png, _info)), static_cast<int>(png_get_image_height(_png, _info))};
}

bool PngReader::Read(Bitmap& rows)
{
    if (!_size || rows.GetSize().width != _size->width) {
        return false;
    }
    // The jump target from ReadHeader died when that method returned, so it must be set again
    // before a row is read.
    if (setjmp(png_jmpbuf(_png))) {
        _size.reset();
        return false;
    }
    for (int y = 0; y < rows.GetSize().height; ++y) {
        png_read_row(_png, reinterpret_cast<png_bytep>(rows.GetRow(y)), nullptr);
    }
    if (!_isOpaque) {
        rows.Premultiply();
    }
    return true;
}

} // namespace Zel::Engine
