/*
 * Plays a short, repeatable game on arbitrary tables and an arbitrary save, so that a fuzzer can
 * reach the rules behind them. ReadSettings fills the tables from one text, and Play builds the
 * game container around them with a silent analytics, a ready-made save tree and a clock of its
 * own. Each turn settles pending events, exchanges currency both ways and uses one item. At the
 * end the state is saved to a tree, and CheckFinite aborts on a number that is infinite or NaN.
 * The settings object and the data directory are shared by all runs in the process.
 */
#include "tools/fuzz/play.h"

#include "app/game/game_container.h"
#include "data/save/game_loader.h"
#include "data/storage/binary_layout.h"
#include "engine/platform/files.h"
#include "model/bonus/video_bonus.h"
#include "model/business/business_loss_analyser.h"
#include "model/cache.h"
#include "model/game/game.h"
#include "model/game/game_facade.h"
#include "model/unlock/unlock_manager.h"
#include "services/analytics/analytics.h"
#include "support/container.h"
#include "support/wall_clock.h"
#include "tests/common/temporary_directory.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Zel::Fuzzing {

using namespace Logic;

namespace {

constexpr double kStartTime = 1'700'000'000;
// A little over five and a half hours. The last of the eight turns comes 140,000 seconds after the
// first, so every run passes at least one midnight and day-based rules get their chance.
constexpr double kSecondsPerTurn = 20'000;
constexpr int kTurns = 8;
constexpr int kForecastTurns = 5;

// The game reports to analytics; the fuzzer has nobody to tell.
class QuietAnalytics final : public UI::IAnalytics {
public:
    void TutorialSequenceFinished(const std::string&) override {}
    void Item(const std::string&) override {}
    void LevelUp(int) override {}
    void Warning(int) override {}
    void Fail() override {}
    void Restart() override {}
    void NoEnergy() override {}
};

// Answers with a ready tree whatever the file holds, which spares every run a write to the disk.
class ReadyTree final : public Storage::IDeserializer {
public:
    explicit ReadyTree(const Storage::Value& root) : _root(root) {}
    Storage::Value Deserialize(std::istream&) override { return _root; }

private:
    // Only a reference, so the tree given to Play must outlive the game that is built from it.
    const Storage::Value& _root;
};

// One directory serves the whole process. The file in it may be empty, since ReadyTree never looks
// at the stream it is given.
std::shared_ptr<UI::GameDataWriter> MakeWriter(const Storage::Value& save)
{
    static const Testing::TemporaryDirectory home;
    Engine::Files::SetDataDirectory(home.GetPath());
    if (!Engine::Files::Exists(home.GetPath("save"))) {
        home.Write("save", "");
    }
    return std::make_shared<UI::GameDataWriter>(std::make_shared<ReadyTree>(save),
                                                std::make_shared<Storage::BinarySerializer>());
}

void SettleWhatIsDue(Container& game, int turn)
{
    const auto questions = game.resolve<ISuperEventManager>();
    if (const SuperEvent* question = questions->GetCurrentEvent()) {
        // Goes through the variants as turns pass: with three of them, turns 0 to 4 choose 0, 1,
        // 2, 0, 1.
        questions->SelectVariant(turn % static_cast<int>(question->variants.size()));
    }
    if (const auto pets = game.resolve<PetsManager>(); pets->HasPetsEvent()) {
        pets->Perform();
    }

    // Several results here are dropped on purpose; the calls are made to run the calculations on
    // whatever the input has led to.
    game.resolve<IBusinessLossAnalyser>()->Estimate(kForecastTurns);
    // Even turns restore and odd turns do not, so both ways are tried within a run.
    game.resolve<BusinessLossResolver>()->Resolve(/*restore=*/turn % 2 == 0);
    game.resolve<FailDetector>()->GetDaysLeft();
    game.resolve<TimerScheduler>()->Update();
    game.resolve<EnergyRestorer>()->GetRestoreCompletion();
    game.resolve<DailyBonusManager>()->TakeRewards();
    game.resolve<IParameterComponent>()->Add(game.resolve<VideoBonus>()->Done());
}

void Exchange(Container& game, ParameterType from, ParameterType to)
{
    const auto convertor = game.resolve<CurrencyConvertorManager>()->GetConvertor(from, to);
    // The text is not used; this runs the formatting on whatever rate the tables produce.
    ToString(convertor->GetRate());
    convertor->SetConvertionPercents(0.5);
    convertor->Apply();
}

// The name must be in the cache, as the item found is used without a check. An item that is not
// available, or a lack of energy, does not stop the turn: the game is asked to make it all the
// same.
void MakeTurn(Container& game, const std::string& itemName)
{
    const Item* item = game.resolve<Cache<Item>>()->Find(itemName);
    if (!item->IsAvailable()) {
        game.resolve<UnlockManager>()->GetInfo(itemName);
    }
    if (const auto energy = game.resolve<EnergySpender>(); energy->IsAvailable()) {
        energy->SpendEnergy();
    }
    game.resolve<Game>()->MakeTurn(item);
}

// Walks the tree depth first and asks every value for its number, lists included. It aborts
// instead of throwing, so that no handler can swallow the failure and the fuzzer records the
// input.
void CheckFinite(const Storage::Value& value)
{
    if (!std::isfinite(value.GetNumber())) {
        std::abort();
    }
    for (const Storage::Value& child : value.GetChildren()) {
        CheckFinite(child);
    }
}

} // namespace

std::string ReadSeed(const std::string& name)
{
    return Engine::Files::ReadFile(BRINDLEFOX_FUZZ_SEEDS "/" + name).value();
}

std::shared_ptr<Composition::GameSettings> ReadSettings(const std::string& text)
{
    // Made once: compiling the patterns would take longer than everything else.
    static const Reader::Reader reader = Reader::MakeSettingsReader();
    static const auto settings = std::make_shared<Composition::GameSettings>();
    // Each table needs a stream of its own, because the reader before it has used up the last one.
    const auto open = [&] { return std::make_unique<std::istringstream>(text); };
    settings->ReadLevels(*open());
    settings->ReadSuperEvents(*open());
    settings->ReadItems(*open(), &reader);
    settings->ReadEvents(*open(), &reader);
    settings->ReadBusiness(*open(), &reader);
    return settings;
}

void Play(const std::shared_ptr<Composition::GameSettings>& settings, const Storage::Value& save)
{
    double now = kStartTime;
    // The clock reads the variable by reference, so the step of the loop below moves the game's
    // time. It is declared before the game and so stays in place until the game is destroyed.
    const WallClock::Replacement clock([&] { return now; });
    ContainerBuilder app;
    app.registerInstance(settings);
    app.registerInstance<UI::IAnalytics>(std::make_shared<QuietAnalytics>());
    app.registerInstance(MakeWriter(save));
    const auto game = Composition::BuildGameContainer(app.build());

    for (int turn = 0; turn < kTurns; ++turn, now += kSecondsPerTurn) {
        SettleWhatIsDue(*game, turn);
        Exchange(*game, ParameterType::Rubles, ParameterType::Dollars);
        Exchange(*game, ParameterType::Dollars, ParameterType::Rubles);
        if (const auto& items = settings->items; !items.empty()) {
            // Takes the items in table order and starts again after the last: with three items,
            // turn 4 uses the one at index 1. An empty table means no turn is made.
            MakeTurn(*game, items[turn % items.size()].name);
        }
    }

    Storage::Value state;
    game->resolve<GameSerializer>()->Save(state);
    game->resolve<GameSerializer>()->SavePermanent(state);
    CheckFinite(state);
}

} // namespace Zel::Fuzzing
