#pragma once

#include "tools/bake/source.h"

#include <initializer_list>

namespace Zel::Bake {

// An element of a scene source, with its includes resolved and their parameters filled in.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    // Fails on any attribute but these.
    void Allow(std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(place, message); }

    std::string name;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
};

// The root of a source. An included file is looked for beside the one that names it, then in the folders.
Element ReadElements(const std::string& path, const std::vector<std::string>& folders);

// The path of the file in the first of the folders that has it.
std::optional<std::string> FindFile(const std::vector<std::string>& folders, const std::string& name);

} // namespace Zel::Bake
