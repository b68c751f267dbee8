#pragma once

#include "data/storage/value.h"

#include <string_view>

namespace Zel::UI {

// The two children of the save file's root: the state of one game, and what outlives a lost game.
inline constexpr std::string_view kGameStateKey = "gameState";
inline constexpr std::string_view kAppStateKey = "appState";

// True when the game can take the tree whole: it holds both parts, wherever the game expects names of its own each
// name is one that it writes there and none is given twice, and each value is of the kind that it writes. A key
// missing inside a part is no fault, for it reads as nothing. The items of an array may well be equal.
bool IsWholeSave(const Storage::Value& root);

} // namespace Zel::UI
