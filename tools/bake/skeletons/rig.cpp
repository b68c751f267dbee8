/*
 * Compiles a rig's elements into JSON in which bones, slots and pieces are referred to by index
 * instead of name. RigCompiler does this in its constructor, in one pass in document order. Names
 * holds what has been declared so far, and its numbering matches the order of entries in the JSON
 * arrays. A slot must therefore come after its bone, and an animation after the bones and slots it
 * acts on. Errors go to Element::Fail, and the code after such calls counts on it not returning.
 */
#include "tools/bake/skeletons/rig.h"

#include "engine/core/easing.h"
#include "tools/bake/scenes/values.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zel::Bake {

namespace {

using Json = nlohmann::json;

constexpr float kUnitsPerPoint = 2;
// Indices start at 0, so this can mean a bone without a parent or a slot that shows nothing.
constexpr int kNone = -1;

// The things of one kind, numbered in the order in which they are named.
class Names {
public:
    // Names given here aren't checked for duplicates, unlike those that come through Add.
    explicit Names(std::string kind, std::vector<std::string> names = {})
        : _kind(std::move(kind)), _names(std::move(names))
    {
    }

    int Add(const Element& element)
    {
        const std::string& name = element.Require("name");
        if (std::ranges::count(_names, name) > 0) {
            element.Fail("there is another " + _kind + " called '" + name + "'");
        }
        _names.push_back(name);
        return static_cast<int>(_names.size()) - 1;
    }

    // Knows only what has been added so far, so a reference to something declared further down
    // fails.
    int Find(const std::string& name, const Element& element) const
    {
        const auto found = std::ranges::find(_names, name);
        if (found == _names.end()) {
            element.Fail("there is no " + _kind + " called '" + name + "'");
        }
        return static_cast<int>(found - _names.begin());
    }

private:
    std::string _kind;
    std::vector<std::string> _names;
};

std::vector<float> Parse(Shape shape, const std::string& text, const Element& element)
{
    auto numbers = ParseValue(shape, text);
    if (!numbers) {
        element.Fail("'" + text + "' is not " + Describe(shape));
    }
    return *std::move(numbers);
}

void ExpectName(const Element& element, const std::string& name)
{
    if (element.name != name) {
        element.Fail("expected <" + name + ">, not <" + element.name + ">");
    }
}

// In the drawing y goes down and in the description it goes up: 10 right and 5 down become [20,
// -10].
Json ToUnits(float right, float down)
{
    return {right * kUnitsPerPoint, -down * kUnitsPerPoint};
}

class RigCompiler {
public:
    RigCompiler(const Element& rig, const std::vector<std::string>& pieces, const std::vector<Box>& boxes)
        : _pieces("piece", pieces)
    {
        ExpectName(rig, "skeleton");
        rig.Allow({"origin"});
        _origin = Parse(Shape::Pair, rig.Require("origin"), rig);
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            AddPiece(pieces[index], boxes[index]);
        }
        for (const Element& element : rig.children) {
            if (element.name == "slot") {
                AddSlot(element);
            } else if (element.name == "skin") {
                AddSkin(element);
            } else if (element.name == "animation") {
                AddAnimation(element);
            } else {
                // Any other element is taken for a bone, and AddBone refuses it if its name is
                // different.
                AddBone(element, kNone);
            }
        }
    }

    std::string GetJson() const { return _json.dump(); }

private:
    // For positions; sizes and distances go straight to ToUnits, as the origin has no part in
    // them. With the origin at 50, 80 the point 60, 70 becomes [20, 20].
    Json ToPlace(float x, float y) const { return ToUnits(x - _origin[0], y - _origin[1]); }

    void AddPiece(const std::string& name, const Box& box)
    {
        const auto [x, y, width, height] = std::tuple<float, float, float, float>(box.x, box.y, box.width, box.height);
        // The place is the bottom left corner, hence y + height. The height is negated to cancel
        // the flip in ToUnits, so a box of 30 by 40 gets the size [60, 80].
        _json["pieces"].push_back({{"name", name}, {"at", ToPlace(x, y + height)}, {"size", ToUnits(width, -height)}});
    }

    void AddBone(const Element& bone, int parent)
    {
        ExpectName(bone, "bone");
        bone.Allow({"name", "at"});
        const int index = _bones.Add(bone);
        const auto at = Parse(Shape::Pair, bone.Require("at"), bone);
        // Added before the children, so that a parent precedes them and its index is right. The
        // place is measured from the origin, not from the parent.
        _json["bones"].push_back({{"parent", parent}, {"at", ToPlace(at[0], at[1])}});
        for (const Element& child : bone.children) {
            AddBone(child, index);
        }
    }

    // Either of `show` and `also` can be left out. `show` takes one piece, since its whole text is
    // looked up as a name, while `also` takes several. `shown` is the index of the piece, not its
    // position among the attachments.
    void AddSlot(const Element& slot)
    {
        slot.Allow({"name", "bone", "show", "also"});
        _slots.Add(slot);
        const std::string* show = slot.Find("show");
        const std::string* also = slot.Find("also");
        std::vector<int> attachments;
        for (const std::string& name : SplitWords((show ? *show : "") + ' ' + (also ? *also : ""))) {
            attachments.push_back(_pieces.Find(name, slot));
        }
        _json["slots"].push_back({{"name", slot.Require("name")},
                                  {"bone", _bones.Find(slot.Require("bone"), slot)},
                                  {"attachments", attachments},
                                  {"shown", show ? _pieces.Find(*show, slot) : kNone}});
    }

    void AddSkin(const Element& skin)
    {
        skin.Allow({"name"});
        _skins.Add(skin);
        // A skin called `default` replaces the empty one that _json starts with.
        Json& swaps = _json["skins"][skin.Require("name")] = Json::array();
        for (const Element& swap : skin.children) {
            ExpectName(swap, "swap");
            swap.Allow({"attachment", "piece"});
            swaps.push_back(
                {_pieces.Find(swap.Require("attachment"), swap), _pieces.Find(swap.Require("piece"), swap)});
        }
    }

    void AddAnimation(const Element& animation)
    {
        animation.Allow({"name", "duration"});
        _animations.Add(animation);
        const float duration = Parse(Shape::Number, animation.Require("duration"), animation)[0];
        if (duration <= 0) {
            animation.Fail("an animation must take some time");
        }
        Json channels = Json::array();
        for (const Element& channel : animation.children) {
            channels.push_back(CompileChannel(channel, duration));
        }
        _json["animations"].push_back(
            {{"name", animation.Require("name")}, {"duration", duration}, {"channels", channels}});
    }

    // `show` and `fade` act on a slot and the other kinds on a bone, so `target` is an index into
    // one list or the other, according to `kind`.
    Json CompileChannel(const Element& channel, float duration) const
    {
        const bool isOfSlot = channel.name == "show" || channel.name == "fade";
        if (!isOfSlot && channel.name != "rotate" && channel.name != "move" && channel.name != "scale") {
            channel.Fail("expected rotate, move, scale, show or fade, not <" + channel.name + ">");
        }
        const char* targetKind = isOfSlot ? "slot" : "bone";
        channel.Allow({targetKind, "keys", "ease"});
        const int target = (isOfSlot ? _slots : _bones).Find(channel.Require(targetKind), channel);
        const std::string ease = channel.Find("ease") ? channel.Require("ease") : "sine";
        if (!Engine::FindEasing(ease)) {
            channel.Fail("there is no easing called '" + ease + "'");
        }
        return {{"kind", channel.name},
                {"target", target},
                {"ease", ease},
                {"keys", CompileKeys(channel, target, duration)}};
    }

    // Keys look like 0:0 0.5:30 1:0. Two can share a time, as only going back is refused, and
    // starting from 0 rules out negative times.
    Json CompileKeys(const Element& channel, int target, float duration) const
    {
        Json keys = Json::array();
        float earliest = 0;
        for (const std::string& key : SplitWords(channel.Require("keys"))) {
            const std::size_t colon = key.find(':');
            const auto time = colon == key.npos ? std::nullopt : ToNumber(key.substr(0, colon));
            if (!time || *time < earliest || *time > duration) {
                channel.Fail("'" + key + "' is not SECONDS:VALUE, in order and within the duration");
            }
            earliest = *time;
            keys.push_back({*time, CompileValue(channel, target, key.substr(colon + 1))});
        }
        if (keys.empty()) {
            channel.Fail("there are no keys");
        }
        return keys;
    }

    // The form depends on the channel: a piece index or kNone for show, a list for scale, a pair
    // in units for move, one number for fade and rotate. A move is a distance, so the origin isn't
    // subtracted.
    Json CompileValue(const Element& channel, int target, const std::string& text) const
    {
        if (channel.name == "show") {
            return text == "-" ? kNone : FindAttachment(target, text, channel);
        }
        if (channel.name == "scale") {
            return Parse(Shape::Scale, text, channel);
        }
        if (channel.name == "move") {
            const auto distance = Parse(Shape::Pair, text, channel);
            return ToUnits(distance[0], distance[1]);
        }
        return Parse(channel.name == "fade" ? Shape::Share : Shape::Number, text, channel)[0];
    }

    // Reads the slot's attachments back from _json, where AddSlot has already put them.
    int FindAttachment(int slot, const std::string& name, const Element& element) const
    {
        const int piece = _pieces.Find(name, element);
        const Json& attachments = _json["slots"][slot]["attachments"];
        if (std::count(attachments.begin(), attachments.end(), piece) == 0) {
            element.Fail("the slot has no attachment called '" + name + "'");
        }
        return piece;
    }

    std::vector<float> _origin;
    Names _pieces;
    Names _bones{"bone"};
    Names _slots{"slot"};
    Names _skins{"skin"};
    Names _animations{"animation"};
    // The lists exist from the start, so a rig without slots or animations still has them, empty.
    Json _json = {{"bones", Json::array()},
                  {"pieces", Json::array()},
                  {"slots", Json::array()},
                  {"skins", {{"default", Json::array()}}},
                  {"animations", Json::array()}};
};

} // namespace

std::string CompileRig(const Element& rig, const std::vector<std::string>& pieces, const std::vector<Box>& boxes)
{
    return RigCompiler(rig, pieces, boxes).GetJson();
}

} // namespace Zel::Bake
