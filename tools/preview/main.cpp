// Draws a scene file or a skeleton to a PNG, for those who make them.

#include "engine/app/command_line.h"
#include "engine/app/director.h"
#include "engine/app/fatal_error.h"
#include "engine/nodes/color_layer.h"
#include "engine/platform/files.h"
#include "engine/render/rasterizer.h"
#include "engine/scene_file/reader_registry.h"
#include "engine/scene_file/scene_loader.h"
#include "engine/scene_file/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scene/loading/custom_readers.h"
#include "support/text.h"

#include <algorithm>
#include <cmath>

using namespace Zel;
using namespace Zel::Engine;

namespace {

// A scene of this size is a whole screen.
constexpr Size kDesignSize{768, 1024};
constexpr Color kBackdrop{150, 170, 185};
constexpr double kLongestTime = 600;
// Of the frame's height.
constexpr float kSkeletonFloor = 0.25f;

// The defaults give one picture at time zero, before any update.
struct Request {
    std::string scene;
    std::string skeleton;
    std::string output = "preview.png";
    std::string skin;
    std::vector<std::string> times{"0"};
    std::vector<std::string> animations;
    std::vector<std::string> attachments;
    std::vector<std::string> hidden;
};

// The game's own classes need the game, so here they are plain nodes.
void RegisterReaders()
{
    ReaderRegistry::Register("SkeletonAnimationReader", &GetReader<Kovo::SkeletonAnimationReader>);
    ReaderRegistry::Register("TextReader", &GetReader<Kovo::TextReader>);
    ReaderRegistry::RegisterStockReaders();
    // GAME_CLASSES is a list of names with single blanks between them; each is registered with
    // "Reader" added to it.
    for (const std::string& name : Reader::Utils::Split(GAME_CLASSES, ' ')) {
        ReaderRegistry::Register(name + "Reader", &GetReader<StockReader<Node>>);
    }
}

Node* LoadScene(const std::string& name, Size frame)
{
    Node* root = SceneLoader::Load(name);
    if (!root) {
        throw FatalError("there is no scene called '" + name + "'");
    }
    // A scene that is larger than the frame covers it, as a room does.
    if (const Size size = root->GetSize(); size.width > frame.width) {
        // The larger ratio wins, so no edge of the frame stays bare and the surplus falls outside.
        // A 1024 by 1024 scene in a 768 by 1024 frame has ratios 0.75 and 1, keeps its size and
        // loses 128 points on each side.
        root->SetScale(std::max(frame.width / size.width, frame.height / size.height));
    } else if (size == kDesignSize) {
        // A whole screen is given the frame's size instead of a scale. Scenes of other sizes that
        // are no wider than the frame keep their own.
        root->SetSize(frame);
    }
    root->SetAnchor({0.5f, 0.5f});
    root->SetPosition(frame.AsVector() * 0.5f);
    return root;
}

Node* LoadSkeleton(const std::string& name, Size frame)
{
    auto* figure = create<SkeletonAnimation>(name + ".json", name + ".atlas", Kovo::SkeletonAnimationReader::kScale);
    // A failed load shows as a figure without bones, not as a null pointer.
    if (figure->GetSkeleton().bones.empty()) {
        throw FatalError("there is no skeleton called '" + name + "'");
    }
    figure->SetPosition({frame.width / 2, frame.height * kSkeletonFloor});
    return figure;
}

// Applies the request to a node and then to everything below it, so it must run after the scene is
// put together. The names in --play go to timelines and skeletons alike.
void Dress(Node& node, const Request& request)
{
    // Can only hide: a node that the scene file made invisible stays so.
    node.SetVisible(node.IsVisible() && std::ranges::count(request.hidden, node.GetName()) == 0);
    if (auto* timeline = node.FindAction<Timeline>()) {
        for (const std::string& name : request.animations) {
            timeline->Play(name);
        }
    }
    if (auto* figure = dynamic_cast<SkeletonAnimation*>(&node)) {
        figure->SetSkin(request.skin);
        for (const std::string& pair : request.attachments) {
            // The added '=' gives a bare slot a second part: "hat" becomes "hat=", whose second
            // name is empty, while "hat=red" still gives "hat" and "red".
            const auto names = Reader::Utils::Split(pair + '=', '=');
            figure->SetAttachment(names[0], names[1]);
        }
        // Each name gets the next track: "walk,wave" puts walk on track 0 and wave on track 1.
        // Only track 0 is given true as the last argument.
        for (int track = 0; const std::string& name : request.animations) {
            figure->SetAnimation(track, name, track == 0);
            ++track;
        }
    }
    for (Node* child : node.GetChildren()) {
        Dress(*child, request);
    }
}

void Preview(const Request& request, const LaunchOptions& options)
{
    const PixelSize frame = options.size.value_or(PixelSize{540, 960});
    // A frame wider than 768 pixels uses the HD pictures at a content scale of 2. The default
    // width of 540 uses SD at 1.
    const bool isFine = static_cast<float>(frame.width) > kDesignSize.width;
    Director director(frame);
    director.SetDesignWidth(kDesignSize.width);
    director.SetContentScale(isFine ? 2 : 1);
    Files::SetResourceRoot(options.resources);
    Files::AddSearchPath("Scenes");
    Files::AddSearchPath(isFine ? "HD" : "SD");
    RegisterReaders();

    auto* scene = create<Scene>();
    const Size size = scene->GetSize();
    scene->AddChild(create<ColorLayer>(kBackdrop, size));
    // The skeleton wins if both are given.
    scene->AddChild(request.skeleton.empty() ? LoadScene(request.scene, size) : LoadSkeleton(request.skeleton, size));
    Dress(*scene, request);
    director.RunScene(scene);

    // All pictures share one row, so three times at a width of 540 make a strip of 1620 pixels.
    Bitmap strip({frame.width * static_cast<int>(request.times.size()), frame.height});
    Rasterizer rasterizer;
    DrawList list;
    long frames = 0;
    for (int left = 0; const std::string& time : request.times) {
        // The count of frames carries on from one time to the next, which is why times should
        // rise; an earlier time adds no updates and repeats the last picture. With an interval of
        // 1/60 second, "0.5,1" runs 30 updates, draws, and runs 30 more. Times above kLongestTime
        // are cut to it, so a huge number still ends.
        for (; frames < std::lround(std::min(ParseNumber(time), kLongestTime) / director.GetFrameInterval());
             ++frames) {
            director.Update(director.GetFrameInterval());
        }
        director.Draw(list);
        const Bitmap& picture = rasterizer.Draw(list);
        for (int y = 0; y < frame.height; ++y) {
            // Copied before the next round, since the rasterizer hands out a reference to its
            // picture.
            std::copy_n(picture.GetRow(y), frame.width, strip.GetRow(y) + left);
        }
        left += frame.width;
    }
    if (!strip.WritePng(request.output)) {
        throw FatalError("cannot write " + request.output);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    // The inner function refers to the request's own string, so the request must outlive the
    // program that holds these functions.
    const auto into = [](std::string& word) { return [&word](const std::string& text) { word = text; }; };
    const auto intoList = [](auto& list) {
        // Replaces the whole list, so a given --time removes the default "0", and an option that
        // is repeated keeps its last value.
        return [&list](const std::string& text) { list = Reader::Utils::Split(text, ','); };
    };
    const Program program{
        "preview",
        "1",
        "Draws a scene file or a skeleton to a PNG, in a frame that is 768 points wide.",
        {{"--scene", "A/B.csb", "The scene; the game's own classes are plain nodes in it", into(request.scene)},
         {"--skeleton", "A/B", "Or a skeleton, its origin a quarter of the way up", into(request.skeleton)},
         {"--out", "FILE", "The picture; preview.png by default", into(request.output)},
         {"--time", "T,…", "Rising seconds; each gives a frame, side by side", intoList(request.times)},
         {"--play", "NAME,…", "A timeline's animation, or a skeleton's for each track", intoList(request.animations)},
         {"--skin", "NAME", "The skin of the skeletons", into(request.skin)},
         {"--attach", "SLOT=NAME,…", "Attachments; no name empties the slot", intoList(request.attachments)},
         {"--hide", "NODE,…", "Nodes to hide", intoList(request.hidden)}}};
    // The request is captured by reference, so Preview sees what the options have written into it.
    return RunProgram(argc, argv, program, [&](const LaunchOptions& options) { Preview(request, options); });
}
