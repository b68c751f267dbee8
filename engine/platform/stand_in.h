#pragma once

#include <utility>

namespace Zel::Engine {

// Makes an object answer for a process-wide service while this lives; the one it replaced comes back afterwards.
template <class Service>
class StandIn {
public:
    explicit StandIn(Service& service) : _previous(std::exchange(_current, &service)) {}
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { _current = _previous; }

    static Service& GetOr(Service& fallback) { return _current ? *_current : fallback; }

private:
    static inline Service* _current = nullptr;
    Service* _previous;
};

} // namespace Zel::Engine
