#pragma once

#include "tools/bake/bakery.h"

namespace Zel::Bake {

// A folder of pictures and its pixels to a point.
struct Density {
    const char* folder;
    int scale;
};

inline constexpr Density kDensities[] = {{"SD/", 1}, {"HD/", 2}};

// Fails on a drawing without a size or with a link to nothing.
void CheckDrawing(const XmlFile& svg);

// Pixels to a point of this drawing: the density's, unless its `data-max-scale` is less.
float GetScale(const XmlFile& svg, const Density& density);

// The PNG of an SVG text. It is not cached.
std::string RenderSvg(const std::string& svg, float scale);
// Belongs in the recipe of whatever RenderSvg has a part in.
std::string StampSvgRenderer();

// Adds the jobs that bake the drawings of art/ and the lists of art/emoji/.
void AddPictureJobs(Bakery& bakery);

} // namespace Zel::Bake
