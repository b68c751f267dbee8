/*
 * Checks the Value tree and its two layouts, binary and text, mostly by turning one into the other
 * and back. Number and ListOf build raw bytes by hand for data that ToBinary would not write, and
 * MakeTreeOfEveryKind supplies a well-formed tree. In both layouts a fault makes the whole read
 * give null, so no half-read tree reaches the caller.
 */
#include "tests/common/trees.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace Zel::Storage {
namespace {

using namespace std::string_literals;
using namespace Testing;
using testing::ElementsAre;

std::string Number(double number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Gives only the head of a nameless list, 8 + 1 + 8 = 17 bytes; the caller appends as many
// elements as the count promises, or deliberately not.
std::string ListOf(double count)
{
    return Number(0) + '\4' + Number(count);
}

Value MakeTreeOfEveryKind()
{
    Value root("root");
    // Naming a child on a tree that is not const is enough to add it, with null as its value.
    root["nothing"];
    root["half"] = 0.5;
    root["yes"] = true;
    root["no"] = false;
    root["words"] = " two\twords \n";
    root["empty"] = std::vector<int>{};
    root["inner"]["array"] = std::vector<std::string>{"a", "", "}"};
    return root;
}

TEST(Value, ANameFindsItsFirstChildAndOnlyWritingAddsOne)
{
    Value root = FromText("{ twin = 1 twin = 2 }");
    EXPECT_EQ(root["twin"].GetNumber(), 1);
    EXPECT_EQ(std::as_const(root)["twin"].GetNumber(), 1);
    // On a const tree a missing name gives the shared Null, compared here by address, and adds
    // nothing: the count below is still 2.
    EXPECT_EQ(&std::as_const(root)["Twin"], &Value::Null);
    EXPECT_EQ(root.GetChildren().size(), 2u);

    root["Twin"] = "text";
    // Giving a child to a text turns it into an object, and the text is lost.
    root["Twin"]["child"] = 3;
    EXPECT_EQ(ToBinary(root), ToBinary(FromText("{ twin = 1 twin = 2 Twin = { child = 3 } }")));
}

TEST(Value, WritingAListReplacesItsElements)
{
    Value list("list");
    list = std::vector{1, 2, 3};
    list = std::vector{4};
    EXPECT_THAT(list.GetArray<int>(), ElementsAre(4));
    EXPECT_EQ(list.GetName(), "list");
}

// A whole number is truncated toward zero; where there is nothing to truncate to, it takes the nearest end.
TEST(Value, WholeNumbersAreTruncatedAndSaturatedOnTheWayOutAndRealOnesComeAsStored)
{
    const struct {
        double stored;
        int whole;
    } cases[] = {{2.9, 2}, {-2.9, -2},          {1e10, INT_MAX},     {-1e10, INT_MIN},
                 {NAN, 0}, {INFINITY, INT_MAX}, {-INFINITY, INT_MIN}};
    for (const auto& [stored, whole] : cases) {
        Value value;
        value = stored;
        EXPECT_EQ(value.Get<int>(), whole) << stored;
        EXPECT_THAT(value.Get<double>(), testing::NanSensitiveDoubleEq(stored));
    }
}

TEST(BinaryLayout, EveryKindHasItsFixedBytes)
{
    const std::string noName(8, '\0');
    // A node is its name's length as a double, the name, one byte for the kind and then the
    // content. Root and turn take 8 + 4 + 1 + 8 = 21 bytes each, 42 together. The s suffix keeps
    // the zero bytes, without which a literal would end early.
    const std::pair<const char*, std::string> cases[] = {
        {"root = { turn = 3 }", "\0\0\0\0\0\0\x10\x40root\x04\0\0\0\0\0\0\xF0\x3F"
                                "\0\0\0\0\0\0\x10\x40turn\x01\0\0\0\0\0\0\x08\x40"s},
        {"null", noName + '\0'},
        {"true", noName + "\2\1"},
        {"\"hi\"", noName + "\3\0\0\0\0\0\0\0\x40hi"s},
        {"{ }", noName + '\4' + noName},
    };
    ASSERT_EQ(cases[0].second.size(), 42u);
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(ToBinary(FromText(text)), bytes) << text;
        EXPECT_EQ(ToText(FromBinary(bytes)), ToText(FromText(text)));
    }
}

TEST(BinaryLayout, ATreeComesBackToTheLastBit)
{
    Value tree = MakeTreeOfEveryKind();
    tree["third"] = 1.0 / 3;
    tree["long \0name"s] = Repeat("\0\xFFж"s, 5000);

    const Value read = FromBinary(ToBinary(tree) + "bytes after the root");
    // Text keeps six digits, so comparing texts would miss a small change in a third; the number
    // itself is compared as well.
    EXPECT_EQ(read["third"].GetNumber(), 1.0 / 3);
    EXPECT_EQ(ToText(read), ToText(tree));
}

TEST(BinaryLayout, OddButWholeDataIsRead)
{
    // A length of 1.9 is cut to 1, while -5 and NaN count as 0. A boolean byte of 2 is true, and
    // the unknown kind 7 reads as null without taking further bytes, so the next element is still
    // found.
    const std::pair<std::string, const char*> cases[] = {
        {Number(0) + "\2\2", "true"},
        {ListOf(2) + Number(0) + '\7' + Number(0) + "\2\1", "{ null true }"},
        {Number(1.9) + "a\2\1", "a = true"},
        {Number(-5) + "\2\1", "true"},
        {ListOf(NAN), "{ }"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToText(FromBinary(bytes)), ToText(FromText(text)));
    }
}

TEST(BinaryLayout, DataCutAnywhereReadsAsNothing)
{
    const std::string bytes = ToBinary(MakeTreeOfEveryKind());
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(ToText(FromBinary(bytes.substr(0, size))), "null\n") << size;
    }
}

TEST(BinaryLayout, LengthsAndCountsBeyondTheDataAllocateNothing)
{
    // The claimed size must be checked against the bytes that are left before memory is reserved,
    // for a name, a text and a list alike.
    for (const double size : {1e12, 1e300, double{INFINITY}}) {
        EXPECT_TRUE(FromBinary(Number(size) + "name").IsNull());
        EXPECT_TRUE(FromBinary(Number(0) + '\3' + Number(size) + "text").IsNull());
        EXPECT_TRUE(FromBinary(ListOf(size) + ListOf(0)).IsNull());
    }
}

TEST(BothLayouts, NestingIsBounded)
{
    // Both inputs nest exactly depth lists, the innermost one empty. The limit itself is still
    // accepted and one more is refused; 50,000 shows that the refusal comes before the stack runs
    // out.
    for (const int depth : {kMaxNestingDepth, kMaxNestingDepth + 1, 50'000}) {
        const bool isRefused = depth > kMaxNestingDepth;
        EXPECT_EQ(FromBinary(Repeat(ListOf(1), depth - 1) + ListOf(0)).IsNull(), isRefused) << depth;
        EXPECT_EQ(FromText(Repeat("{ ", depth) + Repeat("} ", depth)).IsNull(), isRefused) << depth;
    }
}

TEST(TextLayout, ListsAreIndentedAndNumbersKeepSixDigits)
{
    Value root("root");
    root["gameState"]["turn"] = 3;
    root["gameState"]["currentEvent"] = "";
    root["numbers"] = std::vector<std::vector<double>>{{1e6, 1.23456789}};
    EXPECT_EQ(ToText(root), "root = \n{\n\tgameState = \n\t{\n\t\tturn = 3\n\t\tcurrentEvent = \"\"\n\t}\n"
                            "\tnumbers = \n\t{\n\t\t{\n\t\t\t1e+06\n\t\t\t1.23457\n\t\t}\n\t}\n}\n");
}

TEST(TextLayout, ATreeComesBack)
{
    const Value tree = MakeTreeOfEveryKind();
    EXPECT_EQ(ToBinary(FromText(ToText(tree))), ToBinary(tree));
}

TEST(TextLayout, AFaultAnywhereFailsTheWholeRead)
{
    for (const char* text : {" \n\t", "{ a = 1", "{ a = { b = inf } }", "{ a = }", "a =", "word", "\"", "}"}) {
        EXPECT_EQ(ToText(FromText(text)), "null\n") << text;
    }

    // Reading stops where the first value ends, so what follows is no fault. An unclosed text runs
    // to the end of the input, yet a lone quote, as above, fails.
    EXPECT_EQ(FromText("12abc and more").GetNumber(), 12);
    EXPECT_EQ(FromText("\"never closed").GetText(), "never closed");
}

} // namespace
} // namespace Zel::Storage
