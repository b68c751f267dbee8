#include "screens/save_notice/save_notice.h"

#include "engine/core/actions.h"
#include "scene/containers/node_context.h"

#include <cmath>

namespace Zel::UI {

namespace {

constexpr float kSlideSeconds = 0.25f;

float GetTopMargin(const Engine::Node& node)
{
    return node.GetLayoutRule().y.highMargin.value_or(0);
}

void SetTopMargin(Engine::Node& node, float margin)
{
    Engine::LayoutRule rule = node.GetLayoutRule();
    rule.y.highMargin = margin;
    node.SetLayoutRule(rule);
}

} // namespace

SaveNotice::SaveNotice(Engine::Node* strip, Engine::Node* content) : _strip(strip), _content(content)
{
    if (_strip && _content) {
        _stripTop = GetTopMargin(*_strip);
        _contentTop = GetTopMargin(*_content);
        Place(0);
    }
}

SaveNotice::~SaveNotice()
{
    // The slide calls back here.
    if (_strip) {
        _strip->StopAllActions();
    }
}

void SaveNotice::OnSave(bool isWritten)
{
    if (!_strip || !_content || _isShown == !isWritten) {
        return;
    }
    _isShown = !isWritten;
    const float target = _isShown ? 1 : 0;
    _strip->StopAllActions();
    _strip->RunAction(Engine::Actions::Tween(kSlideSeconds * std::abs(target - _share), _share, target,
                                             [this](float share) { Place(share); }));
}

void SaveNotice::Place(float share)
{
    _share = share;
    const float height = _strip->GetSize().height;
    _strip->SetVisible(share > 0);
    SetTopMargin(*_strip, _stripTop - height * (1 - share));
    SetTopMargin(*_content, _contentTop + height * share);
}

} // namespace Zel::UI

namespace Zel::Composition {

void SaveNoticeComposer::Compose(ContainerBuilder& builder)
{
    builder
        .registerInstanceFactory([](Container& context) {
            Engine::Node* strip = ResolveNode(context, "SaveNotice");
            Engine::Node* content = strip ? strip->GetParent()->GetChildByName("Content") : nullptr;
            return std::make_shared<UI::SaveNotice>(strip, content);
        })
        .as<UI::ISaveHandler>()
        .singleInstance();
}

} // namespace Zel::Composition
