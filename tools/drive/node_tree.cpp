/*
 * Flattens the node tree into a list that tools can search by path, text or place. The walk
 * carries two things down: the path so far, and a clip rectangle that shrinks at each node that
 * clips its children. Nodes with no class to show are left out, but their children are still
 * visited. The list keeps drawing order, on which searches from the back rely to find the topmost
 * node.
 */
#include "tools/drive/node_tree.h"

#include "engine/nodes/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "support/text.h"

#include <algorithm>

namespace Zel::Drive {

using namespace Engine;

namespace {

template <class T>
bool Is(const Node* node)
{
    return dynamic_cast<const T*>(node) != nullptr;
}

// Empty for a node that was made in code and has nothing to tell.
std::string GetClassName(const Node& node)
{
    // A class name given to the node itself wins over the C++ type. The checks below run from the
    // particular to the general, with plain widgets near the end.
    if (!node.GetClassName().empty()) {
        return node.GetClassName();
    }
    if (Is<Button>(&node)) {
        return "Button";
    }
    // A label directly inside a Text or a Button is not told as a text of its own, since GetText
    // on the parent already gives the words.
    if (Is<Text>(&node) || (Is<Label>(&node) && !Is<Text>(node.GetParent()) && !Is<Button>(node.GetParent()))) {
        return "Text";
    }
    if (Is<ImageView>(&node)) {
        return "ImageView";
    }
    if (Is<Sprite>(&node)) {
        return "Sprite";
    }
    // A widget with neither touch nor a name is left out, as it only holds others together.
    if (const auto* widget = dynamic_cast<const Widget*>(&node);
        widget && (widget->IsTouchEnabled() || !node.GetName().empty())) {
        return Is<Layout>(&node) ? "Layout" : "Widget";
    }
    return node.GetName().empty() ? "" : "Node";
}

std::optional<std::string> GetText(const Node& node)
{
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        return text->GetText();
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return label->GetText();
    }
    // A button without a title has no text at all, whereas an empty Text or Label gives an empty
    // string.
    if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->GetTitle().empty()) {
        return button->GetTitle();
    }
    return std::nullopt;
}

class Describer {
public:
    explicit Describer(const Director& director) : _director(director) {}

    // The path comes by value, so each branch extends its own copy. An invisible node hides
    // everything below it.
    void Walk(Node& node, std::string path, Rect clip)
    {
        if (!node.IsVisible()) {
            return;
        }
        const std::string className = GetClassName(node);
        if (!className.empty()) {
            path += (path.empty() ? "" : "/") + (node.GetName().empty() ? className : node.GetName());
        }
        // The narrower clip is for the children only; the node itself is judged by the one it was
        // given.
        const Rect childClip = node.ClipsChildren() ? clip.Intersection(node.GetWorldBounds()) : clip;

        const auto& children = node.GetChildren();
        auto child = children.begin();
        // Children with a negative z-order lie behind their parent and so come before it. The
        // split relies on the children being sorted by z-order.
        for (; child != children.end() && (*child)->GetZOrder() < 0; ++child) {
            Walk(*child->get(), path, childClip);
        }
        if (!className.empty()) {
            Describe(node, path, className, clip);
        }
        for (; child != children.end(); ++child) {
            Walk(*child->get(), path, childClip);
        }
    }

    std::vector<NodeInfo> nodes;

private:
    void Describe(Node& node, const std::string& path, const std::string& className, const Rect& clip)
    {
        const Rect bounds = node.GetWorldBounds();
        // World y grows upwards, so Top is the larger value. Only nodes wholly outside the clip
        // are dropped. A row from 0 to 100 under a clip that starts at 60 is still listed, but its
        // centre at 50 makes isInSight false.
        if (bounds.Right() < clip.Left() || bounds.Left() > clip.Right() || bounds.Top() < clip.Bottom() ||
            bounds.Bottom() > clip.Top()) {
            return;
        }
        const Vec2 topLeft = _director.ToPixels({bounds.Left(), bounds.Top()});
        // Both corners are converted and subtracted, so the size comes out in pixels too.
        const Vec2 extent = _director.ToPixels({bounds.Right(), bounds.Bottom()}) - topLeft;
        const auto* widget = dynamic_cast<const Widget*>(&node);
        nodes.push_back({.path = path,
                         .className = className,
                         .rect = {topLeft, {extent.x, extent.y}},
                         .text = GetText(node),
                         .click = widget ? widget->GetClickName() : "",
                         .property = node.GetCustomProperty(),
                         .isInSight = clip.Contains(bounds.Center()),
                         .takesTouch = widget && widget->IsTouchEnabled() && widget->IsEnabledInTree() &&
                                       _director.FindTouchTarget(bounds.Center()) == widget,
                         .node = &node});
    }

    const Director& _director;
};

} // namespace

bool NodeInfo::Matches(std::string_view names) const
{
    // A cheap test on the raw text spares most paths the splitting. Without a slash rfind gives
    // npos, and adding 1 wraps to 0, which takes the whole name.
    if (!path.ends_with(names.substr(names.rfind('/') + 1))) {
        return false;
    }
    const auto steps = Reader::Utils::Split(path, '/');
    const auto wanted = Reader::Utils::Split(names, '/');
    auto step = steps.rbegin();
    // The suffix alone is not enough: "Button" also ends "CloseButton", so the last step must be
    // equal.
    if (*step != wanted.back()) {
        return false;
    }
    return std::all_of(wanted.rbegin() + 1, wanted.rend(), [&](const std::string& name) {
        // Each name is sought further up than the one before. In
        // "Scene/ExchangeDialog/Panel/Button", "ExchangeDialog/Button" matches by passing over
        // Panel.
        step = std::find(step + 1, steps.rend(), name);
        return step != steps.rend();
    });
}

std::vector<NodeInfo> DescribeNodes(const Director& director)
{
    Describer describer(director);
    const Rect frame{{}, director.GetVisibleSize()};
    if (Scene* scene = director.GetRunningScene()) {
        describer.Walk(*scene, {}, frame);
    }
    // The overlay comes after the scene and therefore counts as lying above it. Its root is not
    // listed and only lends its name to the paths.
    for (Node* child : director.GetOverlay().GetChildren()) {
        describer.Walk(*child, director.GetOverlay().GetName(), frame);
    }
    return std::move(describer.nodes);
}

} // namespace Zel::Drive
