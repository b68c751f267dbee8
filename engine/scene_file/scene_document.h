#pragma once

#include "engine/core/easing.h"
#include "engine/scene_file/node_options.h"

#include <array>

namespace Zel::Engine {

inline constexpr float kTimelineFramesPerSecond = 60;

// The class of a node that stands for the root of another scene file, which its attribute "file" names.
inline constexpr std::string_view kEmbeddedSceneClass = "Scene";

struct NodeRecord {
    NodeOptions options;
    // Index of an earlier node; the root, which comes first, has none and says 0.
    std::uint32_t parent = 0;
};

enum class Channel : std::uint8_t { Scale, Rotation, Opacity, Visible, Color, Offset };

struct TrackKey {
    // From the start of the animation.
    float frame = 0;
    std::array<float, 4> value{};
};

// The course of one property of one node. It has at least one key, and the keys are in order of time.
struct Track {
    std::uint32_t node = 0;
    Channel channel = Channel::Scale;
    Easing easing = Easing::Linear;
    std::vector<TrackKey> keys;
};

struct FrameEvent {
    // From the start of the animation.
    float frame = 0;
    std::string name;
};

// A named stretch of a timeline. Its events are in order of time.
struct SceneAnimation {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
    std::vector<Track> tracks;
    std::vector<FrameEvent> events;
};

// The content of a scene file.
struct SceneDocument {
    std::vector<NodeRecord> nodes;
    std::vector<SceneAnimation> animations;
    std::string autoplay;
};

std::string EncodeScene(const SceneDocument& scene);
// Nothing unless the bytes are a whole and consistent scene.
std::optional<SceneDocument> DecodeScene(std::string_view bytes);

} // namespace Zel::Engine
