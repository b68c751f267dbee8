/*
 * Turns the text of a room's table into decorators. Each line picks an entry class by its first
 * cell, and that entry checks and keeps its own cells; a line that fails at either step becomes
 * null. The remaining entries are sorted and cut into groups by type, node name and group key, and
 * the first entry of a group builds one decorator for the whole group. Row order matters: where
 * several rows of a group fit a level, the earlier one wins.
 */
#include "screens/home/decorator_reader.h"

#include "data/tables/numbers.h"
#include "data/tables/pattern.h"

#include <algorithm>
#include <tuple>

namespace Zel::Reader {

namespace {

enum Column : std::size_t { kType, kNode, kLevels, kSubject, kDetail };

// Callers pass kSubject or kDetail, so the size check also covers the read of the subject cell.
// With kDetail a row needs five cells, but only the subject must hold text: an empty detail
// passes.
bool HasSubject(const Cells& cells, Column lastNeeded)
{
    return cells.size() > lastNeeded && !cells[kSubject].empty();
}

// A "node" row. Of several for one node only the first counts.
class NodeVisibilityDecoratorEntry final : public NodeDecoratorEntry {
public:
    std::unique_ptr<UI::INodeDecorator> MakeNodeDecorator(const Entries&) const override
    {
        return std::make_unique<UI::NodeVisibilityDecorator>(nodeName, condition);
    }
};

// A row about a figure. Each row of its group becomes a member of one decorator.
class SkeletonAnimationDecoratorEntry : public NodeDecoratorEntry {
public:
    std::unique_ptr<UI::INodeDecorator> MakeNodeDecorator(const Entries& group) const final
    {
        return std::make_unique<UI::SkeletonAnimationGroupDecorator>(nodeName, MakeSkeletonAnimationDecorators(group));
    }

protected:
    virtual std::unique_ptr<UI::ISkeletonAnimationDecorator> MakeSkeletonAnimationDecorator() const = 0;

    // Keeps the rows in table order, since the group decorator stops at the first member whose
    // levels fit. With a row for 1-3 and then one for 2 and up, level 2 gets the first and level 4
    // the second.
    virtual UI::SkeletonAnimationDecorators MakeSkeletonAnimationDecorators(const Entries& group) const
    {
        UI::SkeletonAnimationDecorators members;
        for (const auto& entry : group) {
            // The entries of a group are of one type.
            const auto& row = static_cast<const SkeletonAnimationDecoratorEntry&>(*entry);
            members.push_back(row.MakeSkeletonAnimationDecorator());
        }
        return members;
    }
};

// An "anim" row: the animation to loop, then a list of additional ones.
class SkeletonAnimationAnimationDecoratorEntry final : public SkeletonAnimationDecoratorEntry {
public:
    bool Read(const Cells& cells) override
    {
        if (!NodeDecoratorEntry::Read(cells) || !HasSubject(cells, kDetail)) {
            return false;
        }
        _animation = cells[kSubject];
        return Utils::SplitAndTrim(cells[kDetail], kListSeparator, _additional);
    }

private:
    std::unique_ptr<UI::ISkeletonAnimationDecorator> MakeSkeletonAnimationDecorator() const override
    {
        return std::make_unique<UI::SkeletonAnimationAnimationDecorator>(condition, _animation, _additional,
                                                                         std::make_shared<Logic::StandartRandomizer>());
    }

    std::vector<std::string> _additional;
    std::string _animation;
};

// A "skin" row.
class SkeletonAnimationSkinDecoratorEntry final : public SkeletonAnimationDecoratorEntry {
public:
    bool Read(const Cells& cells) override
    {
        if (!NodeDecoratorEntry::Read(cells) || !HasSubject(cells, kSubject)) {
            return false;
        }
        _skin = cells[kSubject];
        return true;
    }

private:
    std::unique_ptr<UI::ISkeletonAnimationDecorator> MakeSkeletonAnimationDecorator() const override
    {
        return std::make_unique<UI::SkeletonAnimationSkinDecorator>(condition, _skin);
    }

    std::string _skin;
};

// A "slot" row: the slot, then its attachment. At a level that no row of the slot covers, the slot is empty.
class SkeletonAnimationAttachmentDecoratorEntry final : public SkeletonAnimationDecoratorEntry {
public:
    // Separate slots of one figure must not compete: a hat row and a bag row land in different
    // groups and can both apply, while two hat rows share a group and the first that fits is used.
    std::string GetGroupKey() const override { return _slot; }

    bool Read(const Cells& cells) override
    {
        if (!NodeDecoratorEntry::Read(cells) || !HasSubject(cells, kDetail)) {
            return false;
        }
        _slot = cells[kSubject];
        _attachment = cells[kDetail];
        return true;
    }

private:
    std::unique_ptr<UI::ISkeletonAnimationDecorator> MakeSkeletonAnimationDecorator() const override
    {
        return std::make_unique<UI::SkeletonAnimationAttachmentDecorator>(condition, _slot, _attachment);
    }

    UI::SkeletonAnimationDecorators MakeSkeletonAnimationDecorators(const Entries& group) const override
    {
        auto members = SkeletonAnimationDecoratorEntry::MakeSkeletonAnimationDecorators(group);
        // Goes last, so that it counts only when no row fits. Its default condition starts at 0
        // and has no upper limit: with a single row for 2-4, level 5 falls through to this member,
        // whose empty name clears the slot.
        members.push_back(
            std::make_unique<UI::SkeletonAnimationAttachmentDecorator>(UI::NodeDecoratorCondition{}, _slot, ""));
        return members;
    }

    std::string _slot;
    std::string _attachment;
};

template <class Entry>
std::unique_ptr<NodeDecoratorEntry> MakeEntry(NodeDecoratorType type)
{
    auto entry = std::make_unique<Entry>();
    // Grouping goes by this field, and the cast within a group relies on it matching the entry's
    // class, so both are settled here together.
    entry->type = type;
    return entry;
}

bool ToNormalNodeDecoratorCondition(const std::string& text, UI::NodeDecoratorCondition& condition)
{
    static const Pattern kRange(R"(\s*(\d+)(\-(\d+))?\s*)");
    const auto match = kRange.Search(text);
    if (!match) {
        return false;
    }
    // Replaces the whole condition, so that max returns to the largest int unless the text names a
    // last level. "2-4" gives 2 and 4, while "3" leaves the third capture empty and the range
    // open.
    condition = {.min = ParseInteger((*match)[1])};
    if (const std::string& last = (*match)[3]; !last.empty()) {
        condition.max = ParseInteger(last);
    }
    return true;
}

// Ordering and equality both use this tuple, so sorting puts the rows of a group side by side. The
// type comes first, which makes the enum's order the order of the finished decorators.
auto GetGroup(const NodeDecoratorEntry& entry)
{
    return std::tuple(entry.type, entry.nodeName, entry.GetGroupKey());
}

} // namespace

NodeDecoratorType ToNodeDecoratorType(const std::string& text)
{
    using enum NodeDecoratorType;
    // The match is exact: "Node" with a capital is Unknown, and its row is dropped.
    constexpr std::pair<const char*, NodeDecoratorType> kNames[] = {
        {"node", Node}, {"anim", Animation}, {"skin", Skin}, {"slot", Slot}};
    for (const auto& [name, type] : kNames) {
        if (text == name) {
            return type;
        }
    }
    return Unknown;
}

bool ToNodeDecoratorCondition(const std::string& text, UI::NodeDecoratorCondition& condition)
{
    if (text.empty()) {
        condition = {};
        return true;
    }
    return ToNormalNodeDecoratorCondition(text, condition);
}

std::unique_ptr<NodeDecoratorEntry> NodeDecoratorEntry::Create(NodeDecoratorType type)
{
    switch (type) {
    case NodeDecoratorType::Node: return MakeEntry<NodeVisibilityDecoratorEntry>(type);
    case NodeDecoratorType::Animation: return MakeEntry<SkeletonAnimationAnimationDecoratorEntry>(type);
    case NodeDecoratorType::Skin: return MakeEntry<SkeletonAnimationSkinDecoratorEntry>(type);
    case NodeDecoratorType::Slot: return MakeEntry<SkeletonAnimationAttachmentDecoratorEntry>(type);
    case NodeDecoratorType::Unknown: break;
    }
    return nullptr;
}

bool NodeDecoratorEntry::Read(const Cells& cells)
{
    if (cells.size() <= kLevels || cells[kNode].empty()) {
        return false;
    }
    nodeName = cells[kNode];
    return ToNodeDecoratorCondition(cells[kLevels], condition);
}

bool operator<(const NodeDecoratorEntry& left, const NodeDecoratorEntry& right)
{
    return GetGroup(left) < GetGroup(right);
}

bool IsSameGroup(const NodeDecoratorEntry& left, const NodeDecoratorEntry& right)
{
    return GetGroup(left) == GetGroup(right);
}

UI::NodeDecorators AnimationDecoratorReader::Read(std::istream& stream)
{
    NodeDecoratorEntry::Entries entries;
    for (const std::string& line : Utils::SplitLines(stream)) {
        entries.push_back(ReadLine(line));
    }
    UI::NodeDecorators decorators;
    for (const auto& group : Group(std::move(entries))) {
        decorators.push_back(group.front()->MakeNodeDecorator(group));
    }
    return decorators;
}

std::unique_ptr<NodeDecoratorEntry> AnimationDecoratorReader::ReadLine(const std::string& line)
{
    const Cells cells = Utils::Split(line, kCellSeparator);
    auto entry = NodeDecoratorEntry::Create(ToNodeDecoratorType(cells[kType]));
    // A failed Read may leave the entry half filled, so it is discarded here and not passed on.
    return entry && entry->Read(cells) ? std::move(entry) : nullptr;
}

std::vector<NodeDecoratorEntry::Entries> AnimationDecoratorReader::Group(NodeDecoratorEntry::Entries entries)
{
    // Must come before the sort, whose comparison dereferences both entries.
    std::erase(entries, nullptr);
    // Has to be stable: a plain sort could swap rows with equal keys and so change which of them
    // wins.
    std::ranges::stable_sort(entries, [](const auto& left, const auto& right) { return *left < *right; });

    std::vector<NodeDecoratorEntry::Entries> groups;
    for (auto& entry : entries) {
        // A new group receives its entry at once, so front() always has one to compare with.
        if (groups.empty() || !IsSameGroup(*groups.back().front(), *entry)) {
            groups.emplace_back();
        }
        groups.back().push_back(std::move(entry));
    }
    return groups;
}

} // namespace Zel::Reader
