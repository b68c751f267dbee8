/*
 * Plays a skeleton's animations on numbered tracks and draws the result. Once the node has
 * entered, Advance moves the clocks of the tracks each frame and leaves the pose alone. Pose
 * rebuilds bones and slots from the rest pose, the tracks and the skin, and runs before drawing
 * and before a shown piece is reported, so nothing builds up from frame to frame. Tracks and skin
 * are pointers into `_skeleton`, so its animations and skins must stay in place while they are in
 * use.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Zel::Engine {

namespace {

constexpr const char* kDefaultSkin = "default";

template <class Item>
Item* FindNamed(std::vector<Item>& items, const std::string& name)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

// `_skeleton` is declared before `_bones` and `_slots`, so it is ready when they take their sizes
// from it. After a failed load all three are empty and the loops in Pose and Draw do nothing.
SkeletonAnimation::SkeletonAnimation(const std::string& description, const std::string& atlas, float scale)
    : _skeleton(Skeleton::Load(description, atlas, scale).value_or(Skeleton())),
      _bones(_skeleton.bones.size()),
      _slots(_skeleton.slots.size())
{
    // Without a skin of this name `_skin` stays null, and Pose then leaves the pieces unswapped.
    SetSkin(kDefaultSkin);
}

float SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loops)
{
    const Skeleton::Animation* animation = FindNamed(_skeleton.animations, name);
    if (!animation) {
        return 0;
    }
    // Replaces the whole track, so its time goes back to 0 even when the same animation was
    // playing.
    _tracks[track] = {animation, loops};
    return animation->duration;
}

std::string SkeletonAnimation::GetAnimation(int track) const
{
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? "" : found->second.animation->name;
}

void SkeletonAnimation::SetSkin(const std::string& name)
{
    if (const auto found = _skeleton.skins.find(name.empty() ? kDefaultSkin : name); found != _skeleton.skins.end()) {
        _skin = &found->second;
    }
}

void SkeletonAnimation::SetAttachment(const std::string& slotName, const std::string& attachment)
{
    Skeleton::Slot* slot = FindNamed(_skeleton.slots, slotName);
    if (!slot) {
        return;
    }
    if (attachment.empty()) {
        // This changes the slot in the skeleton itself, not its pose, so it outlasts the next
        // Pose. An animation that keys the attachment still overrides it.
        slot->shown = Skeleton::kNone;
    }
    for (const int piece : slot->attachments) {
        if (_skeleton.pieces[piece].name == attachment) {
            slot->shown = piece;
        }
    }
}

std::string SkeletonAnimation::GetShownPiece(const std::string& slotName)
{
    // The last pose may be older than a change of skin, attachment or track.
    Pose();
    const Skeleton::Slot* slot = FindNamed(_skeleton.slots, slotName);
    // `_slots` runs parallel to the skeleton's slots, so the distance from the first slot is the
    // index in both.
    const int piece = slot ? _slots[slot - _skeleton.slots.data()].piece : Skeleton::kNone;
    return piece == Skeleton::kNone ? "" : _skeleton.pieces[piece].name;
}

void SkeletonAnimation::OnEnter()
{
    Schedule("SkeletonAnimation", Timing::EveryFrame(), [this](float seconds) { Advance(seconds); });
}

void SkeletonAnimation::Draw(DrawList& list, const DrawState& state)
{
    Pose();
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        const SlotPose& slot = _slots[index];
        if (slot.piece == Skeleton::kNone) {
            continue;
        }
        const Skeleton::Piece& piece = _skeleton.pieces[slot.piece];
        // The bone's transform acts first and takes the piece from its rest place to its posed
        // one; the node's transform then places the figure.
        const Transform transform = state.transform * _bones[_skeleton.slots[index].bone].transform;
        list.AddQuad(_skeleton.texture, {transform, state.tint.Faded(slot.opacity), state.isGrey}, piece.place,
                     piece.uv);
    }
}

void SkeletonAnimation::Advance(float seconds)
{
    for (auto& [number, track] : _tracks) {
        const float duration = track.animation->duration;
        // With a duration of 2 s, a step of 0.3 s from 1.9 s gives 0.2 s in a loop and stops at 2
        // s otherwise.
        track.time = track.loops ? std::fmod(track.time + seconds, duration) : std::min(track.time + seconds, duration);
    }
    // Loops stay below their duration, so this drops just the finished tracks above 0. It waits
    // until the loop is over, because erasing an entry there would break the iteration.
    std::erase_if(_tracks, [](const auto& entry) {
        return entry.first > 0 && entry.second.time >= entry.second.animation->duration;
    });
}

void SkeletonAnimation::Pose()
{
    std::ranges::fill(_bones, BonePose());
    std::ranges::transform(_skeleton.slots, _slots.begin(), [](const auto& slot) { return SlotPose{slot.shown}; });
    // The map goes through the tracks in ascending order, so a higher track's value replaces a
    // lower one's for the same property and target, without blending.
    for (const auto& [number, track] : _tracks) {
        for (const Skeleton::Channel& channel : track.animation->channels) {
            Apply(channel, track.time);
        }
    }

    for (std::size_t index = 0; index < _bones.size(); ++index) {
        const Skeleton::Bone& bone = _skeleton.bones[index];
        BonePose& pose = _bones[index];
        pose.transform = Transform::From(bone.place + pose.offset, pose.rotation, pose.scale);
        // Makes the bone turn and scale about its own place. With a place of x = 10, a scale of 2
        // and no offset, the origin becomes 10 - 20 = -10, so the rest point 10 stays at 10 while
        // 15 moves to 20.
        pose.transform.origin = pose.transform.Apply(-bone.place);
        if (bone.parent != Skeleton::kNone) {
            // The parent has a lower index, so its transform is already complete here.
            pose.transform = _bones[bone.parent].transform * pose.transform;
        }
    }
    // The skin comes last, so it also swaps pieces that an animation shows. Swaps don't chain:
    // with 3 to 5 and 5 to 7, a slot showing 3 draws 5.
    for (SlotPose& slot : _slots) {
        if (_skin && _skin->contains(slot.piece)) {
            slot.piece = _skin->at(slot.piece);
        }
    }
}

void SkeletonAnimation::Apply(const Skeleton::Channel& channel, float time)
{
    const Vec2 value = channel.GetValue(time);
    switch (channel.property) {
    case Skeleton::Property::Rotation: _bones[channel.target].rotation = value.x; break;
    case Skeleton::Property::Offset: _bones[channel.target].offset = value; break;
    case Skeleton::Property::Scale: _bones[channel.target].scale = value; break;
    case Skeleton::Property::Opacity: _slots[channel.target].opacity = value.x; break;
    case Skeleton::Property::Attachment:
        // GetValue gives the first key's value even before its time. An attachment must not appear
        // early, so until then the slot keeps its piece from the skeleton or a lower track.
        if (time >= channel.keys.front().time) {
            _slots[channel.target].piece = static_cast<int>(value.x);
        }
        break;
    }
}

} // namespace Zel::Engine
