#pragma once

#include "engine/platform/http_request.h"
#include "scene/loading/loadable.h"
#include "support/container.h"

#include <list>

namespace Zel::UI {

// Asks the promo server whether a new season is to be announced, and keeps the answer.
class PromoInfo {
public:
    using Callback = std::function<void(bool isShown)>;

    bool IsLoaded() const { return _isLoaded; }
    bool IsShown() const { return _isShown; }

    // Calls back at once when the answer is known or there is no server to ask; otherwise sends a request, which ends
    // unanswered with this object. The callback may be empty.
    void Load(Callback callback);

private:
    void OnResponce(bool succeeded, const std::string& body, const Callback& callback);

    bool _isShown = false;
    bool _isLoaded = false;
    std::list<Engine::HttpRequest> _requests;
};

// Reveals its "Image" when the promo is on: by "Show" when the answer arrives, by "Set" when it was known before.
class PromoLayer final : public Engine::Node, public Kovo::Loadable {
public:
    explicit PromoLayer(std::shared_ptr<PromoInfo> info) : _info(std::move(info)) {}

    void OnLoad() override;
    void Activate(bool isAnimated);

private:
    void OnResult(bool isShown);

    std::shared_ptr<PromoInfo> _info;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the promo check of the application, and starts it.
struct PromoComposer {
    static void Compose(ContainerBuilder& builder);
    static void Finish(Container& container);
};

} // namespace Zel::Composition
