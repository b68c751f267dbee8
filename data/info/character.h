#pragma once

#include <cstdint>

namespace Zel::UI {

// Who says a line. The number indexes the scenes of the characters.
enum class Character : std::int32_t { None, Tufra, Krul, Gox, Votas, Mirla, Orvena, Zerk, Kesta, Brola };

} // namespace Zel::UI
