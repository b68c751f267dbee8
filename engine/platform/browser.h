#pragma once

#include "engine/platform/stand_in.h"

#include <string>
#include <vector>

#include <sys/types.h>

namespace Zel::Engine {

// Opens links. This class itself opens none: a `StandIn<Browser>` puts the desktop's, or a test's, in its place.
class Browser {
public:
    static Browser& Get();

    virtual ~Browser() = default;

    // False when the link was not passed on.
    virtual bool OpenUrl(const std::string& /*url*/) { return false; }
};

// Hands web and mail links to the desktop's opener, with no shell in between, and does not wait for it.
class DesktopBrowser final : public Browser {
public:
    ~DesktopBrowser() override;

    bool OpenUrl(const std::string& url) override;

private:
    // Collects the openers that have ended, so that none lingers as a zombie; the rest are left to run.
    void CollectEndedOpeners();

    std::vector<pid_t> _openers;
};

} // namespace Zel::Engine
