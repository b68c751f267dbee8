/*
 * Asks a server whether a promo is on and reveals the promo layer if so. Finish sends a request
 * without a callback; a layer that loads afterwards uses the stored answer, or calls Load itself
 * and hears through OnResult. The shared PromoInfo keeps the answer, so one success serves all
 * later layers.
 */
#include "services/promo/promo.h"

#include "engine/widgets/widget.h"
#include "scene/layout/cover.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"
#include "services/addresses.h"

namespace Zel::UI {

namespace {

constexpr auto kPath = "/ads/Brindlefox.php";
constexpr std::string_view kMarker = "BrindlefoxShowNewSeasonPromo";

} // namespace

void PromoInfo::Load(Callback callback)
{
    const std::string server = Addresses::GetPromoServer();
    if (_isLoaded || server.empty()) {
        Engine::Notify(callback, _isShown);
        return;
    }
    // Finished requests are cleared here and not in OnResponce, which is itself called by a
    // request of this list.
    _requests.remove_if(std::mem_fn(&Engine::HttpRequest::IsFinished));
    _requests.emplace_back(server + kPath, [this, callback = std::move(callback)](bool succeeded, const auto& body) {
        OnResponce(succeeded, body, callback);
    });
}

void PromoInfo::OnResponce(bool succeeded, const std::string& body, const Callback& callback)
{
    if (succeeded) {
        // Only a success settles the matter. After a failure IsLoaded stays as it was, so a later
        // Load can ask again.
        _isLoaded = true;
        _isShown = body == kMarker;
    }
    Engine::Notify(callback, _isShown);
}

void PromoLayer::OnLoad()
{
    Kovo::ScaleToCover(Kovo::GetChildByNameRecursive(this, "Image"), GetSize());
    if (!_info->IsLoaded()) {
        // The info owns the request, and this layer owns the info: holding the layer would be a cycle.
        _info->Load([layer = Engine::WeakRef(this)](bool isShown) {
            if (layer) {
                layer->OnResult(isShown);
            }
        });
    } else if (_info->IsShown()) {
        Activate(false);
    }
}

void PromoLayer::Activate(bool isAnimated)
{
    Kovo::PlayAnimation(this, isAnimated ? "Show" : "Set");
}

void PromoLayer::OnResult(bool isShown)
{
    // The layer may still be alive but already taken out of its parent when the answer comes.
    if (isShown && GetParent()) {
        Activate(true);
    }
}

} // namespace Zel::UI

namespace Zel::Composition {

void PromoComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::PromoInfo>().singleInstance();
}

void PromoComposer::Finish(Container& container)
{
    container.resolve<UI::PromoInfo>()->Load(nullptr);
}

} // namespace Zel::Composition
