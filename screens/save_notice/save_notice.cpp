#include "screens/save_notice/save_notice.h"

#include "scene/containers/node_context.h"

namespace Zel::UI {

SaveNotice::SaveNotice(Engine::Node* strip, Engine::Node* content) : _strip(strip), _content(content)
{
    if (_strip && _content) {
        _strip->SetVisible(false);
        _contentTop = _content->GetLayoutRule().y.highMargin.value_or(0);
    }
}

void SaveNotice::OnSave(bool isWritten)
{
    if (!_strip || !_content || _strip->IsVisible() == !isWritten) {
        return;
    }
    _strip->SetVisible(!isWritten);
    Engine::LayoutRule rule = _content->GetLayoutRule();
    rule.y.highMargin = _contentTop + (isWritten ? 0 : _strip->GetSize().height);
    _content->SetLayoutRule(rule);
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
