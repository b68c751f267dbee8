#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Zel::Engine {

// Ends the program with its one line on stderr and a non-zero exit, without the background notice. A player who
// started the game from the desktop reads no stderr, so a refusal that can reach one also carries words for the
// player, in the game's own language: what happened, a line feed, and what to do about it.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& reason, std::string wordsForPlayer = {})
        : std::runtime_error(reason), _wordsForPlayer(std::move(wordsForPlayer))
    {
    }

    // Empty for a refusal that only someone at a terminal meets.
    const std::string& GetWordsForPlayer() const { return _wordsForPlayer; }

private:
    std::string _wordsForPlayer;
};

} // namespace Zel::Engine
