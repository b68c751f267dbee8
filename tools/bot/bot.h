#pragma once

#include "tools/balance/players.h"
#include "tools/drive/driver.h"

namespace Zel::Drive {

// Plays the game from whatever screen it is on, as a sensible player would: by taps, drags and staying away while the
// energy comes back. It thinks on a copy of the game that it makes from the save file.
class Bot {
public:
    struct Tally {
        int turns = 0;
        int exchanges = 0;
        int rests = 0;
        int restarts = 0;
    };

    // It must not outlive the driver.
    explicit Bot(Driver& game);

    // Answers the dialogs that stand in the way, then plays an item: what follows the turn has only begun when this
    // returns. Throws std::runtime_error, with what is on the screen, when it finds no way to make a turn.
    void MakeTurn();

    // The game as it was last saved.
    const Balance::SimulatedGame& GetSavedGame();
    const Tally& GetTally() const { return _tally; }

private:
    // What to play, and the share of one currency to exchange first.
    struct Plan {
        std::string item;
        Logic::ParameterType sold = Logic::ParameterType::None;
        double share = 0;
    };

    // Takes one step towards a turn. True when that was the turn itself.
    bool Step();
    void Answer(const NodeInfo& dialog);
    bool Pursue(const Plan& plan);
    void OpenList(const std::string& item);
    void ScrollTo(const std::string& item, const NodeInfo& someEntry);
    bool Play(const NodeInfo& button);
    void Exchange(const Plan& plan);

    // True when the file has changed since the last call.
    bool ReadSave();
    Plan Think();

    void Look();
    // The topmost node of the last look.
    const NodeInfo* Find(const Driver::Filter& filter) const;
    const NodeInfo* FindLive(std::string_view names) const;
    bool TapIfLive(std::string_view names);
    std::string DescribeScreen() const;

    Driver& _game;
    std::vector<NodeInfo> _screen;

    std::shared_ptr<Container> _tables;
    std::string _save;
    std::optional<Balance::SimulatedGame> _savedGame;
    std::optional<Plan> _plan;
    Balance::SensiblePlayer _player;
    Logic::StandartRandomizer _dice;
    Tally _tally;
};

} // namespace Zel::Drive
