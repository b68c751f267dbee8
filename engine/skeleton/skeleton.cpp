/*
 * Turns a baked description and its atlas text into a Skeleton, and samples the channels of its
 * animations. The atlas is read first, because pieces look up their rectangles by name. Bones,
 * pieces, slots, skins and animations then follow in that order, since the indices in a later
 * section are checked against the lists already filled. Failed checks, JSON errors, absent names
 * and empty optionals all throw, and Load turns the exception into an empty result, so a caller
 * gets a whole skeleton or none.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/platform/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Zel::Engine {

namespace {

using Json = nlohmann::json;
using Property = Skeleton::Property;

// Small enough that the cast to int in ToIndex is defined, and that a whole number passes through
// float unchanged.
constexpr double kLargestNumber = 1e6;

void Require(bool isSound)
{
    if (!isSound) {
        throw std::runtime_error("damaged skeleton");
    }
}

float ToNumber(const Json& json)
{
    const double number = json;
    Require(std::abs(number) <= kLargestNumber);
    return static_cast<float>(number);
}

// Accepts `least` up to `count` - 1 and cuts fractions toward zero. With a count of 3 and a least
// of kNone, -1 to 2 pass and 3 throws.
int ToIndex(const Json& json, std::size_t count, int least = 0)
{
    const int index = static_cast<int>(ToNumber(json));
    // The count is cast to int because a comparison in std::size_t would turn -1 into a huge
    // number and reject kNone.
    Require(index >= least && index < static_cast<int>(count));
    return index;
}

// Fills a skeleton from its two files; throws at the first thing that is wrong with them.
class SkeletonReader {
public:
    SkeletonReader(Skeleton& skeleton, float scale) : _skeleton(skeleton), _scale(scale) {}

    // The picture's name, then a line for each piece: its name and its rectangle in pixels.
    void ReadAtlas(const std::string& text)
    {
        std::istringstream stream(text);
        std::string name;
        std::getline(stream, name);
        _skeleton.texture = Texture::Load(name);
        Require(_skeleton.texture);
        const Vec2 pixels(_skeleton.texture->GetPixelWidth(), _skeleton.texture->GetPixelHeight());
        // Reading stops without an error at the first line that doesn't parse. Names end at white
        // space, and numbers are divided by the texture's size: an extent of 128 by 64 in a
        // picture of 512 by 256 becomes 0.25 by 0.25.
        for (Vec2 corner, extent; stream >> name >> corner.x >> corner.y >> extent.x >> extent.y;) {
            _regions[name] = {corner / pixels, {extent.x / pixels.x, extent.y / pixels.y}};
        }
    }

    void ReadDescription(const Json& json)
    {
        for (const Json& bone : json.at("bones")) {
            // The parent is checked before the bone is added, so it must come earlier in the list,
            // and the first bone can have none. SkeletonAnimation::Pose relies on this order.
            _skeleton.bones.push_back(
                {ToIndex(bone.at("parent"), _skeleton.bones.size(), Skeleton::kNone), ToPoints(bone.at("at"))});
        }
        for (const Json& piece : json.at("pieces")) {
            const Vec2 size = ToPoints(piece.at("size"));
            const std::string name = piece.at("name");
            // A piece without a rectangle in the atlas makes at() throw, which fails the whole
            // load.
            _skeleton.pieces.push_back({name, {ToPoints(piece.at("at")), {size.x, size.y}}, _regions.at(name)});
        }
        for (const Json& slot : json.at("slots")) {
            _skeleton.slots.push_back(ReadSlot(slot));
        }
        for (const auto& skin : json.at("skins").items()) {
            Skeleton::Skin& swaps = _skeleton.skins[skin.key()];
            for (const Json& swap : skin.value()) {
                // When a piece is listed twice in a skin, the later swap wins.
                swaps[ToPiece(swap.at(0))] = ToPiece(swap.at(1));
            }
        }
        for (const Json& animation : json.at("animations")) {
            _skeleton.animations.push_back(ReadAnimation(animation));
        }
    }

private:
    Vec2 ToPoints(const Json& pair) const { return Vec2{ToNumber(pair.at(0)), ToNumber(pair.at(1))} * _scale; }
    int ToPiece(const Json& json, int least = 0) const { return ToIndex(json, _skeleton.pieces.size(), least); }

    Skeleton::Slot ReadSlot(const Json& json) const
    {
        Skeleton::Slot slot{json.at("name"),
                            ToIndex(json.at("bone"), _skeleton.bones.size()),
                            {},
                            ToPiece(json.at("shown"), Skeleton::kNone)};
        for (const Json& attachment : json.at("attachments")) {
            slot.attachments.push_back(ToPiece(attachment));
        }
        return slot;
    }

    Skeleton::Animation ReadAnimation(const Json& json) const
    {
        Skeleton::Animation animation{json.at("name"), ToNumber(json.at("duration")), {}};
        // SkeletonAnimation::Advance takes a remainder by the duration, which would be NaN for 0.
        Require(animation.duration > 0);
        for (const Json& channel : json.at("channels")) {
            animation.channels.push_back(ReadChannel(channel));
        }
        return animation;
    }

    Skeleton::Channel ReadChannel(const Json& json) const
    {
        static const std::map<std::string, Property> kProperties = {{"rotate", Property::Rotation},
                                                                    {"move", Property::Offset},
                                                                    {"scale", Property::Scale},
                                                                    {"show", Property::Attachment},
                                                                    {"fade", Property::Opacity}};
        Skeleton::Channel channel;
        channel.property = kProperties.at(json.at("kind"));
        // Relies on the order of the enum: properties from Attachment on belong to slots, those
        // before it to bones.
        const bool isOfSlot = channel.property >= Property::Attachment;
        channel.target = ToIndex(json.at("target"), isOfSlot ? _skeleton.slots.size() : _skeleton.bones.size());
        channel.easing = FindEasing(json.at("ease").get<std::string>()).value();
        for (const Json& key : json.at("keys")) {
            channel.keys.push_back({ToNumber(key.at(0)), ReadValue(channel.property, key.at(1))});
        }
        // GetValue reads the first key without looking for an empty list, and its binary search
        // needs sorted times. Two keys may share a time, which makes a jump.
        Require(!channel.keys.empty() && std::ranges::is_sorted(channel.keys, {}, &Skeleton::Key::time));
        return channel;
    }

    // Offsets are lengths and take the reader's scale; scale factors, angles and opacities don't.
    // An attachment is stored as a piece index in `x`, with kNone for an empty slot.
    Vec2 ReadValue(Property property, const Json& json) const
    {
        switch (property) {
        case Property::Offset: return ToPoints(json);
        case Property::Scale: return {ToNumber(json.at(0)), ToNumber(json.at(1))};
        case Property::Attachment: return {ToPiece(json, Skeleton::kNone), 0};
        default: return {ToNumber(json), 0};
        }
    }

    Skeleton& _skeleton;
    float _scale;
    std::map<std::string, Rect> _regions;
};

} // namespace

// Finds the first key after `time` and eases from the one before it. With keys at 1 s and 3 s, a
// time of 2 s gives Ease the fraction 0.5. The divisor can't be 0, because the next key is later
// than `time` and the last one isn't. Before the first key its value holds, and after the last key
// that one's.
Vec2 Skeleton::Channel::GetValue(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    // Piece indices can't be blended: halfway between 2 and 6 would be an unrelated piece. The
    // last key holds until the next.
    if (next == keys.end() || property == Property::Attachment) {
        return last.value;
    }
    return last.value + (next->value - last.value) * Ease(easing, (time - last.time) / (next->time - last.time));
}

std::optional<Skeleton> Skeleton::Load(const std::string& description, const std::string& atlas, float scale)
{
    try {
        Skeleton skeleton;
        SkeletonReader reader(skeleton, scale);
        reader.ReadAtlas(Files::ReadResource(atlas).value());
        reader.ReadDescription(Json::parse(Files::ReadResource(description).value()));
        return skeleton;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Zel::Engine
