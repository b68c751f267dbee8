#pragma once

#include "engine/scene_file/scene_document.h"
#include "tools/bake/bakery.h"
#include "tools/bake/scenes/element.h"
#include "tools/bake/scenes/references.h"

namespace Zel::Bake {

// Turns scene sources into scene documents. Threads may share it.
class SceneCompiler {
public:
    // Included and embedded scenes are looked for in each of `sceneFolders`, which may also each have a classes.txt
    // and a _styles.xml. Pictures, fonts, sounds and skeletons must be in `bakedFolder`.
    SceneCompiler(std::vector<std::string> sceneFolders, std::string bakedFolder);

    // Throws a SourceError at the first mistake.
    Engine::SceneDocument Compile(const std::string& path) const;

private:
    // The scenes that embed the one being compiled, and then that one.
    using Chain = std::vector<std::string>;

    void AddStyles(const std::string& path);
    Engine::SceneDocument Compile(const Chain& chain) const;
    // Fails a dialog that lacks the animations by which it comes and goes.
    void CheckDialog(const Element& root, const Engine::SceneDocument& scene) const;
    void AddNode(const Element& element, std::uint32_t parent, const Chain& chain, Engine::SceneDocument& scene) const;
    // The class of the node that the element makes.
    std::string FindClass(const Element& element, const Chain& chain) const;
    // The attributes of `source`, which is the node's element or one of its styles, over those of its styles.
    Engine::NodeOptions ReadOptions(const Element& source, const Element& node, const AttributeTypes& types) const;

    std::vector<std::string> _folders;
    Vocabulary _vocabulary;
    References _references;
    std::map<std::string, Element> _styles;
};

// Adds the jobs that bake scenes/. What the scenes name must have been baked already.
void AddSceneJobs(Bakery& bakery);

} // namespace Zel::Bake
