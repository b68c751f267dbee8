/*
 * Checks that an SVG drawing is made of uniquely named groups, and redraws those groups as
 * separate pieces on one sheet. The constructor collects the names, and boxes, cuts and places in
 * the source are matched to them by index. MeasurePieces gives each piece a cell as big as the
 * whole figure, renders the cells small and looks for ink. Boxes go through Pack to become a
 * sheet, and ToSvg draws the sheet.
 */
#include "tools/bake/skeletons/figure.h"

#include "tools/bake/image.h"
#include "tools/bake/pictures.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <sstream>

namespace Zel::Bake {

namespace {

// Points to a pixel of the sheet on which the pieces are measured.
constexpr int kCoarseness = 4;
// Clear points around a piece, so that filtering a halved atlas takes in nothing of its neighbours.
constexpr int kRim = 4;
constexpr float kLargestSide = 2048;

// Rounds up to a multiple of kCoarseness, so 101 becomes 104, which lets MeasurePieces divide
// sides and cell positions without a remainder. A missing or unreadable side counts as 0 and is
// refused.
int ReadSide(const XmlFile& file, const char* side)
{
    const float points = ToNumber(file.GetRoot().attribute(side).value()).value_or(0);
    if (points < 1 || points > kLargestSide) {
        throw SourceError(file.GetPlace(file.GetRoot()),
                          std::string("a figure needs its ") + side + " in points, at most 2048");
    }
    return static_cast<int>(std::ceil(points / kCoarseness)) * kCoarseness;
}

// Cuts are made in points, so the drawing's own units must be points too. Words are compared, not
// numbers: a width of 100 with a viewBox that says 100.0 fails. Having no viewBox is fine.
void CheckViewBox(const XmlFile& file)
{
    const pugi::xml_node root = file.GetRoot();
    const std::vector<std::string> whole = {"0", "0", root.attribute("width").value(),
                                            root.attribute("height").value()};
    if (const auto viewBox = root.attribute("viewBox"); viewBox && SplitWords(viewBox.value()) != whole) {
        throw SourceError(file.GetPlace(root), "a figure's viewBox must be '0 0 WIDTH HEIGHT'");
    }
}

// In pixels from the corner of `cell`; nothing when the cell is blank.
std::optional<Box> FindInk(const Image& image, const Box& cell)
{
    // The limits start inside out, so the first inked pixel sets them all and a blank cell leaves
    // `right` at -1.
    int left = cell.width, top = cell.height, right = -1, bottom = -1;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            if (image.At(cell.x + x, cell.y + y)[3] == 0) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? std::nullopt : std::optional(Box{left, top, right - left + 1, bottom - top + 1});
}

// Removes first, because pugixml would append a second attribute of the same name.
void Set(pugi::xml_node element, const char* name, const std::string& value)
{
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

// Moves the piece into a frame that shows the cut alone. What is drawn past the edge of the figure is left out, or it
// would fill the rim and show on the next piece of the atlas.
void Frame(pugi::xml_node root, pugi::xml_node piece, const Figure::Cut& cut, int figureWidth, int figureHeight)
{
    // A rim can reach outside the figure: a box from -4 that is 20 wide is clipped to the span
    // from 0 to 16.
    const int left = std::max(cut.from.x, 0);
    const int top = std::max(cut.from.y, 0);
    const std::string clipName = std::string("cut-of-") + piece.attribute("id").value();
    pugi::xml_node clip = root.append_child("clipPath");
    Set(clip, "id", clipName);
    pugi::xml_node rect = clip.append_child("rect");
    rect.append_attribute("x") = left;
    rect.append_attribute("y") = top;
    rect.append_attribute("width") = std::min(cut.from.x + cut.from.width, figureWidth) - left;
    rect.append_attribute("height") = std::min(cut.from.y + cut.from.height, figureHeight) - top;

    pugi::xml_node frame = root.append_child("g");
    // The clip stays in the figure's coordinates, since the shift applies to it as well. A box at
    // x 40 that goes to 100 on the sheet moves by 60.
    Set(frame, "transform",
        "translate(" + std::to_string(cut.x - cut.from.x) + ' ' + std::to_string(cut.y - cut.from.y) + ')');
    Set(frame, "clip-path", "url(#" + clipName + ')');
    frame.append_move(piece).remove_attribute("display");
}

} // namespace

Figure::Figure(const std::string& path)
    : _file(path), _width(ReadSide(_file, "width")), _height(ReadSide(_file, "height"))
{
    static const std::set<std::string> kUndrawn = {"defs",     "style",          "title",         "desc",
                                                   "clipPath", "mask",           "filter",        "symbol",
                                                   "pattern",  "linearGradient", "radialGradient"};
    CheckDrawing(_file);
    CheckViewBox(_file);
    for (const pugi::xml_node element : _file.GetRoot().children()) {
        if (element.type() != pugi::node_element || kUndrawn.contains(element.name())) {
            continue;
        }
        const std::string name = element.attribute("id").value();
        const Place place = _file.GetPlace(element);
        // The atlas puts spaces between a name and its numbers, and rigs list pieces as words, so
        // a name can't contain spaces.
        if (std::string_view(element.name()) != "g" || SplitWords(name) != std::vector{name}) {
            throw SourceError(place, "everything in a figure belongs in a piece: a <g> with an id of one word");
        }
        if (std::ranges::count(_pieces, name) > 0) {
            throw SourceError(place, "there is another piece called '" + name + "'");
        }
        _pieces.push_back(name);
        _places.push_back(place);
    }
    if (_pieces.empty()) {
        throw SourceError(_file.GetPlace(_file.GetRoot()), "this figure has no pieces");
    }
}

std::vector<Box> Figure::MeasurePieces() const
{
    const Sheet sheet = Pack(std::vector(_pieces.size(), Box{0, 0, _width, _height}));
    const Image image = DecodePng(RenderSvg(ToSvg(sheet, 1.0f / kCoarseness), 1));
    std::vector<Box> boxes;
    for (const Cut& cut : sheet.cuts) {
        const auto ink =
            FindInk(image, {cut.x / kCoarseness, cut.y / kCoarseness, _width / kCoarseness, _height / kCoarseness});
        if (!ink) {
            throw SourceError(_places[boxes.size()], "this piece draws nothing inside the figure");
        }
        // Ink at pixel 3 that is 5 wide gives a box at 8 that is 28 wide. At the figure's edge a
        // box can start at -4, which Frame allows for.
        boxes.push_back({ink->x * kCoarseness - kRim, ink->y * kCoarseness - kRim, ink->width * kCoarseness + 2 * kRim,
                         ink->height * kCoarseness + 2 * kRim});
    }
    return boxes;
}

// In rows, tallest first, on a sheet that is about square.
Figure::Sheet Figure::Pack(const std::vector<Box>& boxes)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return boxes[index].height; });
    double area = 0;
    for (const Box& box : boxes) {
        area += box.width * box.height;
    }

    Sheet sheet{.cuts = std::vector<Cut>(boxes.size())};
    int x = 0, y = 0;
    for (const std::size_t index : order) {
        const Box& box = boxes[index];
        // A new row starts when more than half of the box would stick out past the side of a
        // square of the total area. Four boxes of 100 by 100 make that side 200, so the third
        // begins a second row. The first box of a row stays, however wide it is.
        if (x > 0 && x + box.width / 2.0 > std::sqrt(area)) {
            x = 0;
            y = sheet.height;
        }
        // Stored under the box's own index, not its turn in the sort, so that cuts stay matched to
        // pieces.
        sheet.cuts[index] = {box, x, y};
        x += box.width;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + box.height);
    }
    return sheet;
}

// Works on a copy, so the figure can be drawn again. Zoom changes the size in pixels but not the
// viewBox: at 0.25 a sheet 400 wide is drawn 100 wide, with its coordinates as they were. The
// sheet needs a cut for each piece.
std::string Figure::ToSvg(const Sheet& sheet, float zoom) const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_copy(_file.GetRoot());
    Set(root, "width", std::to_string(std::lround(static_cast<float>(sheet.width) * zoom)));
    Set(root, "height", std::to_string(std::lround(static_cast<float>(sheet.height) * zoom)));
    Set(root, "viewBox", "0 0 " + std::to_string(sheet.width) + ' ' + std::to_string(sheet.height));
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        Frame(root, root.find_child_by_attribute("g", "id", _pieces[index].c_str()), sheet.cuts[index], _width,
              _height);
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

} // namespace Zel::Bake
