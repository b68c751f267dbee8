#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Zel::Engine {

namespace {

// Anything else might be taken for an option or a local file.
bool IsLink(const std::string& url)
{
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

} // namespace

Browser& Browser::Get()
{
    static Browser none;
    return StandIn<Browser>::GetOr(none);
}

DesktopBrowser::~DesktopBrowser()
{
    CollectEndedOpeners();
}

void DesktopBrowser::CollectEndedOpeners()
{
    std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

bool DesktopBrowser::OpenUrl(const std::string& url)
{
    CollectEndedOpeners();
    if (!IsLink(url)) {
        return false;
    }

    std::string opener = "xdg-open";
    std::string link = url;
    char* const arguments[] = {opener.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        return false;
    }

    // The opener may live as long as the browser it starts, so it is collected later rather than waited for.
    _openers.push_back(child);
    return true;
}

} // namespace Zel::Engine
