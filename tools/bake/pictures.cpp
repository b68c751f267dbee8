/*
 * Bakes drawings, emoji and cut-outs of drawings into a PNG for each density, many with a grey
 * copy beside it. AddPictureJobs finds the sources and queues one job for each drawing or list
 * line. A job gets its PNG through the cache, under a recipe that begins with kRecipe and goes on
 * with what the picture is made from, and then writes it. The checking, scaling and rendering of
 * SVG are also open to other code.
 */
#include "tools/bake/pictures.h"

#include "tools/bake/font.h"
#include "tools/bake/image.h"
#include "tools/bake/workbench.h"

#include <utf8cpp/utf8.h>

#include <cmath>
#include <sstream>

namespace Zel::Bake {

namespace {

// Part of every recipe here: change it with the way pictures are made, so that cached ones are not used.
const std::string kRecipe = "picture 3 ";

constexpr const char* kSvgRenderer = "rsvg-convert";
// Stands for all the fonts of its package, which the text of drawings is set in.
constexpr const char* kDrawingFont = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Both the side of a cut-out and the size of emoji until a list sets another.
constexpr int kIconPoints = 96;
constexpr int kMaxEmojiPoints = 256;
// Of its side: an emoji gets the ink contour that the drawings have.
constexpr double kEmojiContour = 0.035;
constexpr char32_t kEmojiStyleSelector = 0xFE0F;
constexpr std::string_view kExtension = ".png";

void WriteDimmed(Bakery& bakery, const std::string& name, const std::string& png)
{
    // The recipe holds the whole PNG, so a changed original gets a new grey copy.
    bakery.Write(name, bakery.Cached(kRecipe + "dim " + png, [&] { return EncodePng(Dim(DecodePng(png))); }));
}

std::string GetDimmedName(std::string name)
{
    // Turns Folder/name.png into Folder/name_dim.png. Without a dot insert would throw, so callers
    // check the extension first.
    return name.insert(name.rfind('.'), "_dim");
}

std::string RenderCached(Bakery& bakery, const std::string& svg, float scale)
{
    return bakery.Cached(kRecipe + StampSvgRenderer() + std::to_string(scale) + svg,
                         [&] { return RenderSvg(svg, scale); });
}

void BakeDrawing(Bakery& bakery, const Source& source)
{
    const XmlFile svg(source.path);
    // Comes before rendering also for the cache: the recipe holds the text of the drawing, not the
    // content of other files it might link to.
    CheckDrawing(svg);
    // Empty when the drawing has no such attribute, and then no grey copy is made.
    const std::string dimmedName = svg.GetRoot().attribute("data-dimmed").value();
    for (const auto& density : kDensities) {
        const auto name = density.folder + source.name + std::string(kExtension);
        const auto png = RenderCached(bakery, svg.GetText(), GetScale(svg, density));
        bakery.Write(name, png);
        if (!dimmedName.empty()) {
            WriteDimmed(bakery, GetSiblingPath(name, dimmedName), png);
        }
    }
}

char32_t GetEmoji(const std::string& word)
{
    auto characters = utf8::utf8to32(word);
    // The selector only asks for the colour form of the character before it, so a heart followed
    // by it counts as one character. A flag made of two letters remains two and is refused.
    std::erase(characters, kEmojiStyleSelector);
    if (characters.size() != 1) {
        throw std::runtime_error("'" + word + "' is not a single character; joined emoji cannot be baked");
    }
    return characters[0];
}

void BakeEmoji(Bakery& bakery, const std::vector<std::string>& words, int points)
{
    if (words.size() < 2 || words.size() > 3 || !words[0].ends_with(kExtension)) {
        throw std::runtime_error("expected 'Folder/name.png EMOJI [Folder/dimmed.png]'");
    }
    const auto& name = words[0];
    const auto dimmedName = words.size() > 2 ? words[2] : GetDimmedName(name);
    for (const auto& density : kDensities) {
        const int side = points * density.scale;
        // The contour's share of the side is not in this recipe, so changing kEmojiContour calls
        // for a new kRecipe.
        const auto png = bakery.Cached(kRecipe + StampTools({kEmojiFont}) + std::to_string(side) + words[1], [&] {
            // At 96 points the contour is 3 pixels in SD around a glyph of 90, and 7 in HD around
            // one of 178, so the result is exactly `side` wide. Below 15 pixels it rounds to none.
            const int contour = static_cast<int>(std::lround(side * kEmojiContour));
            // Opened inside the cached step, so each job has a Font of its own and a cache hit
            // opens none.
            const Image glyph = Font(kEmojiFont).GetColorGlyph(GetEmoji(words[1]));
            return EncodePng(Outline(Resize(glyph, side - 2 * contour, side - 2 * contour), contour));
        });
        bakery.Write(density.folder + name, png);
        WriteDimmed(bakery, density.folder + dimmedName, png);
    }
}

void AddEmojiJobs(Bakery& bakery, const Source& list)
{
    // A size line holds for the lines below it until the next one, and every list starts afresh.
    int points = kIconPoints;
    for (const auto& line : ReadList(list.path)) {
        if (line.words[0] != "size") {
            // `points` is captured by value, since a later size line may change it before the job
            // runs.
            bakery.AddJob(line.place, [&bakery, line, points] { BakeEmoji(bakery, line.words, points); });
            continue;
        }
        // A wrong word count or something that is no number becomes 0 and fails the range check. A
        // fraction is cut: 24.5 gives 24.
        const auto size = line.words.size() == 2 ? ToNumber(line.words[1]).value_or(0) : 0;
        if (size < 1 || size > kMaxEmojiPoints) {
            throw SourceError(line.place, "expected 'size POINTS', from 1 to " + std::to_string(kMaxEmojiPoints));
        }
        points = static_cast<int>(size);
    }
}

// The drawing as an icon of that square of it, with only the named pieces if any are named.
std::string CutOut(const XmlFile& drawing, const std::string& square, std::vector<std::string> pieces)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_copy(drawing.GetRoot());
    // Appending does not replace an attribute, so the old ones must go first or they would appear
    // twice.
    for (const char* name : {"width", "height", "viewBox"}) {
        root.remove_attribute(name);
    }
    root.append_attribute("width") = kIconPoints;
    root.append_attribute("height") = kIconPoints;
    // This does the cutting: "10 20 48 48" stretches a square of 48 units over the 96 points of
    // the icon.
    root.append_attribute("viewBox") = square.c_str();

    if (!pieces.empty()) {
        for (pugi::xml_node piece : root.children("g")) {
            // A piece hidden in the drawing shows once it is named. Only groups directly below the
            // root are pieces; other elements stay as they are.
            piece.remove_attribute("display");
            // Ticks off the names found, repeats included, so what is left after the loop matches
            // no piece.
            if (std::erase(pieces, piece.attribute("id").value()) == 0) {
                piece.append_attribute("display") = "none";
            }
        }
        if (!pieces.empty()) {
            throw std::runtime_error("the drawing has no piece '" + pieces.front() + "'");
        }
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

void BakeCutOut(Bakery& bakery, const Source& list, const std::vector<std::string>& words)
{
    constexpr std::size_t kFirstPiece = 5;
    // The count is tested first, as the other tests and the range of pieces below rely on these
    // five words.
    if (words.size() < kFirstPiece || !words[0].ends_with(kExtension) || !ToNumber(words[2]) || !ToNumber(words[3]) ||
        ToNumber(words[4]).value_or(0) <= 0) {
        throw std::runtime_error("expected 'Folder/name.png DRAWING.svg LEFT TOP SIDE [PIECE...]'");
    }
    // The side serves as both width and height: the words 10 20 48 give "10 20 48 48".
    const auto square = words[2] + ' ' + words[3] + ' ' + words[4] + ' ' + words[4];
    const auto svg =
        CutOut(XmlFile(GetSiblingPath(list.path, words[1])), square, {words.begin() + kFirstPiece, words.end()});
    for (const auto& density : kDensities) {
        // The density's scale is used directly: `data-max-scale` does not limit cut-outs.
        const auto png = RenderCached(bakery, svg, static_cast<float>(density.scale));
        bakery.Write(density.folder + words[0], png);
        WriteDimmed(bakery, density.folder + GetDimmedName(words[0]), png);
    }
}

} // namespace

void CheckDrawing(const XmlFile& svg)
{
    for (const char* side : {"width", "height"}) {
        if (ToNumber(svg.GetRoot().attribute(side).value()).value_or(0) <= 0) {
            throw SourceError(svg.GetPlace(svg.GetRoot()), std::string("a drawing needs its ") + side + " in points");
        }
    }

    // The renderer would leave out what it cannot find without a word.
    std::set<std::string> ids;
    // Searches the whole document. The ids are stored with a '#', the form in which links name
    // them.
    for (const auto& id : svg.GetRoot().select_nodes("//@id")) {
        ids.insert('#' + std::string(id.attribute().value()));
    }
    // pugixml does not resolve namespaces, so the prefixed attribute is matched by its literal
    // name.
    for (const auto& link : svg.GetRoot().select_nodes("//@href | //@*[name() = 'xlink:href']")) {
        const std::string target = link.attribute().value();
        // A "data:" link carries its own content. File names and web addresses fail here, because
        // every id in the set starts with '#'.
        if (!ids.contains(target) && !target.starts_with("data:")) {
            throw SourceError(svg.GetPlace(link.parent()), "nothing in this drawing is called '" + target + "'");
        }
    }
}

float GetScale(const XmlFile& svg, const Density& density)
{
    const auto scale = static_cast<float>(density.scale);
    const pugi::xml_attribute limit = svg.GetRoot().attribute("data-max-scale");
    if (!limit) {
        return scale;
    }
    // Quarters keep the pieces of an atlas, which lie at multiples of four points, on whole pixels.
    const float most = ToNumber(limit.value()).value_or(0);
    // Quarters are exact in a float, so comparing the remainder with 0 is reliable. A value that
    // is no number counts as 0 and is refused too.
    if (most < 1 || std::fmod(most, 0.25f) != 0) {
        throw SourceError(svg.GetPlace(svg.GetRoot()), "data-max-scale is 1, 1.25, 1.5 or 1.75");
    }
    // With a limit of 1.25, SD stays at 1 and HD drops from 2 to 1.25.
    return std::min(scale, most);
}

std::string RenderSvg(const std::string& svg, float scale)
{
    const Workbench bench;
    WriteFile(bench.GetPath("in.svg"), svg);
    bench.Run({kSvgRenderer, "--zoom", std::to_string(scale), "-o", bench.GetPath("out.png"), bench.GetPath("in.svg")});
    // Packed again in the way that the game reads fastest.
    return EncodePng(DecodePng(ReadFile(bench.GetPath("out.png"))));
}

// The number after "packed" has to change with the settings of EncodePng, or cached pictures keep
// the old packing. Emoji recipes leave this stamp out and need a new kRecipe instead.
std::string StampSvgRenderer()
{
    // The version of the packing that follows the renderer, which skeletons share.
    return StampTools({kSvgRenderer, kDrawingFont}) + "packed 2 ";
}

void AddPictureJobs(Bakery& bakery)
{
    // Subfolders are searched as well, so an .svg kept beside the lists is baked as a drawing too,
    // unless its name starts with '_'.
    for (const auto& source : bakery.FindSources("art", ".svg")) {
        bakery.AddJob({source.path}, [&bakery, source] { BakeDrawing(bakery, source); });
    }
    for (const auto& list : bakery.FindSources("art/emoji", ".txt")) {
        AddEmojiJobs(bakery, list);
    }
    for (const auto& list : bakery.FindSources("art/cutouts", ".txt")) {
        // The list is read now and each line becomes a job, so a mistake found in one job is
        // reported at its line while the others go on.
        for (const auto& line : ReadList(list.path)) {
            bakery.AddJob(line.place, [&bakery, list, line] { BakeCutOut(bakery, list, line.words); });
        }
    }
}

} // namespace Zel::Bake
