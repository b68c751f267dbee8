#pragma once

#include "tools/bake/scenes/values.h"

#include <map>
#include <string>
#include <variant>

namespace Zel::Bake {

// What the text of an attribute stands for.
enum class Meaning { Nothing, Caption, Picture, Font, Sound, Skeleton };

// One of these words.
using Choice = std::vector<std::string>;

using AttributeType = std::variant<Meaning, Shape, Choice>;
using AttributeTypes = std::map<std::string, AttributeType>;

// The node classes and the attributes of each: the stock ones, and the game's own from a list.
class Vocabulary {
public:
    Vocabulary();

    // Each line is a class, the class it derives from and, optionally, what its property names.
    void AddClasses(const std::string& listPath);
    // Null for an unknown class.
    const AttributeTypes* Find(const std::string& className) const;
    // Whether the class is the base or derives from it, however indirectly.
    bool IsKindOf(const std::string& className, const std::string& base) const;

private:
    AttributeTypes& Derive(const std::string& className, const std::string& base, AttributeTypes own = {});

    std::map<std::string, AttributeTypes> _classes;
    std::map<std::string, std::string> _bases;
};

} // namespace Zel::Bake
