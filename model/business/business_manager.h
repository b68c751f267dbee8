#pragma once

#include "model/business/business.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// A view of what the hero owns.
class IBusinessManager {
public:
    virtual ~IBusinessManager() = default;

    // Business::None when the name is not owned.
    virtual Business operator[](const std::string& name) const = 0;
    virtual std::vector<Business> GetAllBusiness() const = 0;
    // Makes the record the owned one of its name and returns the one it replaced, or Business::None.
    virtual Business Upgrade(Business business) = 0;
    virtual void Remove(const std::string& name) = 0;

    bool HasEqualOrGreater(const Business& business) const;
};

// The owned businesses themselves, in the order of first acquisition.
class BusinessManager final : public IBusinessManager {
public:
    explicit BusinessManager(std::vector<Business> businesses);

    Business operator[](const std::string& name) const override;
    std::vector<Business> GetAllBusiness() const override;
    Business Upgrade(Business business) override;
    void Remove(const std::string& name) override;

private:
    std::vector<Business>::iterator Find(const std::string& name);
    std::vector<Business>::const_iterator Find(const std::string& name) const;

    std::vector<Business> _businesses;
};

// Forwards everything to another view, so that a decorator overrides only what it changes.
class BusinessManagerDecorator : public IBusinessManager {
public:
    Business operator[](const std::string& name) const override { return (*_inner)[name]; }
    std::vector<Business> GetAllBusiness() const override { return _inner->GetAllBusiness(); }
    Business Upgrade(Business business) override { return _inner->Upgrade(std::move(business)); }
    void Remove(const std::string& name) override { _inner->Remove(name); }

protected:
    explicit BusinessManagerDecorator(std::shared_ptr<IBusinessManager> inner) : _inner(std::move(inner)) {}

private:
    std::shared_ptr<IBusinessManager> _inner;
};

} // namespace Zel::Logic
