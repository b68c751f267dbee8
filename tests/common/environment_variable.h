#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Zel::Testing {

// Gives an environment variable a value for as long as this lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : _name(name)
    {
        if (const char* previous = std::getenv(name)) {
            _previous = previous;
        }
        setenv(name, value.c_str(), true);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable() { _previous ? setenv(_name, _previous->c_str(), true) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _previous;
};

} // namespace Zel::Testing
