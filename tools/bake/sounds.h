#pragma once

#include "tools/bake/bakery.h"

namespace Zel::Bake {

// Adds the jobs that bake the scores and the synthesis recipes of sounds/, all brought to one loudness.
void AddSoundJobs(Bakery& bakery);

} // namespace Zel::Bake
