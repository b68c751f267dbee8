#pragma once

#include "tools/balance/play_through.h"

#include <iosfwd>

namespace Zel::Balance {

// Plays the seeds from 1 to `seedCount` with every kind of player and writes the figures as Markdown.
void WriteReport(std::ostream& out, const std::shared_ptr<Container>& tables, int seedCount);

} // namespace Zel::Balance
