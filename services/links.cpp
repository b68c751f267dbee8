/*
 * Builds the store, support and policy addresses from Addresses and hands them to the engine's
 * browser.
 */
#include "services/links.h"

#include "engine/platform/browser.h"
#include "services/addresses.h"

namespace Zel::UI::Links {

namespace {

void OpenPage(const std::string& host, const std::string& path)
{
    // A host that names its own scheme keeps it, and a bare one gets https. The path must bring
    // its leading slash.
    const bool hasScheme = host.find("://") != std::string::npos;
    Engine::Browser::Get().OpenUrl((hasScheme ? "" : "https://") + host + path);
}

} // namespace

void OpenStorePage()
{
    OpenPage(Addresses::GetStoreHost(), "/store/apps/details?id=" + Addresses::GetPackageId());
}

void OpenSupportMail()
{
    Engine::Browser::Get().OpenUrl("mailto:" + Addresses::GetSupportAddress());
}

void OpenPrivacyPolicy()
{
    OpenPage(Addresses::GetPolicyHost(), "/privacy_policy");
}

} // namespace Zel::UI::Links
