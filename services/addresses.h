#pragma once

#include <string>

namespace Zel::UI {

// Where the outside world is. Each address is a CMake cache variable, BRINDLEFOX_PROMO_SERVER and so on, and the
// environment variable of the same name overrides it.
class Addresses {
public:
    Addresses() = delete;

    // Scheme and host; empty when there is no promo server.
    static std::string GetPromoServer();
    // This host and the policy's may have a scheme; without one it is "https".
    static std::string GetStoreHost();
    static std::string GetPackageId();
    static std::string GetSupportAddress();
    static std::string GetPolicyHost();
    // Empty when no analytics are kept.
    static std::string GetAnalyticsFile();
};

} // namespace Zel::UI
