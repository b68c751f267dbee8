#pragma once

#include "tools/bake/source.h"

namespace Zel::Bake {

// A rectangle in whole points, from the top left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The drawing of a skeleton: a figure at rest, whose groups directly below the root are its pieces.
class Figure {
public:
    // Where a part of the drawing goes on a sheet that shows one piece in each place.
    struct Cut {
        Box from;
        int x = 0;
        int y = 0;
    };

    // The pieces side by side. It has a cut for each piece, in their order.
    struct Sheet {
        int width = 0;
        int height = 0;
        std::vector<Cut> cuts;
    };

    explicit Figure(const std::string& path);

    const std::string& GetText() const { return _file.GetText(); }
    const XmlFile& GetDrawing() const { return _file; }
    const std::vector<std::string>& GetPieces() const { return _pieces; }

    // Slow: the box around each piece's ink, with a clear rim.
    std::vector<Box> MeasurePieces() const;
    static Sheet Pack(const std::vector<Box>& boxes);
    std::string ToSvg(const Sheet& sheet, float zoom = 1) const;

private:
    XmlFile _file;
    int _width;
    int _height;
    std::vector<std::string> _pieces;
    std::vector<Place> _places;
};

} // namespace Zel::Bake
