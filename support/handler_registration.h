#pragma once

#include <memory>

namespace Zel {

// Holds a source of notices and keeps a handler listed with it for as long as this lives. It serves sources
// that are known only by an interface with AddHandler and RemoveHandler.
template <class Source, class Handler>
class HandlerRegistration {
public:
    HandlerRegistration(std::shared_ptr<Source> source, Handler* handler)
        : _source(std::move(source)), _handler(handler)
    {
        _source->AddHandler(_handler);
    }
    HandlerRegistration(const HandlerRegistration&) = delete;
    HandlerRegistration& operator=(const HandlerRegistration&) = delete;
    ~HandlerRegistration() { _source->RemoveHandler(_handler); }

    Source* operator->() const { return _source.get(); }

private:
    std::shared_ptr<Source> _source;
    Handler* _handler;
};

} // namespace Zel
