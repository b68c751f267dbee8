/*
 * Fixes the edge cases of cutting text into pieces: empty input, empty pieces and line endings.
 */
#include "support/text.h"

#include <gmock/gmock.h>
#include <sstream>

namespace Zel::Reader::Utils {

using testing::ElementsAre;

TEST(Text, EmptyPiecesCount)
{
    EXPECT_THAT(Split("", ';'), ElementsAre(""));
    EXPECT_THAT(Split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitLines(std::istringstream("a\r\nb\r\r\n")), ElementsAre("a", "b\r", ""));
}

TEST(Text, AListWithAnEmptyElementIsRefusedWhole)
{
    std::vector<std::string> pieces{"old"};
    EXPECT_TRUE(SplitAndTrim("", ',', pieces));
    EXPECT_FALSE(SplitAndTrim("a, ,b", ',', pieces));
    // Neither the accepted empty text nor the refused list has touched the output.
    EXPECT_THAT(pieces, ElementsAre("old"));

    // Success replaces the old pieces. Spaces are trimmed, but the tab stays.
    EXPECT_TRUE(SplitAndTrim(" a b ,\tc", ',', pieces));
    EXPECT_THAT(pieces, ElementsAre("a b", "\tc"));
}

} // namespace Zel::Reader::Utils
