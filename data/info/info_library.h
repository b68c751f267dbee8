#pragma once

#include <utility>
#include <vector>

namespace Zel::UI {

// What the screens show for things of one kind. An entry tells by `Matches(key)` whether it is the one sought.
template <class Info>
class InfoLibrary {
public:
    explicit InfoLibrary(std::vector<Info> entries) : _entries(std::move(entries)) {}

    // The first entry with the key, or an empty one.
    const Info& Find(const typename Info::Key& key) const
    {
        for (const Info& entry : _entries) {
            if (entry.Matches(key)) {
                return entry;
            }
        }
        return _default;
    }

    const std::vector<Info>& GetEntries() const { return _entries; }

private:
    std::vector<Info> _entries;
    Info _default{};
};

} // namespace Zel::UI
