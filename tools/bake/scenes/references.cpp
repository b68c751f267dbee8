/*
 * Checks that the resources a node names exist in the baked folder. Check goes through the merged
 * attributes and picks a test by the meaning its class gives each: most need one file, a caption
 * needs its glyphs in the font, and a skeleton needs two files and an animation. Loaded fonts are
 * kept for later nodes, behind a mutex because threads share them.
 */
#include "tools/bake/scenes/references.h"

#include "engine/text/label.h"
#include "support/text.h"

#include <nlohmann/json.hpp>
#include <utf8cpp/utf8.h>

namespace Zel::Bake {

void References::Check(const Engine::NodeOptions& options, const AttributeTypes& types, const Element& element) const
{
    for (const auto& [name, text, numbers] : options.GetAttributes()) {
        const auto type = types.find(name);
        // Shapes and choices were checked when they were parsed, and an attribute without a type
        // has nothing to look up.
        const auto* meaning = type == types.end() ? nullptr : std::get_if<Meaning>(&type->second);
        if (!meaning || text.empty()) {
            continue;
        }
        switch (*meaning) {
        case Meaning::Nothing: break;
        case Meaning::Caption:
            // A caption is checked against the font of its own node, or the label's default if it
            // names none.
            CheckGlyphs(text, options.GetText("font").value_or(Engine::Label::kDefaultFont), element);
            break;
        case Meaning::Picture: Require("picture", "/SD", text, element); break;
        case Meaning::Font: Require("font", "", text, element); break;
        case Meaning::Sound: Require("sound", "/Sounds", text, element); break;
        case Meaning::Skeleton: CheckSkeleton(text, element); break;
        }
    }
}

std::string References::Require(const char* kind, const char* folder, const std::string& name,
                                const Element& element) const
{
    // The folder is joined on as it is, so it must be empty or start with a slash.
    const auto path = FindFile({_bakedFolder + folder}, name);
    if (!path) {
        element.Fail(std::string("unknown ") + kind + " '" + name + "'");
    }
    return *path;
}

void References::CheckGlyphs(const std::string& text, const std::string& font, const Element& element) const
{
    // Comes first because utf8to32 throws an error of its own, without a place, on broken text.
    if (!utf8::is_valid(text)) {
        element.Fail("the text is not UTF-8");
    }
    const auto path = Require("font", "", font, element);
    const std::lock_guard lock(_fontsMutex);
    // The font is loaded only if the path is new. The lock is held until the glyphs are checked,
    // so one thread at a time uses the fonts.
    const Font& face = _fonts.try_emplace(path, path).first->second;
    for (const char32_t character : utf8::utf8to32(text)) {
        // A line break is not drawn and needs no glyph.
        if (character != '\n' && !face.HasGlyph(character)) {
            element.Fail(font + " has no glyph '" + utf8::utf32to8(std::u32string(1, character)) + "'");
        }
    }
}

void References::CheckSkeleton(const std::string& property, const Element& element) const
{
    // "hero" asks for hero.json, hero.atlas and the animation "animation"; "hero;common;walk" asks
    // for hero.json, common.atlas and "walk".
    const auto parts = Reader::Utils::Split(property, ';');
    const auto path = Require("skeleton", "/SD", parts[0] + ".json", element);
    Require("atlas", "/SD", parts[parts.size() > 1 ? 1 : 0] + ".atlas", element);
    // An empty name asks for a figure that stands still.
    const std::string played = parts.size() > 2 ? parts[2] : "animation";
    const auto animations = nlohmann::json::parse(ReadFile(path)).at("animations");
    const auto isPlayed = [&](const nlohmann::json& animation) { return animation.at("name") == played; };
    if (!played.empty() && std::none_of(animations.begin(), animations.end(), isPlayed)) {
        element.Fail("the skeleton '" + parts[0] + "' has no animation '" + played + "'");
    }
}

} // namespace Zel::Bake
