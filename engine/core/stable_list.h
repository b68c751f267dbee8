#pragma once

#include <utility>
#include <vector>

namespace Zel::Engine {

// A list of pointers that may be changed by the very callbacks it is running: an entry removed during a walk is not
// visited, and one added waits for the next walk. Walking does not allocate.
template <class Pointer>
class StableList {
public:
    void Add(Pointer entry) { _entries.push_back(std::move(entry)); }

    // `visit` gets a copy of the pointer, so an owning one keeps its entry alive through the call.
    template <class Visitor>
    void ForEach(Visitor visit)
    {
        Walk([&](std::size_t index) { visit(Pointer(_entries[index])); });
    }

    template <class Predicate>
    void RemoveIf(Predicate shouldRemove)
    {
        Walk([&](std::size_t index) {
            if (shouldRemove(_entries[index])) {
                _hasHoles = true;
                // Emptied before it dies, because its destructor may come back to this list.
                [[maybe_unused]] const Pointer removed = std::exchange(_entries[index], Pointer());
            }
        });
    }

    template <class Predicate>
    Pointer Find(Predicate matches) const
    {
        for (const Pointer& entry : _entries) {
            if (entry && matches(entry)) {
                return entry;
            }
        }
        return Pointer();
    }

    bool IsEmpty() const
    {
        return !Find([](const Pointer&) { return true; });
    }

private:
    template <class Step>
    void Walk(Step step)
    {
        ++_walks;
        for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
            if (_entries[index]) {
                step(index);
            }
        }
        if (--_walks == 0 && std::exchange(_hasHoles, false)) {
            std::erase_if(_entries, [](const Pointer& entry) { return !entry; });
        }
    }

    std::vector<Pointer> _entries;
    int _walks = 0;
    bool _hasHoles = false;
};

} // namespace Zel::Engine
