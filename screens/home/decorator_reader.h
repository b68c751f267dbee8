#pragma once

#include "data/tables/table.h"
#include "screens/home/node_decorators.h"

namespace Zel::Reader {

// The kinds of row in a room's table, in the order in which they are applied: a skin goes on before its attachments.
enum class NodeDecoratorType { Unknown, Node, Animation, Skin, Slot };

NodeDecoratorType ToNodeDecoratorType(const std::string& text);

// "2-4" is those levels, "3" is 3 and up, and an empty text is every level. False for a text without a number.
bool ToNodeDecoratorCondition(const std::string& text, UI::NodeDecoratorCondition& condition);

// One row of a room's table: "type;node;levels", then what the type needs.
class NodeDecoratorEntry {
public:
    using Entries = std::vector<std::unique_ptr<NodeDecoratorEntry>>;

    // Null for an unknown type.
    static std::unique_ptr<NodeDecoratorEntry> Create(NodeDecoratorType type);

    virtual ~NodeDecoratorEntry() = default;

    // What, beside the type and the node, keeps rows in separate groups.
    virtual std::string GetGroupKey() const { return {}; }
    // False for a row that breaks the rules.
    virtual bool Read(const Cells& cells);
    // One decorator for the group that this entry heads.
    virtual std::unique_ptr<UI::INodeDecorator> MakeNodeDecorator(const Entries& group) const = 0;

    UI::NodeDecoratorCondition condition;
    NodeDecoratorType type = NodeDecoratorType::Unknown;
    std::string nodeName;
};

// By type, node name and group key.
bool operator<(const NodeDecoratorEntry& left, const NodeDecoratorEntry& right);
bool IsSameGroup(const NodeDecoratorEntry& left, const NodeDecoratorEntry& right);

// Turns a room's table into the decorators of that room. Rows that break the rules are dropped in silence.
struct AnimationDecoratorReader {
    static UI::NodeDecorators Read(std::istream& stream);

    // Null for a dropped row.
    static std::unique_ptr<NodeDecoratorEntry> ReadLine(const std::string& line);
    // Passes over null entries. Within a group the rows keep their order.
    static std::vector<NodeDecoratorEntry::Entries> Group(NodeDecoratorEntry::Entries entries);
};

} // namespace Zel::Reader
