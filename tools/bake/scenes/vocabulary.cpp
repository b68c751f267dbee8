/*
 * Knows which attributes each class of node takes and what kind of value each one has. The
 * constructor sets up the built-in classes and AddClasses adds those of a list, both through
 * Derive. Each class holds a full copy of its base's table, so a lookup needs no walk up the
 * bases, but a change to a base afterwards does not reach the classes already derived from it. The
 * names of the bases are kept apart, for IsKindOf.
 */
#include "tools/bake/scenes/vocabulary.h"

#include "tools/bake/source.h"

namespace Zel::Bake {

namespace {

const Choice kGravities = {"start", "center", "end"};

// Every class starts from these. A shape is turned into numbers, while Meaning::Nothing keeps the
// text without a check.
const AttributeTypes kNodeAttributes = {
    {"name", Meaning::Nothing}, {"property", Meaning::Nothing}, {"tag", Shape::Integer},   {"z", Shape::Integer},
    {"visible", Shape::Flag},   {"width", Shape::Length},       {"height", Shape::Length}, {"x", Shape::Length},
    {"y", Shape::Length},       {"anchor", Shape::Pair},        {"left", Shape::Number},   {"right", Shape::Number},
    {"top", Shape::Number},     {"bottom", Shape::Number},      {"scale", Shape::Scale},   {"rotation", Shape::Number},
    {"opacity", Shape::Share},  {"color", Shape::Color},        {"grey", Shape::Flag},
};

const AttributeTypes kTextAttributes = {
    {"text", Meaning::Caption},
    {"font", Meaning::Font},
    {"font-size", Shape::Number},
    {"text-color", Shape::Color},
    {"outline", Shape::Number},
    {"outline-color", Shape::Color},
    {"line-spacing", Shape::Number},
    {"align", Choice{"left", "center", "right"}},
    {"valign", Choice{"top", "center", "bottom"}},
    {"overflow", Choice{"resize", "wrap", "shrink", "grow"}},
};

// What the third word of a line in a class list may be, and what the class's "property" then
// names.
const std::map<std::string, Meaning> kPropertyMeanings = {{"sound", Meaning::Sound}, {"skeleton", Meaning::Skeleton}};

} // namespace

// Node has no base, so it is put in directly. The rest must be derived in order, each after its
// base, since Derive throws if the base is not there yet.
Vocabulary::Vocabulary() : _classes{{"Node", kNodeAttributes}}
{
    Derive("Sprite", "Node", {{"image", Meaning::Picture}});
    Derive("ColorLayer", "Node", {{"fill", Shape::Color}});
    Derive("Widget", "Node",
           {{"touch", Shape::Flag},
            {"enabled", Shape::Flag},
            {"click", Meaning::Nothing},
            {"margin", Shape::Margin},
            {"gravity", kGravities}});
    Derive("Layout", "Widget",
           {{"fill", Shape::Color},
            {"image", Meaning::Picture},
            {"clip", Shape::Flag},
            {"layout", Choice{"absolute", "row", "column"}}});
    Derive("Text", "Widget", kTextAttributes);
    Derive("BitmapLabel", "Text");
    // The sound replaces the unchecked "property" that came down from Node, and CheckBox inherits
    // it in turn.
    Derive("Button", "Text",
           {{"property", Meaning::Sound},
            {"image", Meaning::Picture},
            {"pressed-image", Meaning::Picture},
            {"disabled-image", Meaning::Picture},
            {"sink", Shape::Number},
            {"text-margin", Shape::Margin}});
    Derive("CheckBox", "Button",
           {{"selected", Shape::Flag}, {"selected-image", Meaning::Picture}, {"selected-tint", Shape::Color}});
    Derive("ImageView", "Widget",
           {{"image", Meaning::Picture}, {"fit", Choice{"resize", "stretch", "slice", "inside"}}});
    Derive("LoadingBar", "Widget", {{"image", Meaning::Picture}, {"percent", Shape::Number}});
    Derive("Slider", "Widget",
           {{"track-image", Meaning::Picture},
            {"fill-image", Meaning::Picture},
            {"knob-image", Meaning::Picture},
            {"percent", Shape::Integer}});
    // Takes back an attribute that Layout has. This happens before ListView is derived, so
    // ListView does not get it either.
    Derive("ScrollView", "Layout",
           {{"direction", Choice{"vertical", "horizontal"}},
            {"bounce", Shape::Flag},
            {"scroll-bar", Shape::Flag},
            {"inner-size", Shape::Pair}})
        .erase("layout");
    // A list does not take the inner size that other scroll views do.
    Derive("ListView", "ScrollView", {{"spacing", Shape::Number}, {"item-gravity", kGravities}}).erase("inner-size");
}

AttributeTypes& Vocabulary::Derive(const std::string& className, const std::string& base, AttributeTypes own)
{
    const auto& inherited = _classes.at(base);
    // Inserting skips names that are already there, so the class's own types win over inherited
    // ones.
    own.insert(inherited.begin(), inherited.end());
    _bases[className] = base;
    // The table can still be changed through this reference, which stays good as more classes are
    // added to the map.
    return _classes[className] = std::move(own);
}

void Vocabulary::AddClasses(const std::string& listPath)
{
    for (const auto& [place, words] : ReadList(listPath)) {
        if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && !kPropertyMeanings.contains(words[2]))) {
            throw SourceError(place, "expected 'Class Base [sound|skeleton]'");
        }
        if (Find(words[0])) {
            throw SourceError(place, "there is already a class '" + words[0] + "'");
        }
        // The base must be built in or come earlier, in this list or a previous one. That rules
        // out circles, and a class named as its own base fails here too.
        if (!Find(words[1])) {
            throw SourceError(place, "unknown class '" + words[1] + "'");
        }
        auto& types = Derive(words[0], words[1]);
        if (words.size() == 3) {
            // A line "Hero Sprite skeleton" gives Hero all that Sprite takes, but its "property"
            // is now checked as a skeleton.
            types["property"] = kPropertyMeanings.at(words[2]);
        }
    }
}

const AttributeTypes* Vocabulary::Find(const std::string& className) const
{
    const auto found = _classes.find(className);
    return found == _classes.end() ? nullptr : &found->second;
}

bool Vocabulary::IsKindOf(const std::string& className, const std::string& base) const
{
    // A class counts as a kind of itself. From CheckBox to Widget the walk goes through Button and
    // Text; it ends without a match at a class that has no base, such as Node or an unknown one.
    for (auto name = className;;) {
        if (name == base) {
            return true;
        }
        const auto parent = _bases.find(name);
        if (parent == _bases.end()) {
            return false;
        }
        name = parent->second;
    }
}

} // namespace Zel::Bake
