#include "services/links.h"

#include "engine/platform/browser.h"
#include "services/addresses.h"

namespace Zel::UI::Links {

void OpenStorePage()
{
    Engine::Browser::Get().OpenUrl("https://" + Addresses::GetStoreHost() +
                                   "/store/apps/details?id=" + Addresses::GetPackageId());
}

void OpenSupportMail()
{
    Engine::Browser::Get().OpenUrl("mailto:" + Addresses::GetSupportAddress());
}

void OpenPrivacyPolicy()
{
    Engine::Browser::Get().OpenUrl("https://" + Addresses::GetPolicyHost() + "/privacy_policy");
}

} // namespace Zel::UI::Links
