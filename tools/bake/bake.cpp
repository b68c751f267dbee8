/*
 * Runs a whole bake in two rounds over one Bakery. The first makes sounds, skeletons, pictures and
 * copies; the second makes the scenes, whose jobs are not added until the first has ended. After
 * each round the stale files of its folders go, and the errors of both come back together.
 */
#include "tools/bake/bake.h"

#include "tools/bake/pictures.h"
#include "tools/bake/scenes/compiler.h"
#include "tools/bake/skeletons/skeletons.h"
#include "tools/bake/sounds.h"

namespace Zel::Bake {

namespace {

// Has to stay above the table, whose paths are joined from it: both are built at start-up in the
// order they are written.
const std::string kRoboto = "/usr/share/fonts/truetype/roboto/unhinted/";

// The fonts, and the licences of all that the resources are made from.
const struct {
    std::string name;
    std::string path;
} kSystemFiles[] = {
    {"Fonts/Regular.ttf", kRoboto + "RobotoTTF/Roboto-Regular.ttf"},
    {"Fonts/Bold.ttf", kRoboto + "RobotoTTF/Roboto-Bold.ttf"},
    {"Fonts/Black.ttf", kRoboto + "RobotoTTF/Roboto-Black.ttf"},
    {"Fonts/Condensed.ttf", kRoboto + "RobotoCondensed-Bold.ttf"},
    {"Fonts/CondensedRegular.ttf", kRoboto + "RobotoCondensed-Regular.ttf"},
    {"Licences/Roboto.txt", "/usr/share/doc/fonts-roboto-unhinted/copyright"},
    {"Licences/NotoColorEmoji.txt", "/usr/share/doc/fonts-noto-color-emoji/copyright"},
    {"Licences/FluidR3Mono.txt", "/usr/share/doc/fluidr3mono-gm-soundfont/copyright"},
    {"Licences/Apache-2.0.txt", "/usr/share/common-licenses/Apache-2.0"},
};

void AddCopyJob(Bakery& bakery, const std::string& path, const std::string& name)
{
    // The file is read when the job runs, so a failure is reported at its path beside the other
    // errors. The strings are captured by value because the job outlives this call.
    bakery.AddJob({path}, [&bakery, path, name] { bakery.Write(name, ReadFile(path)); });
}

void AddCopyJobs(Bakery& bakery)
{
    for (const auto& file : kSystemFiles) {
        AddCopyJob(bakery, file.path, file.name);
    }
    for (const auto& table : bakery.FindSources("Settings", ".csv")) {
        AddCopyJob(bakery, table.path, "Settings/" + table.name + ".csv");
    }
}

} // namespace

std::vector<std::string> BakeResources(const Folders& folders)
{
    Bakery bakery(folders);
    // The slowest go first.
    AddSoundJobs(bakery);
    AddSkeletonJobs(bakery);
    AddPictureJobs(bakery);
    AddCopyJobs(bakery);
    bakery.RunJobs();
    // Must follow RunJobs, since it spares only what has been written. "Scenes" has to wait: none
    // of its files are written yet, so all would go.
    bakery.RemoveStaleOutputs({"SD", "HD", "Sounds", "Settings", "Fonts", "Licences"});

    AddSceneJobs(bakery);
    bakery.RunJobs();
    bakery.RemoveStaleOutputs({"Scenes"});
    return bakery.GetErrors();
}

} // namespace Zel::Bake
