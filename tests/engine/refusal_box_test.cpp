#include "engine/app/refusal_box.h"

#include "engine/text/paragraph.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Zel::Engine {
namespace {

std::string Repeat(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

std::string WithoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

std::string JoinedBySpaces(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

// A folder's name has no spaces, and a long one must not take the box past the edges of the screen.
TEST(RefusalBox, KeepsEveryLineShortAndEveryLetter)
{
    const std::string latinFolder = "/home/player/" + Repeat("Saves", 27) + "x";
    const std::string russianFolder = Repeat("Сохранения", 15);
    const struct {
        std::string paragraph;
        std::size_t lines;
        bool isBrokenOnlyAtSpaces;
    } cases[] = {
        {latinFolder, 3, false},
        {russianFolder, 3, false},
        {"Игра, которая сохраняется в папке «" + latinFolder + "», уже открыта в другом окне.", 4, false},
        {"Верните файлу и его папке права на чтение или проверьте диск, а затем запустите игру снова.", 2, true},
        {"Переустановите игру.", 1, true},
        // A folder's name that fits on a line of its own is not broken to make the lines even.
        {"Игра не нашла своих файлов в папке «/home/alexandra/Games/brindlefox/share/brindlefox».", 2, true},
        {Repeat("a", kLongestRefusalLine) + ' ' + Repeat("b", kLongestRefusalLine), 2, true},
    };
    for (const auto& [paragraph, lineCount, isBrokenOnlyAtSpaces] : cases) {
        SCOPED_TRACE(paragraph);
        const std::vector<std::string> lines = BreakIntoLines(paragraph, kLongestRefusalLine);

        EXPECT_EQ(lines.size(), lineCount);
        for (const std::string& line : lines) {
            EXPECT_LE(DecodeUtf8(line).size(), kLongestRefusalLine) << line;
            EXPECT_EQ(DecodeUtf8(line).find(U'\uFFFD'), std::u32string::npos) << "a letter was cut in two: " << line;
        }
        EXPECT_EQ(WithoutSpaces(JoinedBySpaces(lines)), WithoutSpaces(paragraph));
        EXPECT_EQ(JoinedBySpaces(lines) == paragraph, isBrokenOnlyAtSpaces);
    }
}

} // namespace
} // namespace Zel::Engine
