#pragma once

#include "engine/core/node.h"
#include "engine/skeleton/skeleton.h"

namespace Zel::Engine {

// A skeleton in a scene, its origin at the node's position. A name that the skeleton lacks changes nothing.
class SkeletonAnimation : public Node {
public:
    // With a missing or damaged resource it is a figure of no parts.
    SkeletonAnimation(const std::string& description, const std::string& atlas, float scale);

    const Skeleton& GetSkeleton() const { return _skeleton; }

    // Plays it from its start and gives its seconds, 0 for an unknown name. A higher track overrides the channels that
    // it keys and lets go of them when it ends; track 0 holds its last pose.
    float SetAnimation(int track, const std::string& name, bool loops);
    // Empty when the track is clear.
    std::string GetAnimation(int track) const;
    void ClearTrack(int track) { _tracks.erase(track); }

    // An empty name is the default skin.
    void SetSkin(const std::string& name);
    // An empty attachment empties the slot.
    void SetAttachment(const std::string& slot, const std::string& attachment);
    // The piece that the slot draws now, after the skin and the animations; empty for none.
    std::string GetShownPiece(const std::string& slot);

protected:
    void OnEnter() override;
    void Draw(DrawList& list, const DrawState& state) override;

private:
    struct Track {
        const Skeleton::Animation* animation = nullptr;
        bool loops = false;
        float time = 0;
    };

    struct BonePose {
        float rotation = 0;
        Vec2 offset;
        Vec2 scale{1, 1};
        // From the rest pose to this one.
        Transform transform;
    };

    struct SlotPose {
        int piece = Skeleton::kNone;
        float opacity = 1;
    };

    void Advance(float seconds);
    void Pose();
    void Apply(const Skeleton::Channel& channel, float time);

    Skeleton _skeleton;
    const Skeleton::Skin* _skin = nullptr;
    std::map<int, Track> _tracks;
    std::vector<BonePose> _bones;
    std::vector<SlotPose> _slots;
};

} // namespace Zel::Engine
