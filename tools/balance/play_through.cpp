/*
 * Plays one simulated game until a win, a loss or the turn limit and records its pacing. Play
 * builds a Sitting, whose Run repeats MakeTurn: the player chooses, the game plays the item,
 * losses are settled and an open question is answered, all noted in one _record. The random player
 * and the answers draw from the same dice, so the order of the draws is part of what a seed
 * reproduces.
 */
#include "tools/balance/play_through.h"

#include "support/wall_clock.h"
#include "tools/balance/players.h"

#include <algorithm>
#include <stdexcept>

namespace Zel::Balance {

namespace {

constexpr int kEpilogueTurns = 40;
// Keeps the player's dice apart from the game's.
constexpr double kDiceSeedOffset = 1e9;

std::shared_ptr<Logic::Randomizer> MakeDice(int seed)
{
    const WallClock::Replacement clock([seed] { return kDiceSeedOffset + seed; });
    return std::make_shared<Logic::StandartRandomizer>();
}

std::unique_ptr<IPlayer> MakePlayer(PlayerKind kind, int seed, std::shared_ptr<Logic::Randomizer> dice)
{
    if (kind == PlayerKind::Random) {
        return std::make_unique<RandomPlayer>(std::move(dice));
    }
    if (kind == PlayerKind::Careless) {
        // Seeds 1, 2 and 3 give the indexes 1, 2 and 0, so three seeds in a row neglect each stat
        // once.
        return std::make_unique<SensiblePlayer>(kStats[static_cast<size_t>(seed) % kStats.size()]);
    }
    return std::make_unique<SensiblePlayer>();
}

// Sits one player down to one game and takes notes.
class Sitting {
public:
    Sitting(const std::shared_ptr<Container>& tables, PlayerKind kind, int seed)
        : _game(tables, seed), _dice(MakeDice(seed)), _player(MakePlayer(kind, seed, _dice))
    {
    }

    PlayThrough Run()
    {
        for (int turn = 1; turn <= kTurnLimit && !_record.wonAt && !_record.lostAt; ++turn) {
            MakeTurn(turn);
            // Loss is tested first, so a turn that both loses and enters the last room counts as
            // lost.
            if (_game.IsLost()) {
                _record.lostAt = turn;
            } else if (_game.IsInLastRoom()) {
                _record.wonAt = turn;
            }
        }
        _record.exchanges = _game.GetExchangeCount();
        return _record.wonAt ? PlayEpilogue() : _record;
    }

private:
    // What opens with the last room must be reached too, but is no part of the pacing.
    PlayThrough PlayEpilogue()
    {
        // The copy freezes the figures at the win. MakeTurn goes on writing to _record, from which
        // nothing but `seen` is taken back. After a win on turn 300 this plays turns 301 to 340.
        PlayThrough result = _record;
        for (int turn = 1; turn <= kEpilogueTurns; ++turn) {
            MakeTurn(*result.wonAt + turn);
        }
        result.seen = _record.seen;
        return result;
    }

    void MakeTurn(int turn)
    {
        const int level = _game.GetLevel();
        const ItemRow& item = _player->ChooseItem(_game);
        if (!_game.IsAvailable(item)) {
            throw std::logic_error("the player chose " + item.name + ", which is not available");
        }
        _game.Play(item);
        _record.seen.insert(item.name);
        _record.businessesLost += _game.SettleLosses();
        AnswerQuestion();

        const bool levelledUp = _game.GetLevel() > level;
        // emplace keeps the first turn and reports false for a repeat, so buying a thing again
        // after losing it is no news.
        const bool boughtNew = item.GrantsBusiness() && _record.purchases.emplace(item.name, turn).second;
        if (levelledUp && !_record.firstLevelUp) {
            _record.firstLevelUp = turn;
        }
        // Measured before _lastNews moves: news on turns 10 and 25 gives 15. Doing it on every
        // turn also counts a stretch still open at the end.
        _record.longestDullStretch = std::max(_record.longestDullStretch, turn - _lastNews);
        if (levelledUp || boughtNew) {
            _lastNews = turn;
        }
    }

    void AnswerQuestion()
    {
        const Logic::SuperEvent* question = _game.GetQuestion();
        if (!question) {
            return;
        }
        ++_record.questions;
        _record.seen.insert(question->name);
        _record.seen.insert(_game.Answer(_dice->Evaluate(0, static_cast<int>(question->variants.size()) - 1)));
        _record.businessesLost += _game.SettleLosses();
    }

    SimulatedGame _game;
    std::shared_ptr<Logic::Randomizer> _dice;
    std::unique_ptr<IPlayer> _player;
    PlayThrough _record;
    int _lastNews = 0;
};

} // namespace

PlayThrough Play(const std::shared_ptr<Container>& tables, PlayerKind kind, int seed)
{
    return Sitting(tables, kind, seed).Run();
}

} // namespace Zel::Balance
