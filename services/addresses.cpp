/*
 * Looks up each address when it is asked for, first in the environment and then among the built-in
 * defaults, and stores nothing between calls.
 */
#include "services/addresses.h"

#include "default_addresses.h"

#include <cstdlib>

namespace Zel::UI {

namespace {

std::string GetVariable(const char* name, const char* builtIn)
{
    // Only an unset variable falls back to the default. One that is set but empty wins, so an
    // empty BRINDLEFOX_PROMO_SERVER means no promo server, whatever is built in.
    const char* value = std::getenv(name);
    return value ? value : builtIn;
}

} // namespace

std::string Addresses::GetPromoServer()
{
    return GetVariable("BRINDLEFOX_PROMO_SERVER", DefaultAddresses::kPromoServer);
}

std::string Addresses::GetStoreHost()
{
    return GetVariable("BRINDLEFOX_STORE_HOST", DefaultAddresses::kStoreHost);
}

std::string Addresses::GetPackageId()
{
    return GetVariable("BRINDLEFOX_PACKAGE_ID", DefaultAddresses::kPackageId);
}

std::string Addresses::GetSupportAddress()
{
    return GetVariable("BRINDLEFOX_SUPPORT_ADDRESS", DefaultAddresses::kSupportAddress);
}

std::string Addresses::GetPolicyHost()
{
    return GetVariable("BRINDLEFOX_POLICY_HOST", DefaultAddresses::kPolicyHost);
}

std::string Addresses::GetAnalyticsFile()
{
    return GetVariable("BRINDLEFOX_ANALYTICS_FILE", DefaultAddresses::kAnalyticsFile);
}

} // namespace Zel::UI
