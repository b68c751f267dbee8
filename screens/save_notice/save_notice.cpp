/*
 * Lays out two notice strips and the page area as one vertical stack, from the share of each strip
 * that is out. A save event reaches Slide, which starts a tween of one share; each step of the
 * tween calls Place, which lays out the whole stack again, so both strips can move at once. The
 * margins read in the constructor are the rest position that the layout starts from. The composer
 * finds the nodes by name and registers the notice as the save handler.
 */
#include "screens/save_notice/save_notice.h"

#include "engine/core/actions.h"
#include "scene/containers/node_context.h"
#include "scene/node_lookup.h"

#include <algorithm>
#include <cmath>

namespace Zel::UI {

namespace {

// The time of a full slide. One that starts part way takes only its part of this.
constexpr float kSlideSeconds = 0.25f;
// The ink line along the foot of a strip.
constexpr float kFootHeight = 4;

float GetTopMargin(const Engine::Node& node)
{
    return node.GetLayoutRule().y.highMargin.value_or(0);
}

void SetTopMargin(Engine::Node& node, float margin)
{
    // The whole rule is copied and set again, so that the rest of it stays as it was.
    Engine::LayoutRule rule = node.GetLayoutRule();
    rule.y.highMargin = margin;
    node.SetLayoutRule(rule);
}

std::string TellKeptSave(const KeptSave& kept)
{
    const std::string goesOn = kept.isGameRead ? "игра идет с того, что прочиталось" : "игра началась заново";
    return "Сохранение не удалось прочитать целиком, и " + goesOn + ". Прежний файл не тронут: " + kept.path;
}

} // namespace

SaveNotice::SaveNotice(const Nodes& nodes) : _failed{nodes.failedStrip}, _kept{nodes.keptStrip}, _content(nodes.content)
{
    if (!_content) {
        return;
    }
    // The margins must be read before the first Place, which overwrites them.
    _contentTop = GetTopMargin(*_content);
    for (const Strip* strip : {&_failed, &_kept}) {
        if (strip->node) {
            _stripTop = GetTopMargin(*strip->node);
        }
    }
    if (_kept.node) {
        _close = Kovo::GetChildByNameRecursive<Engine::Button>(_kept.node, "CloseButton");
        if (_close) {
            _close->SetClickCallback([this] { Slide(_kept, false); });
        }
        _keptText = Kovo::GetChildByNameRecursive<Engine::Text>(_kept.node, "Text");
        // The strip's own height is the least it may have. FitKeptStrip resizes the node, so it
        // has to be read before that.
        _keptHeight = _kept.node->GetSize().height;
        _keptTextTop = _keptText ? GetTopMargin(*_keptText) : 0;
    }
    // With both shares at 0 this hides the strips and leaves the content at its own margin.
    Place();
}

SaveNotice::~SaveNotice()
{
    // The slides and the close button call back here, and the scene may outlive this notice.
    if (_close) {
        _close->SetClickCallback({});
    }
    for (const Strip* strip : {&_failed, &_kept}) {
        if (strip->node) {
            strip->node->StopAllActions();
        }
    }
}

void SaveNotice::OnSave(bool isWritten)
{
    // A run of saves with the same outcome starts nothing, as Slide ignores a state that the strip
    // already has.
    Slide(_failed, !isWritten);
}

void SaveNotice::OnSetAside(const KeptSave& kept)
{
    // The text goes in before the slide, whose layout measures it to fit the strip.
    if (_keptText) {
        _keptText->SetText(TellKeptSave(kept));
    }
    Slide(_kept, true);
}

void SaveNotice::Slide(Strip& strip, bool isShown)
{
    if (!strip.node || !_content || strip.isShown == isShown) {
        return;
    }
    strip.isShown = isShown;
    const float target = isShown ? 1 : 0;
    // An earlier slide of this strip must stop first, or two tweens would write the same share.
    strip.node->StopAllActions();
    // A slide that turns back part way keeps its speed: from a share of 0.4 to 0 it takes 0.25 *
    // 0.4 = 0.1 seconds.
    strip.node->RunAction(Engine::Actions::Tween(kSlideSeconds * std::abs(target - strip.share), strip.share, target,
                                                 [this, &strip](float share) {
                                                     strip.share = share;
                                                     Place();
                                                 }));
}

// Each strip comes out from under the one above it, and the pages start below the last.
void SaveNotice::Place()
{
    // This comes first, because the stack below is built from the strip heights.
    FitKeptStrip();
    float bottom = _stripTop;
    for (const Strip* strip : {&_failed, &_kept}) {
        if (strip->node) {
            const float height = strip->node->GetSize().height;
            strip->node->SetVisible(strip->share > 0);
            // With a top of 100 and heights of 60 and 80, a failed strip all out and a kept strip
            // half out get margins of 100 and 160 - 40 = 120. The bottom is then 200, and the
            // content moves down by 100.
            SetTopMargin(*strip->node, bottom - height * (1 - strip->share));
            bottom += height * strip->share;
        }
    }
    SetTopMargin(*_content, _contentTop + bottom - _stripTop);
}

// A long folder name may take the text over more lines than the strip has room for, and then the strip grows. The text
// stands in the middle of it.
void SaveNotice::FitKeptStrip()
{
    if (!_kept.node || !_keptText) {
        return;
    }
    const float textHeight = _keptText->GetSize().height;
    // A text 60 high with a top margin of 10 needs 60 + 20 + 4 = 84.
    const float height = std::max(_keptHeight, textHeight + 2 * _keptTextTop + kFootHeight);
    _kept.node->SetSize({_kept.node->GetSize().width, height});
    SetTopMargin(*_keptText, (height - kFootHeight - textHeight) / 2);
}

} // namespace Zel::UI

namespace Zel::Composition {

void SaveNoticeComposer::Compose(ContainerBuilder& builder)
{
    builder
        .registerInstanceFactory([](Container& context) {
            Engine::Node* failedStrip = ResolveNode(context, "SaveNotice");
            // The other two nodes are looked up beside the failed strip, so without it all three
            // are null and the notice does nothing.
            Engine::Node* parent = failedStrip ? failedStrip->GetParent() : nullptr;
            return std::make_shared<UI::SaveNotice>(UI::SaveNotice::Nodes{
                .failedStrip = failedStrip,
                .keptStrip = parent ? parent->GetChildByName("KeptSaveNotice") : nullptr,
                .content = parent ? parent->GetChildByName("Content") : nullptr,
            });
        })
        .as<UI::ISaveHandler>()
        .singleInstance();
}

} // namespace Zel::Composition
