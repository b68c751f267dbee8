#pragma once

#include "data/storage/value.h"

namespace Zel::UI {

// True when the game can take the tree whole: wherever it expects names of its own, each name is one that it writes
// there, and each value is of the kind that it writes. What is missing is no fault, for it reads as nothing.
bool IsWholeSave(const Storage::Value& root);

} // namespace Zel::UI
