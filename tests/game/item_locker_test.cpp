/*
 * Checks the two ways of locking items, by the hero's level and by what he owns. Tables are built
 * in memory with one-letter names, so that the locked items of a step can be compared as one short
 * string.
 */
#include "screens/lists/item_locker.h"

#include "model/parameters/player.h"

#include <gtest/gtest.h>
#include <sstream>

namespace Zel::UI {

namespace {

struct Row {
    std::string name;
    int level;
    std::vector<Logic::Business> requirements;
};

std::vector<Reader::ItemEntry> MakeTable(const std::vector<Row>& rows)
{
    std::vector<Reader::ItemEntry> table;
    for (const Row& row : rows) {
        table.push_back({.level = row.level, .name = row.name, .requirements = row.requirements});
    }
    return table;
}

// Of the items named by these letters, those that are locked.
std::string ListLocked(const IItemLocker& locker, std::string letters)
{
    std::erase_if(letters, [&](char letter) { return !locker.IsLocked({letter}); });
    return letters;
}

TEST(ItemLocker, AnItemShowsFromTheLevelOfTheRowBeforeIt)
{
    const auto hero = std::make_shared<Logic::Player>();
    const auto locker =
        MakeLevelsItemLocker(MakeTable({{"a", 1}, {"b", 2}, {"c", 5}, {"d", 5}, {"e", 0}, {"f", 1}, {"g", 1}}), hero);

    // An item opens at its own level or at that of the row before, whichever is lower. So c, at 5,
    // opens at 2 after b, while d waits for 5. The first row is open at once, as are e, with level
    // 0, and z, which has no row.
    const std::pair<int, const char*> cases[] = {{0, "bcdg"}, {1, "cd"}, {2, "d"}, {4, "d"}, {5, ""}};
    for (const auto& [level, locked] : cases) {
        hero->level = level;
        EXPECT_EQ(ListLocked(*locker, "abcdefgz"), locked) << level;
    }
}

TEST(ItemLocker, AGroupShowsOnceTheHeroOwnsWhatTheGroupBeforeItRequires)
{
    const auto rows = MakeTable(
        {{"a", 0, {{"shop", 0}}}, {"b", 0, {{"shop", 2}}}, {"c", 0, {{"friend", 0}}}, {"d", 0, {{"gadget", 0}}}});
    std::istringstream lines("a, b\nc,a\nx,,y\nd\n\ne");
    const auto owned = std::make_shared<Logic::BusinessManager>(std::vector<Logic::Business>{{"shop", 1}});
    const ItemLocker locker(owned, ReadItemUnlockGroups(lines, rows));

    // Shop level 1 falls short of the 2 that b requires, so the next group's c stays locked until
    // the upgrade. The friend that c requires then opens d, past the line with x, which has no row
    // and stays locked throughout.
    EXPECT_EQ(ListLocked(locker, "abcdex"), "cdx");
    owned->Upgrade({"shop", 2});
    EXPECT_EQ(ListLocked(locker, "abcdex"), "dx");
    owned->Upgrade({"friend", 0});
    EXPECT_EQ(ListLocked(locker, "abcdex"), "x");
}

} // namespace

} // namespace Zel::UI
