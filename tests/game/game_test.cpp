/*
 * Drives the whole game for tests: a save is written to a folder, the program is launched through
 * a driver, and nodes are found, tapped and scrolled by name while the driver's clock runs. The
 * usual order is a save, then Play, then the tapping helpers, which need the game that Launch puts
 * in place. The options outlive each run and carry the clock and the resource folder over to the
 * next launch. What the game has stored can be read back from the same folder at the end.
 */
#include "tests/game/game_test.h"

#include "app/launch_entry.h"
#include "app/node_reader_composer.h"
#include "data/save/game_loader.h"
#include "data/storage/binary_layout.h"
#include "engine/platform/files.h"
#include "engine/scene_file/reader_registry.h"
#include "tests/common/resource_folders.h"
#include "tests/game/container_probe.h"
#include "tests/stage/scene_fixture.h"
#include "tools/bot/routes.h"

#include <filesystem>
#include <sstream>

namespace Zel::Testing {

using Drive::NodeInfo;
using Logic::ParameterType;

namespace {

constexpr double kPatience = 10;
constexpr double kSplashSeconds = 5;
constexpr double kPageSeconds = 0.35;
constexpr auto kSaveFile = "save";

} // namespace

// The data folder is declared before the options, so its path already exists when they are
// initialised.
GameTest::GameTest() : _options{.resources = GetBakedResources(), .dataDirectory = _data.GetPath(), .size = {768, 1365}}
{
}

SavedState GameTest::QuietGame() const
{
    constexpr double kHalfADay = 43200;
    SavedState save;
    save.player.love = save.player.school = save.player.authority = {100, 100};
    save.businesses = {{"story", 0, 0}};
    save.eventsCooldown = 1000;
    save.zeroRuns = {{ParameterType::Love, 0}, {ParameterType::School, 0}, {ParameterType::Authority, 0}};
    save.rates = {{{ParameterType::Rubles, 40}, {ParameterType::Dollars, 1}},
                  {{ParameterType::Dollars, 1}, {ParameterType::Rubles, 30}}};
    save.safeCapacity = 5000;
    // Counted from the options' clock, which Stop moves on, so a save made between two runs also
    // has half a day before its bonus.
    save.bonusTime = _options.now + kHalfADay;
    save.energy = 100;
    save.finishedTutorials = {"Start", "Friend", "Business", "Stats"};
    save.switches = {true, true};
    save.wasRated = true;
    return save;
}

SavedState GameTest::SeenGame(int level) const
{
    SavedState save = QuietGame();
    save.player.level = level;
    // Read from the resources in force, so a table changed beforehand counts. A file that cannot
    // be read throws here instead of giving a game full of new items.
    std::istringstream rows(Engine::Files::ReadFile(_options.resources + "/Settings/items.csv").value());
    for (std::string row; std::getline(rows, row);) {
        // The name is what stands before the first semicolon; a row without one is taken whole.
        save.seenItems.push_back(row.substr(0, row.find(';')));
    }
    return save;
}

void GameTest::Launch()
{
    // Has to come first: it stores the old run's clock in the options from which the new driver is
    // made.
    Stop();
    _game.emplace(std::make_unique<Composition::LaunchEntry>(), _options);
}

void GameTest::Play()
{
    Launch();
    _game->Wait(kSplashSeconds);
    TapWhenReady("StartScene/Button");
    _game->WaitUntil([this] { return !_game->GetDirector().IsInTransition(); }, kPatience);
}

void GameTest::Play(const SavedState& save)
{
    // The save must be in the data folder before the launch, since the program starts on what it
    // finds there.
    WriteSave(save);
    Play();
}

void GameTest::Quit()
{
    // Closing first lets the game end as it does for a player; Stop alone just drops the driver,
    // which is how Launch plays a crash.
    _game->Close();
    Stop();
}

void GameTest::Stop()
{
    if (_game) {
        // Taken before the reset, as the clock goes with the driver. Without a game there is
        // nothing to do, so the first Launch may call this too.
        _options.now = _game->GetNow();
        _game.reset();
    }
}

bool GameTest::WaitFor(std::string_view names)
{
    return _game->WaitUntil([&] { return _game->Find(names).has_value(); }, kPatience);
}

bool GameTest::WaitForText(std::string_view part)
{
    return _game->WaitUntil([&] { return _game->FindText(part).has_value(); }, kPatience);
}

bool GameTest::WaitUntilGone(std::string_view names)
{
    return _game->WaitUntil([&] { return !_game->Find(names); }, kPatience);
}

void GameTest::TapWhenReady(std::string_view names)
{
    TapWhenReady([&](const NodeInfo& node) { return node.Matches(names); }, names);
}

void GameTest::TapClick(std::string_view clickName)
{
    TapWhenReady([&](const NodeInfo& node) { return node.click == clickName; }, clickName);
}

void GameTest::TapWhenReady(const Drive::Driver::Filter& isWanted, std::string_view description)
{
    std::optional<Engine::Vec2> place;
    // Holds when two polls in a row find the widget less than half a unit apart. With centres at
    // 100, 104 and 104.2 the second poll still sees a step of 4, and the third, with 0.2, settles
    // it.
    const auto hasSettled = [&] {
        const auto found = _game->Find([&](const NodeInfo& node) { return node.takesTouch && isWanted(node); });
        // Stores the new centre and hands back the one of the poll before. A poll that finds
        // nothing clears the place, so a widget that vanishes has to be seen twice again.
        const auto before = std::exchange(place, found ? std::optional(found->GetCenter()) : std::nullopt);
        return place && before && std::hypot(place->x - before->x, place->y - before->y) < 0.5f;
    };
    if (!_game->WaitUntil(hasSettled, kPatience)) {
        // An exception ends the test from inside nested helpers, whereas a fatal assertion would
        // only return from this function.
        throw std::runtime_error("nothing to tap at " + std::string(description));
    }
    _game->Tap(*place);
}

void GameTest::OpenList(std::string_view item)
{
    const auto& route = Drive::Route::To(item);
    const auto isOfList = [&](const NodeInfo& node) { return route.LeadsTo(node); };
    // Each step is skipped if a node of the list is already there. The search is repeated after
    // the tab, because the tab alone may have opened the list.
    if (!_game->Find(isOfList)) {
        SelectTab(std::string(route.tab));
    }
    if (!_game->Find(isOfList)) {
        SelectTab(std::string(route.button));
    }
}

void GameTest::SelectTab(const std::string& tab)
{
    TapWhenReady(tab);
    _game->Wait(kPageSeconds);
}

void GameTest::ScrollTo(const std::string& item)
{
    constexpr int kNotchesToAnEnd = 30;
    // Goes up to 30 notches one way, then up to 30 back from where that ended. Once the item is
    // found, the condition also stops the second direction at once. An item that never shows is
    // not reported here; the tap in PlayItem throws for it.
    for (const float notch : {1, -1}) {
        for (int turns = 0; turns < kNotchesToAnEnd && !_game->Find(item); ++turns) {
            _game->Wheel(_game->Get("List").GetCenter(), notch);
            _game->Wait(kPageSeconds);
        }
    }
}

void GameTest::PlayItem(const std::string& item)
{
    OpenList(item);
    ScrollTo(item);
    TapWhenReady(item + "/Button");
}

void GameTest::WatchVideo()
{
    TapWhenReady("VideoButton/Button");
    // Without this wait the next one could succeed before the clip has even appeared. A failed
    // assertion only leaves this helper, and the calling test goes on.
    ASSERT_TRUE(WaitFor("AdClip"));
    ASSERT_TRUE(WaitUntilGone("AdClip"));
}

std::string GameTest::TextOf(std::string_view names) const
{
    return _game->Get(names).text.value_or("");
}

void GameTest::WriteSave(const SavedState& save) const
{
    const auto state = std::make_shared<SavedState>(save);
    Storage::Value root("root");
    // The rules of the game and the interface each write a part under the same two keys. ReadSave
    // has to mirror these four calls, or a field would be lost on the way.
    Logic::GameSerializer(state).Save(root[UI::kGameStateKey]);
    Logic::GameSerializer(state).SavePermanent(root[UI::kAppStateKey]);
    UI::StateSerializer(state).Save(root[UI::kGameStateKey]);
    UI::StateSerializer(state).SavePermanent(root[UI::kAppStateKey]);

    std::ostringstream bytes;
    Storage::BinarySerializer().Serialize(bytes, root);
    _data.Write(kSaveFile, bytes.str());
}

SavedState GameTest::ReadSave() const
{
    // A save that cannot be read goes on as empty bytes and does not throw.
    std::istringstream bytes(Engine::Files::ReadFile(_data.GetPath(kSaveFile)).value_or(""));
    Storage::Value root = Storage::BinaryDeserializer().Deserialize(bytes);

    const auto state = std::make_shared<SavedState>();
    Logic::GameDeserializer(state).Load(root[UI::kGameStateKey]);
    Logic::GameDeserializer(state).LoadPermanent(root[UI::kAppStateKey]);
    UI::StateDeserializer(state).Load(root[UI::kGameStateKey]);
    UI::StateDeserializer(state).LoadPermanent(root[UI::kAppStateKey]);
    return *state;
}

SavedState GameTest::SaveNow()
{
    // Relies on the game saving itself when it is left; an absence of zero seconds adds no time
    // away.
    _game->Away(0);
    return ReadSave();
}

void GameTest::ReplaceResource(const std::string& name, const std::string& bytes)
{
    namespace fs = std::filesystem;
    // The first call switches the options to the changed folder and fills it with a copy of the
    // baked resources. Later calls find the folder already set and skip the copy, which would undo
    // earlier replacements.
    if (std::exchange(_options.resources, _changedResources.GetPath()) != _changedResources.GetPath()) {
        fs::copy(GetBakedResources(), _options.resources, fs::copy_options::recursive);
    }
    _changedResources.Write(name, bytes);
}

void GameTest::ReplaceScene(const std::string& name, std::string_view source)
{
    SceneFixture scenes;
    scenes.Add("classes.txt", "Probe Node");
    scenes.Add(name + ".xml", source);
    const std::string baked = scenes.GetFolder().GetPath(name + ".csb");
    ReplaceResource("Scenes/" + name + ".csb", Engine::Files::ReadFile(baked).value());
}

void GameTest::SetRows(const std::string& table, const std::string& rows)
{
    const std::string name = "Settings/" + table;
    // The newline in front lets the first row be found like the others, by a newline and its name;
    // it is cut off again at the end. Reading from the current resources lets several calls build
    // on each other.
    std::string text = '\n' + Engine::Files::ReadFile(_options.resources + "/" + name).value();
    std::istringstream lines(rows);
    for (std::string row; std::getline(lines, row);) {
        // The semicolon belongs to the key, so "love1;" does not match the row of "love10". Each
        // given row therefore needs one.
        const std::size_t old = text.find('\n' + row.substr(0, row.find(';') + 1));
        if (old == std::string::npos) {
            text += row + '\n';
        } else {
            // Replaces from behind the newline up to the next one. If the last row has no newline,
            // the length becomes huge and replace stops at the end of the text.
            text.replace(old + 1, text.find('\n', old + 1) - old - 1, row);
        }
    }
    ReplaceResource(name, text.substr(1));
}

// The settings are loaded straight from that container. With the probe for their root they are no dialog, and stay
// shut.
std::shared_ptr<Container> GameTest::CatchMainSceneContainer()
{
    // The real readers are put back right after the tap, so the settings must have been loaded by
    // the time it returns.
    Engine::ReaderRegistry::Clear();
    Engine::ReaderRegistry::Register("DialogReader", &Engine::GetReader<ContainerProbe>);
    TapWhenReady("Settings/Button");
    Composition::NodeReaderComposer::RegisterAllReaders();
    // Null if no probe was read or its container is already gone.
    return ContainerProbe::container.lock();
}

} // namespace Zel::Testing
