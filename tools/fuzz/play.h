#pragma once

#include "data/settings/game_settings.h"
#include "data/storage/value.h"

namespace Zel::Fuzzing {

// The text of a file in tools/fuzz/seeds.
std::string ReadSeed(const std::string& name);

// Reads the text as all five settings tables at once: each takes the lines that suit it. The result lasts until the
// next call.
std::shared_ptr<Composition::GameSettings> ReadSettings(const std::string& text);

// Builds the real game from the tables and the saved tree, and uses every rule of it for a few turns. Aborts if that
// leaves a number that is not finite in the state.
void Play(const std::shared_ptr<Composition::GameSettings>& settings, const Storage::Value& save);

} // namespace Zel::Fuzzing
