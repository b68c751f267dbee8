/*
 * Bakes a rig and its drawing into a description, an atlas and a picture for each density. The
 * same boxes go to CompileRig and to Pack, so the description and the atlas agree on the size and
 * order of the pieces. Measuring and rendering go through the bakery's cache, under recipes that
 * include the SVG text they work on.
 */
#include "tools/bake/skeletons/skeletons.h"

#include "tools/bake/pictures.h"
#include "tools/bake/skeletons/rig.h"

#include <filesystem>
#include <sstream>

namespace Zel::Bake {

namespace {

// Part of every recipe here: change it with the way figures are cut, so that cached ones are not used.
const std::string kRecipe = "skeleton 1 ";

// The boxes are cached as text, one line of four numbers for each piece, in order. The figure's
// text is in the recipe, so an edited drawing is measured anew.
std::vector<Box> MeasurePieces(const Bakery& bakery, const Figure& figure)
{
    std::istringstream measured(bakery.Cached(kRecipe + StampSvgRenderer() + "boxes " + figure.GetText(), [&] {
        std::ostringstream text;
        for (const Box& box : figure.MeasurePieces()) {
            text << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << '\n';
        }
        return text.str();
    }));
    std::vector<Box> boxes(figure.GetPieces().size());
    for (Box& box : boxes) {
        measured >> box.x >> box.y >> box.width >> box.height;
    }
    return boxes;
}

// The first line names the picture; each line after it is a piece with its x, y, width and height
// in the picture. At a scale of 0.5 a cut at 40 is written as 20.
std::string DescribeAtlas(const std::string& picture, const Figure& figure, const Figure::Sheet& sheet, float scale)
{
    std::ostringstream text;
    text << picture << '\n';
    for (std::size_t index = 0; index < sheet.cuts.size(); ++index) {
        const Figure::Cut& cut = sheet.cuts[index];
        text << figure.GetPieces()[index];
        for (const int points : {cut.x, cut.y, cut.from.width, cut.from.height}) {
            text << ' ' << static_cast<float>(points) * scale;
        }
        text << '\n';
    }
    return text.str();
}

void BakeSkeleton(Bakery& bakery, const Source& source)
{
    const Figure figure(std::filesystem::path(source.path).replace_extension(".svg"));
    const std::vector<Box> boxes = MeasurePieces(bakery, figure);
    const Element rig = ReadElements(source.path, {bakery.GetFolders().sources + "/skeletons"});
    const std::string description = CompileRig(rig, figure.GetPieces(), boxes);
    const Figure::Sheet sheet = Figure::Pack(boxes);
    const std::string svg = figure.ToSvg(sheet);
    for (const Density& density : kDensities) {
        const std::string name = density.folder + source.name;
        const float scale = GetScale(figure.GetDrawing(), density);
        bakery.Write(name + ".json", description);
        bakery.Write(name + ".atlas", DescribeAtlas(source.name + ".png", figure, sheet, scale));
        // The sheet's SVG is the same for each density, so the folder in the recipe keeps their
        // pictures apart.
        bakery.Write(name + ".png", bakery.Cached(kRecipe + StampSvgRenderer() + density.folder + svg,
                                                  [&] { return RenderSvg(svg, scale); }));
    }
}

} // namespace

void AddSkeletonJobs(Bakery& bakery)
{
    for (const Source& source : bakery.FindSources("skeletons", ".xml")) {
        // Copies the source, because the job can outlast this loop; the bakery is held by
        // reference and must outlive the job.
        bakery.AddJob({source.path}, [&bakery, source] { BakeSkeleton(bakery, source); });
    }
}

} // namespace Zel::Bake
