/*
 * Copies the attributes of a scene node onto the node made for it, through one Read overload per
 * stock class. ApplyOptions casts the node to the classes of its list in turn and runs the
 * overload of those that match, so an overload need not call that of a base class. Set leaves a
 * property alone when its attribute gives nothing. The order matters: the Node pass reads size and
 * position back from the node, so it has to see what the earlier passes have put there.
 */
#include "engine/scene_file/node_reader.h"

#include "engine/nodes/color_layer.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace Zel::Engine {

namespace {

// The attributes that govern one direction.
struct AxisNames {
    const char* length;
    const char* position;
    const char* lowEdge;
    const char* highEdge;
};

// The low edge is the left one across and the bottom one upwards, which lets one ReadAxis serve
// both directions. Swapping bottom and top would attach the margins to the wrong ends.
constexpr AxisNames kAcross{"width", "x", "left", "right"};
constexpr AxisNames kUp{"height", "y", "bottom", "top"};

// Hands the value of an attribute to a setter, if the attribute is there.
template <class Target, class Owner, class Parameter, class Value>
void Set(Target& target, void (Owner::*setter)(Parameter), const std::optional<Value>& value)
{
    // Owner is deduced apart from Target because the address of an inherited setter has the type
    // of the class that declares it.
    if (value) {
        (target.*setter)(*value);
    }
}

// Translates a word into an enumerator by exact comparison. An absent word equals no name, so
// absent and unknown words alike end in nullopt and the caller's default stays.
template <class Enum>
std::optional<Enum> Choose(const std::optional<std::string>& word,
                           std::initializer_list<std::pair<std::string_view, Enum>> choices)
{
    for (const auto& [name, value] : choices) {
        if (word == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<Gravity> ToGravity(const std::optional<std::string>& word)
{
    return Choose<Gravity>(word, {{"start", Gravity::Start}, {"center", Gravity::Center}, {"end", Gravity::End}});
}

// Two opposite edges fix a length as well as an explicit one does: left and right together count
// as a width, left alone does not. A share counts too, since presence is what is tested.
bool HasLength(const NodeOptions& options, const AxisNames& axis)
{
    return options.Has(axis.length) || (options.Has(axis.lowEdge) && options.Has(axis.highEdge));
}

// Points go straight into `points`; a share is returned, for the layout rule.
std::optional<float> ReadLength(const std::optional<Length>& length, float& points)
{
    // An amount of 120 points is written to `points` and gives nullopt; a share of 0.5 leaves
    // `points` as it was and returns 0.5.
    if (length && !length->isShare) {
        points = length->amount;
    }
    return length && length->isShare ? std::optional(length->amount) : std::nullopt;
}

AxisRule ReadAxis(const NodeOptions& options, const AxisNames& axis, float& length, float& position)
{
    // The initialisers follow the field order of AxisRule: share of the length, share of the
    // position, low margin, high margin. `length` and `position` change on the side, and just for
    // values in points.
    return {ReadLength(options.GetLength(axis.length), length), ReadLength(options.GetLength(axis.position), position),
            options.GetNumber(axis.lowEdge), options.GetNumber(axis.highEdge)};
}

void Read(Node& node, const NodeOptions& options)
{
    Set(node, &Node::SetName, options.GetText("name"));
    Set(node, &Node::SetCustomProperty, options.GetText("property"));
    Set(node, &Node::SetTag, options.GetInteger("tag"));
    Set(node, &Node::SetZOrder, options.GetInteger("z"));
    Set(node, &Node::SetVisible, options.GetFlag("visible"));
    Set(node, &Node::SetAnchor, options.GetPair("anchor"));
    Set(node, &Node::SetRotation, options.GetNumber("rotation"));
    Set(node, &Node::SetOpacity, options.GetNumber("opacity"));
    Set(node, &Node::SetTint, options.GetColor("color"));
    Set(node, &Node::SetGrey, options.GetFlag("grey"));
    node.SetScale(options.GetPair("scale").value_or(node.GetScale()));

    // Both start from the node's present values, so an axis that the file leaves out keeps them: a
    // width of 200 on a node of 64 by 32 ends as 200 by 32.
    Size size = node.GetSize();
    Vec2 position = node.GetPosition();
    node.SetLayoutRule(
        {ReadAxis(options, kAcross, size.width, position.x), ReadAxis(options, kUp, size.height, position.y)});
    node.SetSize(size);
    node.SetPosition(position);
}

void Read(Sprite& sprite, const NodeOptions& options)
{
    Set(sprite, &Sprite::SetFrame, options.GetText("image"));
}

void Read(ColorLayer& layer, const NodeOptions& options)
{
    Set(layer, &ColorLayer::SetColor, options.GetColor("fill"));
}

void Read(Widget& widget, const NodeOptions& options)
{
    // Naming a click turns touch on by itself. The "touch" attribute has to be read afterwards to
    // have the last word: with a click name and touch off, the widget ends with touch off.
    if (const auto click = options.GetText("click")) {
        widget.SetClickName(*click);
        widget.SetTouchEnabled(true);
    }
    Set(widget, &Widget::SetTouchEnabled, options.GetFlag("touch"));
    Set(widget, &Widget::SetEnabled, options.GetFlag("enabled"));
    // Margin and gravity are set as a pair, so the half that the file omits is filled from the
    // present one.
    const auto [margin, gravity] = widget.GetLinearParameter();
    widget.SetLinearParameter(
        {options.GetMargin("margin").value_or(margin), ToGravity(options.GetText("gravity")).value_or(gravity)});
}

void Read(Layout& layout, const NodeOptions& options)
{
    using enum LayoutType;
    Set(layout, &Layout::SetFill, options.GetColor("fill"));
    Set(layout, &Layout::SetBackground, options.GetText("image"));
    Set(layout, &Layout::SetClipping, options.GetFlag("clip"));
    Set(layout, &Layout::SetLayoutType,
        Choose<LayoutType>(options.GetText("layout"), {{"row", Horizontal}, {"column", Vertical}}));
}

// "center" occurs in both directions, so each has its own attribute, and the type of the enum
// selects the SetAlignment overload.
void ReadAlignment(Label& label, const NodeOptions& options)
{
    using Across = HorizontalAlignment;
    using Up = VerticalAlignment;
    if (const auto across = Choose<Across>(
            options.GetText("align"), {{"left", Across::Left}, {"center", Across::Center}, {"right", Across::Right}})) {
        label.SetAlignment(*across);
    }
    if (const auto up =
            Choose<Up>(options.GetText("valign"), {{"top", Up::Top}, {"center", Up::Center}, {"bottom", Up::Bottom}})) {
        label.SetAlignment(*up);
    }
}

// Label is absent from the list in ApplyOptions; Text and Button pass their inner label here
// together with their own attributes.
void Read(Label& label, const NodeOptions& options)
{
    using enum Overflow;
    Set(label, &Label::SetFont, options.GetText("font"));
    Set(label, &Label::SetFontSize, options.GetNumber("font-size"));
    Set(label, &Label::SetLineSpacing, options.GetNumber("line-spacing"));
    Set(label, &Label::SetColor, options.GetColor("text-color"));
    const auto [color, width] = label.GetOutline();
    label.SetOutline({options.GetColor("outline-color").value_or(color), options.GetNumber("outline").value_or(width)});
    ReadAlignment(label, options);
    Set(label, &Label::SetText, options.GetText("text"));
    Set(label, &Label::SetOverflow,
        Choose<Overflow>(options.GetText("overflow"),
                         {{"resize", Resize}, {"wrap", Wrap}, {"shrink", Shrink}, {"grow", GrowHeight}}));
}

void Read(Text& text, const NodeOptions& options)
{
    Read(*text.GetLabel(), options);
    // Without a stated overflow the given lengths choose: width and height give Shrink, width
    // alone gives GrowHeight, and with no width the label keeps its own mode.
    if (!options.Has("overflow") && HasLength(options, kAcross)) {
        text.GetLabel()->SetOverflow(HasLength(options, kUp) ? Overflow::Shrink : Overflow::GrowHeight);
    }
}

void Read(Button& button, const NodeOptions& options)
{
    Set(button, &Button::SetImage, options.GetText("image"));
    Set(button, &Button::SetPressedImage, options.GetText("pressed-image"));
    Set(button, &Button::SetDisabledImage, options.GetText("disabled-image"));
    Set(button, &Button::SetSink, options.GetNumber("sink"));
    Read(*button.GetTitleLabel(), options);
    if (const auto margin = options.GetMargin("text-margin")) {
        button.GetTitleLabel()->SetLayoutRule({{.lowMargin = margin->left, .highMargin = margin->right},
                                               {.lowMargin = margin->bottom, .highMargin = margin->top}});
    }
}

void Read(CheckBox& box, const NodeOptions& options)
{
    Set(box, &CheckBox::SetSelectedImage, options.GetText("selected-image"));
    Set(box, &CheckBox::SetSelectedTextTint, options.GetColor("selected-tint"));
    Set(box, &CheckBox::SetSelected, options.GetFlag("selected"));
}

void Read(ImageView& view, const NodeOptions& options)
{
    using enum Fit;
    Set(view, &ImageView::SetImage, options.GetText("image"));
    // A view with a length in either direction falls back to Inside, one with neither to Resize.
    // An unknown word for "fit" falls back the same way.
    const Fit natural = HasLength(options, kAcross) || HasLength(options, kUp) ? Inside : Resize;
    view.SetFit(Choose<Fit>(options.GetText("fit"),
                            {{"resize", Resize}, {"stretch", Stretch}, {"slice", Slice}, {"inside", Inside}})
                    .value_or(natural));
}

void Read(LoadingBar& bar, const NodeOptions& options)
{
    Set(bar, &LoadingBar::SetImage, options.GetText("image"));
    Set(bar, &LoadingBar::SetPercent, options.GetNumber("percent"));
}

void Read(Slider& slider, const NodeOptions& options)
{
    Set(slider, &Slider::SetTrackImage, options.GetText("track-image"));
    Set(slider, &Slider::SetFillImage, options.GetText("fill-image"));
    Set(slider, &Slider::SetKnobImage, options.GetText("knob-image"));
    Set(slider, &Slider::SetPercent, options.GetInteger("percent"));
}

void Read(ScrollView& view, const NodeOptions& options)
{
    if (options.GetText("direction") == "horizontal") {
        view.SetDirection(ScrollDirection::Horizontal);
    }
    Set(view, &ScrollView::SetBounceEnabled, options.GetFlag("bounce"));
    Set(view, &ScrollView::SetScrollBarEnabled, options.GetFlag("scroll-bar"));
    if (const auto size = options.GetPair("inner-size")) {
        view.SetInnerSize({size->x, size->y});
    }
}

void Read(ListView& list, const NodeOptions& options)
{
    Set(list, &ListView::SetItemMargin, options.GetNumber("spacing"));
    Set(list, &ListView::SetGravity, ToGravity(options.GetText("item-gravity")));
}

// The fold runs left to right in the order of Classes. For a class that the node is not, the cast
// gives null and the step is skipped; otherwise the static type of the pointer picks the Read
// overload. A listed class without an overload of its own would run that of its base once more.
template <class... Classes>
void ReadAs(Node& node, const NodeOptions& options)
{
    const auto readIfSo = [&options](auto* typed) {
        if (typed) {
            Read(*typed, options);
        }
    };
    (readIfSo(dynamic_cast<Classes*>(&node)), ...);
}

} // namespace

void NodeReader::ApplyOptions(Node& node, const NodeOptions& options)
{
    // Node comes last: a size in the file outranks the one that a picture or a text brings along.
    ReadAs<Sprite, ColorLayer, Widget, Layout, Text, Button, CheckBox, ImageView, LoadingBar, Slider, ScrollView,
           ListView, Node>(node, options);
}

} // namespace Zel::Engine
