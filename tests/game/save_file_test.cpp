#include "engine/platform/files.h"
#include "tests/game/game_test.h"

#include <filesystem>

namespace Zel::Testing {
namespace {

using Engine::Files;

using KeptSave = GameTest;

std::string ChangeOnce(std::string bytes, std::string_view from, std::string_view to)
{
    return bytes.replace(bytes.find(from), from.size(), to);
}

TEST_F(KeptSave, AFileTheGameCannotTakeWholeIsSetAsideAtTheFirstSaveAndEachSetAsideStays)
{
    WriteSave(QuietGame());
    const std::string whole = *Files::ReadFile(_data.GetPath("save"));
    const std::string files[] = {
        ChangeOnce(whole, "gameState", "gameStatE"),
        ChangeOnce(whole, "energy", "enErgy"),
        whole.substr(0, whole.size() / 2),
    };
    std::vector<std::string> asides;
    for (const std::string& file : files) {
        SCOPED_TRACE(asides.size());
        _data.Write("save", file);
        Play();
        EXPECT_EQ(Files::ReadFile(_data.GetPath("save")), file);
        SaveNow();

        asides.push_back(asides.empty() ? "save.damaged" : "save.damaged." + std::to_string(asides.size() + 1));
        for (size_t earlier = 0; earlier < asides.size(); ++earlier) {
            EXPECT_EQ(Files::ReadFile(_data.GetPath(asides[earlier])), files[earlier]);
        }
    }

    Play();
    SaveNow();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_data.GetPath()), {}), std::ssize(files) + 1)
        << "the game's own save is taken whole";
}

} // namespace
} // namespace Zel::Testing
