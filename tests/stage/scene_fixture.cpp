/*
 * Turns scene sources written in a test into baked files that the engine loads by name. The
 * constructor points the engine's global search paths at a temporary folder and the game's
 * resources, Add writes and bakes into that folder, and Load reads the result back.
 */
#include "tests/stage/scene_fixture.h"

#include "engine/platform/files.h"
#include "engine/scene_file/scene_loader.h"
#include "tests/common/resource_folders.h"
#include "tools/bake/scenes/compiler.h"

namespace Zel::Testing {

using Engine::Files;
using Engine::SceneLoader;

SceneFixture::SceneFixture()
{
    Files::SetResourceRoot(GetBakedResources());
    Files::ClearSearchPaths();
    Files::AddSearchPath(_folder.GetPath());
    Files::AddSearchPath("Scenes");
    Files::AddSearchPath("SD");
}

SceneFixture::~SceneFixture()
{
    Files::ClearSearchPaths();
}

void SceneFixture::Add(const std::string& name, std::string_view source)
{
    _folder.Write(name, source);
    // Without a slash, rfind gives npos and adding 1 wraps to 0, the first character. Files with a
    // leading underscore are only included by others, so they are not baked.
    if (!name.ends_with(".xml") || name[name.rfind('/') + 1] == '_') {
        return;
    }
    const Bake::SceneCompiler compiler({GetResourceSources() + "/scenes", _folder.GetPath()}, GetBakedResources());
    _folder.Write(name.substr(0, name.rfind('.')) + ".csb", EncodeScene(compiler.Compile(_folder.GetPath(name))));
    // Load uses one file name for every source, so a cached scene would hide the new one.
    SceneLoader::ClearCache();
}

Engine::RefPtr<Engine::Node> SceneFixture::Load(std::string_view source)
{
    Add("Fixture.xml", source);
    return SceneLoader::Load("Fixture.csb");
}

} // namespace Zel::Testing
