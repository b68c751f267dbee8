#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zel::Logic {

// The name under which a cache files an entry. A type whose key is not its `name` overloads this.
template <typename T>
const std::string& GetCacheKey(const T& entry)
{
    return entry.name;
}

// A library of named entries in table order. It is filled once; from then on pointers to its entries stay valid.
template <typename T>
class Cache {
public:
    // Both entries of a repeated name are kept, and the name finds the later one.
    void Add(T entry)
    {
        _index[GetCacheKey(entry)] = _entries.size();
        _entries.push_back(std::move(entry));
    }

    const T* Find(const std::string& name) const
    {
        const auto found = _index.find(name);
        return found == _index.end() ? nullptr : &_entries[found->second];
    }

    // In the order of `names`, skipping the unknown ones.
    std::vector<const T*> Find(const std::vector<std::string>& names) const
    {
        std::vector<const T*> found;
        found.reserve(names.size());
        for (const auto& name : names) {
            if (const T* entry = Find(name)) {
                found.push_back(entry);
            }
        }
        return found;
    }

    std::vector<const T*> Match(const std::string& prefix) const
    {
        std::vector<const T*> found;
        for (const T& entry : _entries) {
            if (GetCacheKey(entry).starts_with(prefix)) {
                found.push_back(&entry);
            }
        }
        return found;
    }

private:
    std::map<std::string, std::size_t> _index;
    std::vector<T> _entries;
};

} // namespace Zel::Logic
