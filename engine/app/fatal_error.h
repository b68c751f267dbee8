#pragma once

#include <stdexcept>

namespace Zel::Engine {

// Ends the program with its one line on stderr and a non-zero exit, without the background notice.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Zel::Engine
