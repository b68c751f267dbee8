#include "engine/platform/browser.h"

#include <thread>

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

bool DesktopBrowser::OpenUrl(const std::string& url)
{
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

    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace Zel::Engine
