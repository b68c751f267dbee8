/*
 * Keeps the owned businesses in a plain list searched by name. Lookups return copies, so changes
 * have to go through Upgrade and Remove. Names given to the constructor should be unique, since a
 * search stops at the first match.
 */
#include "model/business/business_manager.h"

#include <algorithm>
#include <utility>

namespace Zel::Logic {

bool IBusinessManager::HasEqualOrGreater(const Business& business) const
{
    const Business owned = (*this)[business.name];
    // The name check matters at level 0: an unowned name yields Business::None, whose level of 0
    // would pass by itself.
    return owned.name == business.name && owned.level >= business.level;
}

BusinessManager::BusinessManager(std::vector<Business> businesses) : _businesses(std::move(businesses)) {}

Business BusinessManager::operator[](const std::string& name) const
{
    const auto found = Find(name);
    return found == _businesses.end() ? Business::None : *found;
}

std::vector<Business> BusinessManager::GetAllBusiness() const
{
    return _businesses;
}

Business BusinessManager::Upgrade(Business business)
{
    if (const auto found = Find(business.name); found != _businesses.end()) {
        // Overwriting in place keeps the record's position in the list, and a lower level replaces
        // a higher one too.
        return std::exchange(*found, std::move(business));
    }
    _businesses.push_back(std::move(business));
    return Business::None;
}

void BusinessManager::Remove(const std::string& name)
{
    if (const auto found = Find(name); found != _businesses.end()) {
        _businesses.erase(found);
    }
}

std::vector<Business>::iterator BusinessManager::Find(const std::string& name)
{
    return std::ranges::find(_businesses, name, &Business::name);
}

std::vector<Business>::const_iterator BusinessManager::Find(const std::string& name) const
{
    return std::ranges::find(_businesses, name, &Business::name);
}

} // namespace Zel::Logic
