#pragma once

#include "engine/core/easing.h"
#include "engine/render/texture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zel::Engine {

// A cut-out figure as its baked files describe it. Places are those of the rest pose, in points from the figure's
// origin, and every index is in range.
struct Skeleton {
    static constexpr int kNone = -1;

    // Comes after its parent.
    struct Bone {
        int parent = kNone;
        Vec2 place;
    };

    // One picture of the atlas.
    struct Piece {
        std::string name;
        Rect place;
        Rect uv;
    };

    // A place in the drawing order that shows at most one of its attachments, which are pieces.
    struct Slot {
        std::string name;
        int bone = 0;
        std::vector<int> attachments;
        int shown = kNone;
    };

    // The first three are of a bone, the others of a slot.
    enum class Property { Rotation, Offset, Scale, Attachment, Opacity };

    // A single number is in `x`.
    struct Key {
        float time = 0;
        Vec2 value;
    };

    // How one property changes. There is at least one key, and the keys are in order.
    struct Channel {
        Vec2 GetValue(float time) const;

        Property property = Property::Rotation;
        int target = 0;
        Easing easing = Easing::Sine;
        std::vector<Key> keys;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Channel> channels;
    };

    // From an attachment to the piece that is drawn for it.
    using Skin = std::map<int, int>;

    // Nothing when one of the resources is missing or damaged. `scale` turns the description's units into points.
    static std::optional<Skeleton> Load(const std::string& description, const std::string& atlas, float scale);

    RefPtr<Texture> texture;
    std::vector<Bone> bones;
    std::vector<Piece> pieces;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::vector<Animation> animations;
};

} // namespace Zel::Engine
