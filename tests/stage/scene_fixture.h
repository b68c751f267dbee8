#pragma once

#include "engine/core/node.h"
#include "tests/common/temporary_directory.h"

#include <string_view>

namespace Zel::Testing {

// Bakes a test's own small scenes, which may use all the game's classes, styles, scenes and pictures. While it lasts,
// the engine finds them and the game's resources. A mistake in a source throws. Loading needs a Stage.
class SceneFixture {
public:
    SceneFixture();
    ~SceneFixture();

    // `name` is as below resources/scenes: "A/B.xml" loads as "A/B.csb". "_a.xml", "_styles.xml" and "classes.txt"
    // are there for the scenes added later.
    void Add(const std::string& name, std::string_view source);
    // Bakes a scene and loads it with the engine's loader.
    Engine::RefPtr<Engine::Node> Load(std::string_view source);

    const TemporaryDirectory& GetFolder() const { return _folder; }

private:
    TemporaryDirectory _folder;
};

} // namespace Zel::Testing
