/*
 * Checks that a spoilt save still gives a game that starts, draws and takes turns without
 * throwing. SetUp lets a bot play a real game and keeps the bytes it saved; each test then damages
 * copies in its own way, by cutting, by changing bytes or by changing values in the parsed tree,
 * and hands them to PlayFrom. The dice are seeded from GetTrialSeed, so the same seed repeats the
 * same damage.
 */
#include "engine/platform/files.h"
#include "tests/common/trees.h"
#include "tests/game/game_test.h"
#include "tests/game/trials.h"
#include "tools/bot/bot.h"

#include <climits>
#include <random>

namespace Zel::Testing {
namespace {

using Storage::Value;

// Starts the game from spoilt copies of a save that it wrote itself.
class DamagedSave : public GameTest {
protected:
    void SetUp() override
    {
        constexpr int kTurns = 30;
        SavedState start = QuietGame();
        start.player.level = 12;
        start.player.pont = start.player.rubles = start.player.dollars = 1e5;
        start.eventsCooldown = 0;
        start.pets = {"dog"};
        Play(start);
        // Counts the turns in the bot's tally, not the calls, so a call that completes no turn is
        // made up for by another.
        for (Drive::Bot bot(*_game); bot.GetTally().turns < kTurns;) {
            bot.MakeTurn();
        }
        Quit();
        _save = Engine::Files::ReadFile(_data.GetPath("save")).value();
        _launchTime = _options.now;
    }

    // Two turns, so that all that follows the first must come to an end too.
    void PlayFrom(const std::string& bytes)
    {
        _data.Write("save", bytes);
        // Puts the clock back, so that every trial begins at the same moment whatever ran before
        // it.
        _options.now = _launchTime;
        Play();
        _game->Draw();
        Drive::Bot bot(*_game);
        bot.MakeTurn();
        bot.MakeTurn();
        _game->Wait(2);
        _game->Draw();
        _game.reset();
    }

    // Sides must not be zero, as the remainder would be undefined; Spoil checks for children
    // before it rolls.
    size_t Roll(size_t sides) { return _dice() % sides; }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[Roll(choices.size())];
    }

    // Changes one value somewhere below, each branch being as likely as its neighbours.
    void Spoil(Value& value)
    {
        // A copy, so the changes made below count only once SetChildren puts them back.
        auto children = value.GetChildren();
        if (children.empty()) {
            return Replace(value);
        }
        const size_t index = Roll(children.size());
        // Below the root, one roll in 16 removes a child, one appends 1 or 40 copies of it, and
        // the other 14 go deeper. The root always goes deeper, so it never loses or gains a child.
        switch (value.GetName() == "root" ? 2 : Roll(16)) {
        case 0: children.erase(children.begin() + index); break;
        case 1: children.insert(children.end(), Pick({1, 40}), Value(children[index])); break;
        default: Spoil(children[index]);
        }
        value.SetChildren(std::move(children));
    }

    void Replace(Value& value)
    {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        const double number = value.GetNumber();
        // Only an empty list gets here, since Spoil goes down into a full one; it is given one
        // element with a random value.
        if (value.GetType() == Storage::ValueType::List) {
            Value element;
            Replace(element);
            value.SetChildren({element});
        } else if (value.GetType() == Storage::ValueType::String || Roll(8) == 0) {
            value = Pick({"", "?", "\xff\xd0", "story", "gadget", "business1", "friend1", "cat", "Love", "Dollars",
                          "Experience"});
        } else {
            // Some choices build on the old value: 9 may become 10, -9 or 9000. The others include
            // the edges of int and double, infinities and NaN.
            value = Pick<double>({0,    1,          -1,       0.5,          7,          9,           36,
                                  1000, number + 1, -number,  number * 1e3, 1e-320,     INT_MAX,     INT_MIN,
                                  1e19, 1.7e308,    -1.7e308, kInfinity,    -kInfinity, std::nan("")});
        }
    }

    std::string _save;

private:
    double _launchTime = 0;
    std::mt19937 _dice{static_cast<unsigned>(GetTrialSeed())};
};

TEST_F(DamagedSave, CutShortAnywhereItStartsAPlayableGame)
{
    const size_t count = std::min<size_t>(GetTrialSize(20), _save.size());
    for (size_t trial = 0; trial < count; ++trial) {
        // Spreads the cuts evenly from the empty file up: with 1000 bytes and 20 trials they fall
        // at 0, 50, 100 and so on to 950.
        const size_t length = trial * _save.size() / count;
        EXPECT_NO_THROW(PlayFrom(_save.substr(0, length))) << length << " bytes";
    }
}

TEST_F(DamagedSave, WithAnyBytesChangedItStartsAPlayableGame)
{
    for (int trial = 0; trial < GetTrialSize(40); ++trial) {
        std::string bytes = _save;
        for (int changes = Pick({1, 1, 2, 4}); changes > 0; --changes) {
            char& byte = bytes[Roll(bytes.size())];
            // Flips all the bits, one bit, or a random set, which may be none. 0x41 becomes 0xBE
            // with the first and 0x40 if bit 0 is flipped.
            byte = static_cast<char>(byte ^ Pick<size_t>({0xFF, 1u << Roll(8), Roll(256)}));
        }
        EXPECT_NO_THROW(PlayFrom(bytes)) << "trial " << trial;
    }
}

TEST_F(DamagedSave, WithAnyValuesChangedItStartsAPlayableGame)
{
    for (int trial = 0; trial < GetTrialSize(40); ++trial) {
        Value root = FromBinary(_save);
        for (int changes = Pick({1, 3, 10, 30}); changes > 0; --changes) {
            Spoil(root);
        }
        EXPECT_NO_THROW(PlayFrom(ToBinary(root))) << "trial " << trial << ": " << ToText(root);
    }
}

} // namespace
} // namespace Zel::Testing
