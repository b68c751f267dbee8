/*
 * Builds node trees out of decoded scenes. Load registers the stock readers, and TreeBuilder then
 * makes the nodes in file order, parents first, calling itself for a node that stands for another
 * scene. Decoded documents are shared through the cache; a timeline holds on to its own, so
 * clearing the cache does not pull the data from under a running animation.
 */
#include "engine/scene_file/scene_loader.h"

#include "engine/platform/files.h"
#include "engine/scene_file/click_callback_provider.h"
#include "engine/scene_file/node_reader.h"
#include "engine/scene_file/reader_registry.h"
#include "engine/scene_file/scene_document.h"
#include "engine/scene_file/timeline.h"
#include "engine/widgets/widget.h"

#include <algorithm>
#include <unordered_map>

namespace Zel::Engine {

namespace {

using SharedDocument = std::shared_ptr<const SceneDocument>;

// By full path, so that a change of search paths finds other files.
std::unordered_map<std::string, SharedDocument>& GetCache()
{
    static std::unordered_map<std::string, SharedDocument> cache;
    return cache;
}

SharedDocument FindDocument(const std::string& name)
{
    const std::string path = Files::FindResource(name);
    // A file that fails to decode leaves a null entry, which the next call tries again.
    SharedDocument& cached = GetCache()[path];
    if (!cached) {
        if (auto scene = DecodeScene(Files::ReadFile(path).value_or(""))) {
            cached = std::make_shared<const SceneDocument>(std::move(*scene));
        }
    }
    return cached;
}

void Attach(Node* child, Node* parent)
{
    if (auto* widget = dynamic_cast<Widget*>(parent)) {
        widget->AddContent(child);
    } else if (parent) {
        parent->AddChild(child);
    }
}

void ConnectClick(Widget& widget)
{
    // Asks from the parent outwards: the first ancestor that yields a callback wins, and a
    // provider that returns none lets the search go on. The widget must be attached already, or
    // there is nobody to ask.
    for (Node* ancestor = widget.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        auto* provider = dynamic_cast<IClickCallbackProvider*>(ancestor);
        if (auto callback = provider ? provider->onLocateClickCallback(widget.GetClickName()) : nullptr) {
            widget.SetClickCallback(std::move(callback));
            return;
        }
    }
}

// Builds one tree, with the scenes that it embeds.
class TreeBuilder {
public:
    // `overrides` are laid over the attributes of the root, which is added to `parent` if there is one.
    Node* BuildScene(const std::string& name, const NodeOptions& overrides, Node* parent)
    {
        const SharedDocument scene = FindDocument(name);
        // Comparing pointers suffices because the cache hands out the same document for the same
        // path. If A embeds B and B embeds A, the inner A becomes null.
        if (!scene || std::find(_open.begin(), _open.end(), scene.get()) != _open.end()) {
            return nullptr;
        }
        _open.push_back(scene.get());
        NodeOptions rootOptions = scene->nodes.front().options;
        rootOptions.Override(overrides);
        std::vector<Node*> nodes{BuildNode(rootOptions, parent)};
        for (auto record = scene->nodes.begin() + 1; record != scene->nodes.end(); ++record) {
            // A node that could not be made still takes its place as null, so that the indexes in
            // records and tracks stay aligned; its children are skipped in turn.
            Node* owner = nodes[record->parent];
            nodes.push_back(owner ? BuildNode(record->options, owner) : nullptr);
        }
        // Taken off again so that one scene can be embedded several times side by side.
        _open.pop_back();

        Node* root = nodes.front();
        if (root && !scene->animations.empty()) {
            auto* timeline = create<Timeline>(scene, std::vector<WeakRef<Node>>(nodes.begin(), nodes.end()));
            root->RunAction(timeline);
            timeline->Play(scene->autoplay, Timeline::Repeat::Loop);
        }
        return root;
    }

private:
    Node* BuildNode(const NodeOptions& options, Node* parent)
    {
        // The embedding node's own attributes go along as overrides for the root of the embedded
        // scene.
        if (options.GetClassName() == kEmbeddedSceneClass) {
            return BuildScene(options.GetText("file").value_or(""), options, parent);
        }
        const NodeReader* reader = ReaderRegistry::Find(options.GetClassName() + "Reader");
        Node* node = reader ? reader->CreateNode(options) : nullptr;
        if (!node) {
            return nullptr;
        }
        node->SetClassName(options.GetClassName());
        Attach(node, parent);
        if (auto* widget = dynamic_cast<Widget*>(node); widget && !widget->GetClickName().empty()) {
            ConnectClick(*widget);
        }
        return node;
    }

    // The scenes being built, outermost first: one that embeds itself gets nothing there.
    std::vector<const SceneDocument*> _open;
};

} // namespace

Node* SceneLoader::Load(const std::string& name)
{
    ReaderRegistry::RegisterStockReaders();
    return TreeBuilder().BuildScene(name, {}, nullptr);
}

void SceneLoader::ClearCache()
{
    GetCache().clear();
}

} // namespace Zel::Engine
