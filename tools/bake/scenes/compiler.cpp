/*
 * Compiles scene sources into scene documents and adds the jobs that write them out. The
 * constructor gathers classes and styles from the folders; from then on compiling changes only the
 * document it hands down. AddNode appends a node with its merged options, has its references
 * checked, then adds its children and last its animations, which look nodes up by index. An
 * embedded scene is compiled as well, but only to learn the class of its root, and the chain of
 * open paths stops scenes that embed each other.
 */
#include "tools/bake/scenes/compiler.h"

#include "tools/bake/scenes/animations.h"

#include <algorithm>
#include <memory>

namespace Zel::Bake {

using namespace Engine;

namespace {

// Also the ending by which an embedded scene is named, which FindClass turns back into that of its
// source.
constexpr std::string_view kBakedExtension = ".csb";
// None of the built-in classes has this name, so it has to come from a classes.txt.
constexpr auto kDialogClass = "Dialog";

// Writes out the attributes that stand for two or three others.
std::vector<Element::Attribute> Unfold(const Element::Attribute& attribute, const Element& node)
{
    // Only the parts are looked up among the class's attributes, so the short forms need no entry
    // there: size="100 50%" goes on as width="100" and height="50%".
    const auto& [name, value] = attribute;
    if (name != "size" && name != "pos" && name != "center") {
        return {attribute};
    }
    const auto words = SplitWords(value);
    // This counts the words only. Parse finds out later whether each is a length.
    if (words.size() != 2) {
        node.Fail(name + "=\"" + value + "\" is not two lengths");
    }
    if (name == "size") {
        return {{"width", words[0]}, {"height", words[1]}};
    }
    if (name == "pos") {
        return {{"x", words[0]}, {"y", words[1]}};
    }
    return {{"x", words[0]}, {"y", words[1]}, {"anchor", "0.5 0.5"}};
}

// A shape leaves numbers and an empty text, everything else its text. A choice is checked here,
// but an attribute with a meaning passes as it is, for References to look up.
Attribute Parse(const Element::Attribute& attribute, const AttributeType& type, const Element& node)
{
    const auto& [name, value] = attribute;
    const auto complaint = name + "=\"" + value + "\" is not ";
    if (const auto* shape = std::get_if<Shape>(&type)) {
        auto numbers = ParseValue(*shape, value);
        if (!numbers) {
            node.Fail(complaint + Describe(*shape));
        }
        return {name, "", std::move(*numbers)};
    }
    if (const auto* choice = std::get_if<Choice>(&type)) {
        if (std::find(choice->begin(), choice->end(), value) == choice->end()) {
            std::string words;
            for (const auto& word : *choice) {
                words += ' ' + word;
            }
            node.Fail(complaint + "one of" + words);
        }
    }
    return {name, value};
}

// True for the attributes that tell the compiler something and the node nothing.
bool IsDirective(const std::string& attribute, const Element& source)
{
    // A style's name is the key it is found by and must not become the name of the nodes that use
    // it.
    return attribute == "style" || attribute == "autoplay" || (attribute == "name" && source.name == "style");
}

void ReadAutoplay(const Element& element, SceneDocument& scene)
{
    const std::string* name = element.Find("autoplay");
    if (!name) {
        return;
    }
    // This holds for the whole scene, whichever node the first one was on.
    if (!scene.autoplay.empty()) {
        element.Fail("a scene can autoplay only one animation");
    }
    // AddNode calls this after the node's own animations are in, so it can name one of those, of a
    // descendant or of anything earlier in the scene, but none that comes later.
    if (std::none_of(scene.animations.begin(), scene.animations.end(),
                     [name](const auto& animation) { return animation.name == *name; })) {
        element.Fail("unknown animation '" + *name + "'");
    }
    scene.autoplay = *name;
}

} // namespace

SceneCompiler::SceneCompiler(std::vector<std::string> sceneFolders, std::string bakedFolder)
    : _folders(std::move(sceneFolders)), _references(std::move(bakedFolder))
{
    // Either file may be absent. All folders fill the same vocabulary and the same styles, so a
    // later folder can build on an earlier one but cannot define a name again.
    for (const auto& folder : _folders) {
        if (const auto path = FindFile({folder}, "classes.txt")) {
            _vocabulary.AddClasses(*path);
        }
        if (const auto path = FindFile({folder}, "_styles.xml")) {
            AddStyles(*path);
        }
    }
}

void SceneCompiler::AddStyles(const std::string& path)
{
    for (const auto& style : ReadElements(path, _folders).children) {
        if (style.name != "style") {
            style.Fail("expected a style, not " + style.name);
        }
        // Building only on earlier styles rules out circles.
        if (const std::string* bases = style.Find("style")) {
            for (const auto& base : SplitWords(*bases)) {
                if (!_styles.contains(base)) {
                    style.Fail("no style '" + base + "' comes before this one");
                }
            }
        }
        if (!_styles.emplace(style.Require("name"), style).second) {
            style.Fail("there is already a style '" + style.Require("name") + "'");
        }
    }
}

SceneDocument SceneCompiler::Compile(const std::string& path) const
{
    return Compile(Chain{path});
}

SceneDocument SceneCompiler::Compile(const Chain& chain) const
{
    const auto root = ReadElements(chain.back(), _folders);
    // FindClass takes the class of an embedded scene from its root, and an embedding root would
    // give it no real class.
    if (root.name == kEmbeddedSceneClass) {
        root.Fail("the root cannot be an embedded scene; include it instead");
    }
    SceneDocument scene;
    // The root lands at index 0 and gets 0 as its parent, which is itself.
    AddNode(root, 0, chain, scene);
    CheckDialog(root, scene);
    return scene;
}

// A dialog shields itself from taps while it comes and goes, until the end of its "enter" or "exit"; one that lacks
// either would never come fully in, or never go, and hold the screen for ever.
void SceneCompiler::CheckDialog(const Element& root, const SceneDocument& scene) const
{
    // Classes derived from a dialog, directly or not, are held to the same rule.
    if (!_vocabulary.IsKindOf(scene.nodes.front().options.GetClassName(), kDialogClass)) {
        return;
    }
    for (const std::string_view name : {"enter", "exit"}) {
        if (std::none_of(scene.animations.begin(), scene.animations.end(),
                         [name](const auto& animation) { return animation.name == name; })) {
            root.Fail("a dialog needs an animation '" + std::string(name) + "'");
        }
    }
}

void SceneCompiler::AddNode(const Element& element, std::uint32_t parent, const Chain& chain,
                            SceneDocument& scene) const
{
    const auto className = FindClass(element, chain);
    const AttributeTypes* types = _vocabulary.Find(className);
    if (!types) {
        element.Fail("unknown class '" + className + "'");
    }

    // An index rather than a reference, as adding the children may move the nodes. A parent is
    // thus before its children, and a node's descendants follow it without a gap.
    const auto index = static_cast<std::uint32_t>(scene.nodes.size());
    scene.nodes.push_back({ReadOptions(element, element, *types), parent});
    // Checked after merging, because a style may supply the picture or the font.
    _references.Check(scene.nodes.back().options, *types, element);

    // Two passes, so that an animation written above the children still finds them.
    for (const auto& child : element.children) {
        if (child.name != "animation") {
            AddNode(child, index, chain, scene);
        }
    }
    for (const auto& child : element.children) {
        if (child.name == "animation") {
            AddAnimation(child, index, scene);
        }
    }
    ReadAutoplay(element, scene);
}

std::string SceneCompiler::FindClass(const Element& element, const Chain& chain) const
{
    if (element.name != kEmbeddedSceneClass) {
        return element.name;
    }
    const auto& name = element.Require("file");
    // The name "shop/main.csb" is looked for as "shop/main.xml".
    const auto path = FindFile(_folders, name.substr(0, name.rfind('.')) + ".xml");
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the first character is tested.
    // A file whose name starts with an underscore cannot be embedded.
    if (!path || !name.ends_with(kBakedExtension) || name[name.rfind('/') + 1] == '_') {
        element.Fail("unknown scene '" + name + "'");
    }
    // If A embeds B and B embeds A, the chain is A, B when A comes up again, and compiling stops
    // here instead of recursing for ever.
    if (std::find(chain.begin(), chain.end(), *path) != chain.end()) {
        element.Fail("'" + name + "' embeds itself");
    }
    // A copy, so that two nodes side by side can embed the same scene.
    auto longer = chain;
    longer.push_back(*path);
    // The class decides which attributes the embedding element may have. A mistake in the embedded
    // scene also fails this one.
    return Compile(longer).nodes.front().options.GetClassName();
}

// Calls itself for each style, whose own styles are laid down first. With style="a b", b wins over
// a, and what the element itself says wins over both. AddStyles let styles build only on earlier
// ones, so this ends.
NodeOptions SceneCompiler::ReadOptions(const Element& source, const Element& node, const AttributeTypes& types) const
{
    NodeOptions options(node.name);
    if (const std::string* styles = source.Find("style")) {
        for (const auto& name : SplitWords(*styles)) {
            const auto style = _styles.find(name);
            if (style == _styles.end()) {
                node.Fail("unknown style '" + name + "'");
            }
            options.Override(ReadOptions(style->second, node, types));
        }
    }

    NodeOptions own;
    for (const auto& written : source.attributes) {
        for (const auto& attribute : Unfold(written, node)) {
            if (IsDirective(attribute.name, source)) {
                continue;
            }
            // The types are those of the node's class, so an attribute in a style that does not
            // suit the class is found only where the style is used.
            if (const auto type = types.find(attribute.name); type != types.end()) {
                own.Set(Parse(attribute, type->second, node));
            } else if (attribute.name == "file" && node.name == kEmbeddedSceneClass) {
                own.Set({attribute.name, attribute.value});
            } else {
                node.Fail("unknown attribute '" + attribute.name + "' of " + node.name +
                          (&source == &node ? "" : ", from the style '" + source.Require("name") + "'"));
            }
        }
    }
    options.Override(own);
    return options;
}

void AddSceneJobs(Bakery& bakery)
{
    const auto& folders = bakery.GetFolders();
    // Built at once, so a mistake in the classes or styles is thrown before any job is added. The
    // jobs share it, and the last one to go frees it.
    const auto compiler =
        std::make_shared<const SceneCompiler>(std::vector{folders.sources + "/scenes"}, folders.output);
    for (const auto& source : bakery.FindSources("scenes", ".xml")) {
        // The source is copied, as the loop variable is gone when the job runs; the bakery is held
        // by reference and must outlive its jobs.
        bakery.AddJob({source.path}, [&bakery, compiler, source] {
            bakery.Write("Scenes/" + source.name + std::string(kBakedExtension),
                         EncodeScene(compiler->Compile(source.path)));
        });
    }
}

} // namespace Zel::Bake
