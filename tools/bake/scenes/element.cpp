/*
 * Reads an XML file into a tree of elements in which each include has been replaced by what its
 * file holds. One Expansion handles one file, and an include starts another that points back to
 * the include element and to the expansion around it. Through these it gets its parameters, the
 * children to place at <content/> and the list of open files that stops circles. Every failure is
 * thrown as an error with a place in the source.
 */
#include "tools/bake/scenes/element.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Zel::Bake {

namespace {

// Reads one file: a scene's own, or one that an include element stands for.
class Expansion {
public:
    // Nothing here is owned but the file. The folders, the include element and the outer expansion
    // must live until Expand returns.
    Expansion(const std::string& path, const std::vector<std::string>& folders, const Element* include = nullptr,
              const Expansion* outer = nullptr)
        : _file(path), _folders(folders), _include(include), _outer(outer)
    {
    }

    std::vector<Element> Expand()
    {
        std::vector<Element> elements;
        const auto root = _file.GetRoot();
        // A fragment is a wrapper that lets an included file give any number of elements. Any
        // other root is itself the one element.
        if (_include && root.name() == std::string_view("fragment")) {
            AppendChildren(root, elements);
        } else {
            Append(root, elements);
        }
        if (_include) {
            // Uses are noted during the expansion, so this can only come after it.
            CheckAllIsUsed();
        }
        return elements;
    }

private:
    void AppendChildren(pugi::xml_node parent, std::vector<Element>& elements)
    {
        for (const auto child : parent.children()) {
            if (child.type() != pugi::node_element) {
                // Text has no element to report it by, so the error points at its parent.
                throw SourceError(_file.GetPlace(parent), "text belongs in an attribute");
            }
            Append(child, elements);
        }
    }

    void Append(pugi::xml_node node, std::vector<Element>& elements)
    {
        Element element{node.name(), _file.GetPlace(node)};
        for (const auto attribute : node.attributes()) {
            // pugixml accepts an attribute that is repeated, so it has to be caught here.
            if (element.Find(attribute.name())) {
                element.Fail(std::string("'") + attribute.name() + "' is given twice");
            }
            const std::string written = attribute.value();
            // Only an included file has parameters; elsewhere braces stay as written.
            const auto value = _include ? FillIn(written) : written;
            // That is how a parameter makes an attribute optional.
            const bool isLeftOut = value.empty() && !written.empty() && element.name != "include";
            if (!isLeftOut) {
                element.attributes.push_back({attribute.name(), value});
            }
        }
        // Children are expanded before an include is followed, so the parameters in them are those
        // of this file, not of the included one.
        AppendChildren(node, element.children);

        if (element.name == "include") {
            for (auto& included : Expansion(Locate(element), _folders, &element, this).Expand()) {
                elements.push_back(std::move(included));
            }
        } else if (element.name == "content" && _include) {
            // The children are copied, so a file may place them more than once. Outside an
            // included file, content is an element like any other.
            _hasPlacedContent = true;
            elements.insert(elements.end(), _include->children.begin(), _include->children.end());
        } else {
            elements.push_back(std::move(element));
        }
    }

    std::string Locate(const Element& include) const
    {
        const auto& name = include.Require("file");
        auto folders = _folders;
        // In front of the other folders, so that a neighbouring file wins over one of the same
        // name elsewhere.
        folders.insert(folders.begin(), GetSiblingPath(_file.GetPath(), "."));
        const auto path = FindFile(folders, name);
        if (!path) {
            include.Fail("unknown file '" + name + "'");
        }
        for (const Expansion* open = this; open; open = open->_outer) {
            // This compares the files on disk, so two spellings of one path count as the same.
            if (std::filesystem::equivalent(open->_file.GetPath(), *path)) {
                include.Fail("'" + name + "' includes itself");
            }
        }
        return *path;
    }

    // Replaces each {parameter} and {parameter|default}.
    std::string FillIn(std::string_view text)
    {
        const auto open = text.find('{');
        // If there is no opening brace, this search starts at npos and finds nothing either, so
        // one test covers both.
        const auto close = text.find('}', open);
        if (close == text.npos) {
            return std::string(text);
        }

        const auto inside = text.substr(open + 1, close - open - 1);
        const auto bar = inside.find('|');
        const std::string parameter(inside.substr(0, bar));
        const std::string* given = _include->Find(parameter);
        if (!given && bar == inside.npos) {
            _include->Fail("the parameter '" + parameter + "' is missing");
        }
        _usedParameters.insert(parameter);
        // Without a parameter w, "{w|10} 20" gives "10" and then the rest, " 20". A value that is
        // filled in is not searched for braces again.
        return std::string(text.substr(0, open)) + (given ? *given : std::string(inside.substr(bar + 1))) +
               FillIn(text.substr(close + 1));
    }

    void CheckAllIsUsed() const
    {
        for (const auto& parameter : _include->attributes) {
            // An attribute that the file never asked for is most likely misspelt, so it fails
            // rather than being ignored.
            if (!_usedParameters.contains(parameter.name)) {
                _include->Fail("unknown parameter '" + parameter.name + "'");
            }
        }
        if (!_include->children.empty() && !_hasPlacedContent) {
            _include->Fail("the included file has no <content/> for these children");
        }
    }

    const XmlFile _file;
    const std::vector<std::string>& _folders;
    const Element* _include;
    const Expansion* _outer;
    // Every include has this attribute to name its file, so it never counts as unknown.
    std::set<std::string> _usedParameters{"file"};
    bool _hasPlacedContent = false;
};

} // namespace

const std::string* Element::Find(std::string_view attribute) const
{
    for (const auto& candidate : attributes) {
        if (candidate.name == attribute) {
            // Points into the element, so it is good only while the attributes stay as they are.
            return &candidate.value;
        }
    }
    return nullptr;
}

const std::string& Element::Require(std::string_view attribute) const
{
    const std::string* value = Find(attribute);
    if (!value) {
        Fail(name + " needs '" + std::string(attribute) + "'");
    }
    return *value;
}

void Element::Allow(std::initializer_list<std::string_view> known) const
{
    for (const auto& attribute : attributes) {
        if (std::find(known.begin(), known.end(), attribute.name) == known.end()) {
            Fail("unknown attribute '" + attribute.name + "' of " + name);
        }
    }
}

Element ReadElements(const std::string& path, const std::vector<std::string>& folders)
{
    auto elements = Expansion(path, folders).Expand();
    // The root may be an include, whose fragment can hold none or several.
    if (elements.size() != 1) {
        throw SourceError({path}, "a scene has exactly one root");
    }
    return std::move(elements.front());
}

std::optional<std::string> FindFile(const std::vector<std::string>& folders, const std::string& name)
{
    for (const auto& folder : folders) {
        // The first folder wins, and a directory of that name does not count. The path is tidied,
        // so "scenes/a/../b.xml" comes back as "scenes/b.xml".
        if (const auto path = std::filesystem::path(folder) / name; std::filesystem::is_regular_file(path)) {
            return path.lexically_normal();
        }
    }
    return std::nullopt;
}

} // namespace Zel::Bake
