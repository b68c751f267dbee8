/*
 * Checks that the game's tables agree with each other, with the resource files and with the room
 * that the screens have. Most tests look at rows already parsed into `settings` and the text
 * libraries. Where a failure should point to a line of the source table, they walk the raw file
 * with ForEachRow and look up the parsed row by its first cell. The Texts fixture adds a list of
 * the displayed strings with their limits, which the length and spelling tests share. The tests
 * rely on the resource root that the base fixture sets while it is built.
 */
#include "data/info/event_info.h"
#include "data/info/item_info.h"
#include "data/settings/game_settings.h"
#include "engine/platform/files.h"
#include "engine/text/label.h"
#include "support/container.h"
#include "support/text.h"
#include "tests/common/resource_folders.h"
#include "tests/common/table_rows.h"
#include "tests/common/temporary_directory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <map>
#include <re2/re2.h>
#include <set>

namespace Zel {

namespace {

using Engine::Files;
using Logic::ParameterType;
using Reader::Utils::Split;
using Testing::ForEachRow;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;
using Line = const std::string&;

// These limits are in letters as CountLetters counts them, not in bytes: a Russian letter takes
// two bytes in UTF-8.
constexpr size_t kLongestTitle = 26;
constexpr size_t kLongestVerb = 10;
constexpr size_t kLongestLine = 150;
constexpr size_t kLongestAnswer = 32;
// These are compared as plain prefixes of outcome names, so an outcome that begins with one of
// them counts as the pet's, whatever it is about.
constexpr const char* kPets[] = {"dog", "cat"};

// Counts the bytes that do not have the form 10xxxxxx, since UTF-8 uses that form only for the
// second and later bytes of a character. "дом" has six bytes, three of them of that form, and
// gives 3. A combining accent counts as a letter of its own.
size_t CountLetters(const std::string& utf8)
{
    return static_cast<size_t>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// The member pointer picks the key, because item texts keep theirs in `id` and the other rows in
// `name`. Order and duplicates are kept, and the callers depend on that to notice a repeated name.
template <typename Row>
Names GetNames(const std::vector<Row>& rows, std::string Row::*name = &Row::name)
{
    Names names;
    for (const auto& row : rows) {
        names.push_back(row.*name);
    }
    return names;
}

// The tables that ship with the game, through the game's own readers.
class Tables : public testing::Test {
protected:
    // The resource root is set before anything is composed, and it stays set for the tests that
    // call Files::FindResource and Files::ReadResource themselves.
    static std::shared_ptr<Container> ReadTables()
    {
        Files::SetResourceRoot(Testing::GetBakedResources());
        ContainerBuilder builder;
        Composition::ItemInfoComposer::Compose(builder);
        Composition::EventInfoComposer::Compose(builder);
        return builder.build();
    }

    // For an unknown name the search ends at end(), so the index equals the size and `at` throws.
    // That fails the test instead of reading past the list.
    const Reader::ItemEntry& GetItem(const std::string& name) const
    {
        return settings.items.at(std::ranges::find(settings.items, name, &Reader::ItemEntry::name) -
                                 settings.items.begin());
    }

    // The order of these members matters. Building the container sets the resource root, so it
    // must come before `settings`, and the references below are resolved from it. They outlive the
    // pointers that `resolve` returns, so they count on the container to hold the libraries.
    std::shared_ptr<Container> container = ReadTables();
    Composition::GameSettings settings;
    const UI::InfoLibrary<UI::ItemInfo>& itemInfo = *container->resolve<UI::InfoLibrary<UI::ItemInfo>>();
    const UI::InfoLibrary<UI::EventInfo>& outcomeInfo = *container->resolve<UI::InfoLibrary<UI::EventInfo>>();
    const UI::InfoLibrary<UI::SuperEventInfo>& questionInfo =
        *container->resolve<UI::InfoLibrary<UI::SuperEventInfo>>();
};

TEST_F(Tables, NoRowIsSkippedAndNoCellIgnored)
{
    const Reader::Reader reader = Reader::MakeSettingsReader();
    // `cells` is the exact number of cells between semicolons. The last four readers fill one row
    // that their lambda keeps from line to line, hence `mutable`; the first four start from a new
    // entry each time.
    const struct {
        std::string name;
        size_t cells;
        std::function<bool(Line)> read;
    } tables[] = {
        {"levels", 3, [](Line line) { return Reader::LevelEntry{}.Read(line); }},
        {"items", 8, [&](Line line) { return Reader::ItemEntry{}.Read(line, &reader); }},
        {"events", 5, [&](Line line) { return Reader::EventEntry{}.Read(line, &reader); }},
        {"business", 5, [&](Line line) { return Reader::BusinessEntry{}.Read(line, &reader); }},
        {"superevents", 5,
         [row = Logic::SuperEvent{}](Line line) mutable { return Reader::SuperEventReader::Read(line, row); }},
        {"itemsInfo", 7,
         [row = UI::ItemInfo{}](Line line) mutable { return Reader::ItemsInfoReader::Read(line, row); }},
        {"eventsInfo", 4,
         [row = UI::EventInfo{}](Line line) mutable { return Reader::EventsInfoReader::Read(line, row); }},
        {"supereventsInfo", 6,
         [row = UI::SuperEventInfo{}](Line line) mutable { return Reader::EventsInfoReader::Read(line, row); }},
    };
    for (const auto& table : tables) {
        ForEachRow(table.name + ".csv", [&](Line line) {
            EXPECT_TRUE(table.read(line));
            // Checked apart from the reading, because a reader that accepts a line does not
            // thereby show that it looked at every cell.
            EXPECT_EQ(Split(line, ';').size(), table.cells);
        });
    }
}

TEST_F(Tables, EveryRowHasItsOwnNameAndItsTexts)
{
    // Each pair holds the names from the rules first and the names from the texts second.
    const std::pair<Names, Names> tables[] = {
        {GetNames(settings.items), GetNames(itemInfo.GetEntries(), &UI::ItemInfo::id)},
        {GetNames(settings.events), GetNames(outcomeInfo.GetEntries())},
        {GetNames(settings.superEvents), GetNames(questionInfo.GetEntries())},
    };
    for (const auto& [rules, texts] : tables) {
        // A set drops repeats, so it is as large as the list only if no name occurs twice.
        EXPECT_EQ(std::set(rules.begin(), rules.end()).size(), rules.size());
        // The order may differ, but a rule without a text, a text without a rule and a second text
        // for one rule all fail.
        EXPECT_THAT(texts, UnorderedElementsAreArray(rules));
    }
    for (const auto& question : settings.superEvents) {
        EXPECT_EQ(questionInfo.Find(question.name).answers.size(), question.variants.size()) << question.name;
    }
}

TEST_F(Tables, ItemsRaiseEveryQuestionAndAnswersLeadToEveryOutcome)
{
    // Several items may raise the same question, so the names are gathered in a set. The question
    // table is compared as a list, so a question that stands there twice would still fail.
    std::set<std::string> raised;
    for (const auto& item : settings.items) {
        raised.insert(item.events.begin(), item.events.end());
        // Both sides must agree: an item with questions needs a chance other than 0, and an item
        // without any needs exactly 0.
        EXPECT_EQ(item.events.empty(), item.eventFireProbability == 0) << item.name;
    }
    EXPECT_THAT(GetNames(settings.superEvents), UnorderedElementsAreArray(raised));

    // A pet takes every outcome that begins with its name, so an answer's outcome that does would stand here twice.
    Names reached;
    // `reached` keeps duplicates, so an outcome that two answers lead to also fails the final
    // match, where each name of the table counts once.
    for (const auto& question : settings.superEvents) {
        for (const auto& outcomes : question.variants) {
            EXPECT_FALSE(outcomes.empty()) << question.name;
            reached.insert(reached.end(), outcomes.begin(), outcomes.end());
        }
    }
    for (const char* pet : kPets) {
        // The list has to grow for each pet, or the pet would have no outcome to take.
        const size_t before = reached.size();
        std::ranges::copy_if(GetNames(settings.events), std::back_inserter(reached),
                             [pet](const std::string& name) { return name.starts_with(pet); });
        EXPECT_GT(reached.size(), before) << pet;
    }
    EXPECT_THAT(GetNames(settings.events), UnorderedElementsAreArray(reached));
}

TEST_F(Tables, WhatARowRequiresOrPaysForIsOnSaleByThen)
{
    // An item stays on sale from its level on, so one of level 3 answers for level 3 and above,
    // but not for level 2.
    const auto isOnSale = [&](const Logic::Business& business, int level) {
        return std::ranges::any_of(settings.items, [&](const Reader::ItemEntry& item) {
            return item.business.Matches(business) && item.level <= level;
        });
    };
    // Levels count from 0, so with 10 rows the top level is 9.
    const int topLevel = static_cast<int>(settings.levels.size()) - 1;
    for (const auto& item : settings.items) {
        EXPECT_LE(item.level, topLevel) << item.name;
        // Asked at the item's own level, not the top one: an item of level 2 may not need a
        // business that is first sold at level 3.
        for (const auto& business : item.requirements) {
            EXPECT_TRUE(isOnSale(business, item.level)) << item.name << " needs " << business.name;
        }
        // Reads as "if the name begins with business, there is a business row for it"; other items
        // pass without one.
        EXPECT_TRUE(!item.name.starts_with("business") || settings.GetBusiness(item)) << item.name << " earns nothing";
    }
    // A business row has no level of its own to compare with, so it is enough that its business is
    // sold at some point.
    for (const auto& row : settings.business) {
        EXPECT_TRUE(isOnSale(row.business, topLevel)) << row.business.name;
    }
}

// A chapter's question tells of its room, so no item that can be played before the hero gets there raises it. Two
// are asked on the way in: Туфра offers the storeroom, and the staff try the newcomer.
TEST_F(Tables, NoChapterQuestionComesBeforeItsRoom)
{
    // For these questions the bound below is one chapter lower.
    const std::set<std::string> askedOnTheWayIn = {"skeleton", "mug"};
    // Gives the highest story level among the requirements, or 0 if there is none. An item that
    // needs story levels 1 and 3 gives 3, since it cannot be played before both are met.
    const auto getChapterNeeded = [](const Reader::ItemEntry& item) {
        int chapter = 0;
        for (const auto& business : item.requirements) {
            chapter = business.name == "story" ? std::max(chapter, business.level) : chapter;
        }
        return chapter;
    };
    for (const auto& chapter : settings.items) {
        if (chapter.business.name != "story") {
            continue;
        }
        for (const auto& question : chapter.events) {
            // With a chapter that grants story level 4, other items that raise its question must
            // need level 4, or level 3 if the question is one of the exceptions.
            const int earliest = chapter.business.level - (askedOnTheWayIn.contains(question) ? 1 : 0);
            for (const auto& item : settings.items) {
                // Comparing addresses leaves out the chapter's own item, which raises the question
                // by definition and needs only earlier rooms.
                if (&item != &chapter && std::ranges::find(item.events, question) != item.events.end()) {
                    EXPECT_GE(getChapterNeeded(item), earliest) << item.name << " raises " << question;
                }
            }
        }
    }
}

// The last room's question closes the story and pays for it, so the items that it opens must not ask it again.
TEST_F(Tables, TheLastRoomsQuestionIsAskedThereAlone)
{
    // Items outside the story count as -1, below any story level, so the result is the item that
    // grants the highest one.
    const auto lastRoom = std::ranges::max_element(settings.items, {}, [](const Reader::ItemEntry& item) {
        return item.business.name == "story" ? item.business.level : -1;
    });
    // With no question here, the search below would find nothing and the test would pass without
    // having compared anything.
    ASSERT_FALSE(lastRoom->events.empty()) << lastRoom->name;
    // The offenders are collected first, so that one failure lists them all.
    Names askedAgain;
    for (const auto& item : settings.items) {
        for (const auto& question : item.events) {
            if (&item != &*lastRoom && std::ranges::find(lastRoom->events, question) != lastRoom->events.end()) {
                askedAgain.push_back(item.name + " raises " + question);
            }
        }
    }
    EXPECT_THAT(askedAgain, testing::IsEmpty());
}

// Works on the raw cells, because the rule links two columns of one row. What ReadParameter
// accepts as an amount is skipped, so the rest has to be the removal of a business or a friend.
TEST_F(Tables, AnOutcomeTakesOnlyABusinessOrAFriendThatTheHeroHas)
{
    const Reader::Reader reader = Reader::MakeSettingsReader();
    const Names items = GetNames(settings.items);
    ForEachRow("events.csv", [&](Line line) {
        const Names cells = Split(line, ';');
        for (const auto& action : Split(cells.at(1), ',')) {
            if (reader.ReadParameter(action).IsValid()) {
                continue;
            }
            // The pattern must match the whole action, so "-friend2" passes and "-friend2(50%)"
            // does not.
            EXPECT_THAT(action, testing::MatchesRegex("-(business|friend)[0-9]+")) << cells[0];
            // substr(1) drops the minus: "-friend2" needs an item called "friend2", and the same
            // name in the list in the row's fourth cell.
            EXPECT_THAT(items, testing::Contains(action.substr(1))) << cells[0];
            EXPECT_THAT(Split(cells.at(3), ','), testing::Contains(action.substr(1))) << cells[0];
        }
    });
}

// The first effect is the one that the line is about; the others are its price or its comfort.
TEST_F(Tables, AnOutcomesToneIsThatOfItsFirstEffect)
{
    for (const auto& outcome : settings.events) {
        // front() below needs at least one action, so an empty list ends the test here.
        ASSERT_FALSE(outcome.actions.empty()) << outcome.name;
        const bool good = outcomeInfo.Find(outcome.name).type == UI::EventType::Good;
        // A good outcome must start with a positive effect and any other type with one that is not
        // positive. An effect of zero counts as not positive.
        EXPECT_EQ(good, outcome.actions.front()->IsPositive()) << outcome.name;
        // A good outcome may not be revertable; for the others both are allowed.
        EXPECT_FALSE(good && outcome.revertable) << outcome.name;
    }
}

// The locks are derived from this order.
TEST_F(Tables, EachListIsNumberedFromOneAndRisesFromTheFirstLevel)
{
    std::map<std::string, int> counts;
    const Reader::ItemEntry* previous = nullptr;
    for (const auto& item : settings.items) {
        // "work12" belongs to the list "work". A name without digits is taken whole, and the
        // comparison with the number added then fails.
        const std::string list = item.name.substr(0, item.name.find_first_of("0123456789"));
        // A new key starts at 0 in the map, so the first item of a list gets number 1.
        const int number = ++counts[list];
        // Finds gaps, repeats and swaps: if "work3" comes straight after "work1", the count is 2
        // and "work2" is expected.
        EXPECT_EQ(item.name, list + std::to_string(number));
        if (number == 1) {
            EXPECT_EQ(item.level, 0) << item.name;
        } else {
            // A number above 1 means that an earlier item has been seen, so `previous` is not
            // null. It must be of the same list, which keeps each list in one block, and its level
            // may be equal but not higher.
            EXPECT_TRUE(previous->name.starts_with(list) && previous->level <= item.level) << item.name;
        }
        previous = &item;
    }
    EXPECT_EQ(counts["story"], 15) << "one for each room";
}

TEST_F(Tables, AHeroWithNothingCanEarnAndMendEveryStat)
{
    // One starting item for each stat, paired with the parameter that it has to raise.
    const std::pair<const char*, ParameterType> cases[] = {{"work1", ParameterType::Rubles},
                                                           {"crime1", ParameterType::Pont},
                                                           {"love1", ParameterType::Love},
                                                           {"school1", ParameterType::School},
                                                           {"respect1", ParameterType::Authority}};
    for (const auto& [name, type] : cases) {
        const auto& item = GetItem(name);
        EXPECT_FALSE(item.MakeUnlockInfo().requirements.HasRequirements()) << name;
        EXPECT_EQ(item.GetActiveParameters().at(0).type, type) << name;
        // `min` is the low end of the range, so even the worst draw brings something.
        EXPECT_GT(item.GetActiveParameters().at(0).min, 0) << name;
    }
}

TEST_F(Tables, TheFirstBusinessEarnsPontAsTheTutorialSays)
{
    const auto* business = settings.GetBusiness(GetItem("business1"));
    // GetBusiness gives a pointer that may be null, and the next line follows it.
    ASSERT_NE(business, nullptr);
    EXPECT_EQ(business->income.amount.type, ParameterType::Pont);
}

TEST_F(Tables, EveryItemHasAPictureOfItsOwn)
{
    // The key is the content of the picture, not its file name, so two files with the same bytes
    // count as one picture.
    std::map<std::string, std::string> ownerOfPicture;
    ForEachRow("itemsInfo.csv", [&](Line line) {
        const auto& item = itemInfo.Find(Split(line, ';')[0]);
        // Both sizes must exist, but only the SD one is compared with those of other items below.
        for (const std::string folder : {"SD/", "HD/"}) {
            EXPECT_NE(Files::FindResource(folder + item.icon), "") << item.id;
            EXPECT_NE(Files::FindResource(folder + item.unavailableIcon), "") << item.id;
        }
        // emplace leaves an existing entry as it is and returns it, so on a clash `owner` is the
        // earlier item and the message names both.
        const auto [owner, isNew] =
            ownerOfPicture.emplace(Files::ReadResource("SD/" + item.icon).value_or(""), item.id);
        EXPECT_TRUE(isNew) << item.id << " has the same picture as " << owner->second;
    });
}

TEST_F(Tables, EverySoundExists)
{
    const auto expectSound = [](const std::string& sound) {
        EXPECT_NE(Files::FindResource("Sounds/" + sound), "") << sound;
    };
    // The rows are walked through the table, not through the library, so that a missing sound is
    // reported with its line.
    ForEachRow("itemsInfo.csv",
               [&](Line line) { std::ranges::for_each(itemInfo.Find(Split(line, ';')[0]).sounds, expectSound); });
    ForEachRow("eventsInfo.csv", [&](Line line) { expectSound(outcomeInfo.Find(Split(line, ';')[0]).sound); });
    ForEachRow("supereventsInfo.csv", [&](Line line) { expectSound(questionInfo.Find(Split(line, ';')[0]).sound); });
}

TEST_F(Tables, TheFontHasEveryLetter)
{
    const Engine::Font* font = Engine::Font::Find(Engine::Label::kDefaultFont);
    ASSERT_TRUE(font);
    for (const char* table : {"itemsInfo.csv", "eventsInfo.csv", "supereventsInfo.csv"}) {
        // The whole line is checked, so names, file names and separators need glyphs as well as
        // the visible texts.
        ForEachRow(table, [&](Line line) {
            // Invalid text comes out as the replacement character.
            for (const char32_t letter : Engine::DecodeUtf8(line)) {
                // The replacement character is refused on its own account, because a font may well
                // have a glyph for it and would then hide the broken text.
                EXPECT_TRUE(letter != U'\uFFFD' && font->HasGlyph(letter)) << testing::PrintToString(letter);
            }
        });
    }
}

// Every text that a player reads, with the most letters that its place holds.
class Texts : public Tables {
protected:
    // The base fixture is complete by now, so the libraries and GetItem can be used here.
    Texts()
    {
        for (const auto& item : itemInfo.GetEntries()) {
            texts.emplace_back(item.title, kLongestTitle);
            texts.emplace_back(item.activateText, kLongestVerb);
            // The second verb is held to the rules only where the item grants a business; for
            // other items it may be empty or long.
            if (GetItem(item.id).GrantsBusiness()) {
                texts.emplace_back(item.secondActivateText, kLongestVerb);
            }
        }
        for (const auto& outcome : outcomeInfo.GetEntries()) {
            texts.emplace_back(outcome.text, kLongestLine);
        }
        for (const auto& question : questionInfo.GetEntries()) {
            texts.emplace_back(question.text, kLongestLine);
            for (const auto& answer : question.answers) {
                texts.emplace_back(answer, kLongestAnswer);
            }
        }
    }

    // Each text is paired with its limit in letters. FitTheirPlaces uses both, and AreSpelledRight
    // only the text.
    std::vector<std::pair<std::string, size_t>> texts;
};

TEST_F(Texts, FitTheirPlaces)
{
    for (const auto& [text, longest] : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_LE(CountLetters(text), longest) << text;
    }
}

// The Russian words of all scenes and drawings, and of the game's code, which writes some texts itself (the refusal
// box, the tutorial, a few dialogs), a word a line.
std::string ReadRussianWords()
{
    // A hyphen belongs to a word only between letters: "кто-то" is one word, while a dash before
    // or after a word is left out.
    const RE2 word(R"((\p{Cyrillic}+(?:-\p{Cyrillic}+)*))");
    const std::filesystem::path sources = Testing::GetResourceSources() + "/..";
    const std::set<std::string> extensions = {".xml", ".svg", ".cpp", ".h"};
    std::string words;
    // A folder that does not exist makes the iterator throw, so a renamed one fails the test
    // instead of being passed over. A new folder with Russian texts has to be added here.
    for (const char* folder : {"resources", "support", "engine", "model", "scene", "data", "flow", "screens", "dialogs",
                               "services", "app"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(sources / folder)) {
            if (!extensions.contains(file.path().extension().string())) {
                continue;
            }
            const std::string content = Files::ReadFile(file.path()).value();
            // `rest` is a view into `content`, which must live as long as the loop. Each match
            // moves its start past the word found, so the loop ends when no word is left.
            re2::StringPiece rest = content;
            for (std::string found; RE2::FindAndConsume(&rest, word, &found);) {
                words += found + '\n';
            }
        }
    }
    return words;
}

TEST_F(Texts, AreSpelledRight)
{
    const std::string canary = "ашипка"; // shows that the checker did run
    // All words go into one file, so a single run of the checker covers the tables, the scenes and
    // the code.
    std::string all = canary + '\n' + ReadRussianWords();
    for (const auto& [text, longest] : texts) {
        all += text + '\n';
    }
    const Testing::TemporaryDirectory directory;
    directory.Write("texts", all);

    // With -l hunspell prints just the words that it does not know, one to a line, and they land
    // in "unknown" beside the input. The locale makes it treat the text as UTF-8. The path stands
    // in single quotes, so it must not contain one itself.
    const std::string command =
        "cd '" + directory.GetPath() + "' && LC_ALL=C.UTF-8 hunspell -i utf-8 -d ru_RU -l texts >unknown";
    ASSERT_EQ(std::system(command.c_str()), 0) << "hunspell and hunspell-ru must be installed";

    const Names unknown = Reader::Utils::SplitLines(Files::ReadFile(directory.GetPath("unknown")).value());
    std::set<std::string> misspelled(unknown.begin(), unknown.end());
    const std::string ourWords = Files::ReadFile(Testing::GetResourceSources() + "/../tests/content/words.txt").value();
    // Words are removed by exact match, so another ending or a capital letter needs a line of its
    // own in the list. A listed word that did not turn up changes nothing.
    for (const auto& word : Reader::Utils::SplitLines(ourWords)) {
        misspelled.erase(word);
    }
    // Exactly the canary must be left. An empty result fails too, since it would mean that nothing
    // was checked.
    EXPECT_THAT(misspelled, testing::ElementsAre(canary)) << "names and coinages belong in tests/content/words.txt";
}

} // namespace

} // namespace Zel
