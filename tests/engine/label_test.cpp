/*
 * Checks how text is measured, broken into lines, shrunk, aligned and drawn, and how it copes with
 * bad text, fonts and sizes. Most tests need no frame: a label is made, its properties are set and
 * its measures are read at once, so layout has to follow each change without waiting. Expected
 * widths are mostly measured with the same font instead of being written as numbers. Tests about
 * glyph textures and colours put their labels on the stage and draw them.
 */
#include "engine/widgets/text.h"
#include "tests/common/resource_folders.h"
#include "tests/stage/stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zel::Engine {
namespace {

class Labels : public testing::Test {
protected:
    Labels() { _stage.UseResources(Testing::GetBakedResources()); }

    static Label* Make(std::string_view text, Overflow overflow = Overflow::Resize, Size size = {})
    {
        auto* label = create<Label>();
        label->SetOverflow(overflow);
        label->SetSize(size);
        label->SetText(text);
        return label;
    }

    // Uses the default overflow, under which a label takes the size of its text.
    static float WidthOf(std::string_view text) { return Make(text)->GetSize().width; }

    Testing::Stage _stage{{256, 256}};
};

TEST_F(Labels, PairsAreKerned)
{
    // The pair has to be more than a point narrower than its letters apart. The second check shows
    // that a pair without kerning adds up exactly.
    EXPECT_LT(WidthOf("ГА"), WidthOf("Г") + WidthOf("А") - 1);
    EXPECT_FLOAT_EQ(WidthOf("НН"), 2 * WidthOf("Н"));
}

TEST_F(Labels, LinesBreakWhereAReaderExpects)
{
    const struct {
        const char* text;
        // The box is as wide as this text, which is often one letter too short for the whole line.
        const char* room;
        const char* longestLine;
        std::size_t lines;
    } cases[] = {
        {"мама мыла", "мама мыла", "мама мыла", 1},
        {"мама мыла да", "мама мыла д", "мама мыла", 2},
        {"мама   да", "мама д", "мама", 2},
        {"мама\n\nда", "мама мыла", "мама", 3},
        {"кто-то", "кто-т", "кто-", 2},
        {"да мама — я", "да мама  ", "мама — я", 2},
        {"мама -50", "мама -5", "мама", 2},
        {"ннннн", "нн", "нн", 3},
        {"нн", "", "н", 2},
    };
    for (const auto& [text, room, longestLine, lines] : cases) {
        SCOPED_TRACE(text);
        const Label* label = Make(text, Overflow::Wrap, {WidthOf(room), 10});
        EXPECT_EQ(label->GetLineCount(), lines);
        EXPECT_NEAR(label->GetTextSize().width, WidthOf(longestLine), 0.01);
    }
}

TEST_F(Labels, ShrinkingFitsTheBoxWithWholeWordsAndIsUndoneForAShortText)
{
    Label* label = Make("Достопримечательность", Overflow::Shrink, {200, 200});
    EXPECT_EQ(label->GetLineCount(), 1u);
    // The word is shrunk instead of broken, and the result must fill between 188 and 200 of the
    // width, so shrinking too far fails as well.
    EXPECT_NEAR(label->GetTextSize().width, 194, 6);

    label->SetSize({200, 50});
    label->SetText("Торговать арбузами у самой школы");
    EXPECT_EQ(label->GetLineCount(), 2u);
    EXPECT_LE(label->GetTextSize().height, 50);

    label->SetText("Да");
    // The size is worked out anew for each text, so an earlier long one leaves no trace.
    EXPECT_EQ(label->GetShownFontSize(), label->GetFontSize());
}

TEST_F(Labels, ATextWidgetGrowsWithItsLinesAtOnce)
{
    auto* text = create<Text>();
    Label* label = text->GetLabel();
    label->SetOverflow(Overflow::GrowHeight);
    label->SetLineHeight(20);
    label->SetLineSpacing(5);
    text->SetSize({100, 1});
    text->SetText("первая вторая третья");
    EXPECT_EQ(text->GetSize().width, 100);
    // Three lines of 20 and two gaps of 5 make 70. The widget takes this height from its label,
    // while its width stays as set.
    EXPECT_FLOAT_EQ(text->GetSize().height, 70);

    label->SetOverflow(Overflow::Resize);
    EXPECT_FLOAT_EQ(text->GetSize().width, WidthOf("первая вторая третья"));
}

TEST_F(Labels, LettersAreFoundByCodeUnitAndFollowTheAlignment)
{
    Label* label = Make("😎\n@", Overflow::Wrap, {200, 100});
    label->SetLineHeight(30);
    label->SetAlignment(HorizontalAlignment::Right);
    label->SetAlignment(VerticalAlignment::Bottom);
    // Letters are counted in UTF-16 units: the emoji takes 0 and 1, the line break 2 and the sign
    // 3. Index 4 is past the end and gives no value.
    const Vec2 center = label->GetLetterCenter(3).value();
    EXPECT_NEAR(center.x, 200 - WidthOf("@") / 2, 0.01);
    // Half of the line height of 30, as the last line rests on the bottom.
    EXPECT_NEAR(center.y, 15, 0.01);
    EXPECT_FALSE(label->GetLetterCenter(4));
}

TEST_F(Labels, InvalidTextShowsTheReplacementGlyph)
{
    // A stray byte, a sequence cut short, an encoded surrogate and a lone lead byte each become
    // one replacement character, and the valid hyphen in between is kept.
    EXPECT_EQ(DecodeUtf8("a\xFFя\xE2\x82-\xED\xA0\x80\xD0"), U"a\uFFFDя\uFFFD-\uFFFD\uFFFD");
    EXPECT_TRUE(Make("")->GetFont()->HasGlyph(0xFFFD));
    // The font has no emoji, so it measures the same as an invalid byte.
    EXPECT_EQ(WidthOf("😎"), WidthOf("\xFF"));
}

TEST_F(Labels, AbsurdMeasuresNeitherHangNorSpoilAText)
{
    // 3e38 is finite but close to the largest float, so sums and products of it can overflow to
    // infinity.
    for (const float absurd : {NAN, INFINITY, 3e38f, -3e38f}) {
        auto* text = _stage.Add(create<Text>());
        Label& label = *text->GetLabel();
        label.SetOverflow(Overflow::Shrink);
        label.SetText("Я");
        text->SetSize({absurd, absurd});
        label.SetFontSize(absurd);
        label.SetOutline({kBlack, absurd});
        _stage.Render();

        // Sane values afterwards must give a normal height again, so nothing absurd may stick in
        // what the label has worked out.
        label.SetFontSize(20);
        label.SetOverflow(Overflow::Resize);
        EXPECT_NEAR(text->GetSize().height, 24, 1) << absurd;
    }
}

TEST_F(Labels, AHiddenTextKeepsNoGlyphsOfAnEarlierWindowSizeAndShowsAgain)
{
    Label* hidden = _stage.Add(Make("Я"));
    const WeakRef<Texture> page = _stage.Draw().GetBatches().at(0).texture;
    hidden->SetVisible(false);
    _stage.Add(Make("Ю"));

    _stage.GetDirector().ResizeFrame({300, 300});
    _stage.RunFrames();
    _stage.Draw();
    // Glyphs are made for one window size. The hidden label is not drawn after the change and must
    // not keep the old texture alive.
    EXPECT_FALSE(page);

    _stage.GetDirector().ResizeFrame({256, 256});
    hidden->SetVisible(true);
    const auto& batches = _stage.Draw().GetBatches();
    ASSERT_EQ(batches.size(), 1u);
    // Two letters of four vertices each in one batch, so the label shown again has found its glyph
    // in the same new texture as the other.
    EXPECT_EQ(batches[0].vertexCount, 8u);
}

TEST_F(Labels, AMissingOrDamagedFontShowsNothing)
{
    for (const char* font : {"Fonts/Absent.ttf", "Settings/levels.csv"}) {
        Label* label = Make("Привет");
        label->SetFont(font);
        // The label had a size from its first font, which must not remain when the new one cannot
        // be used.
        EXPECT_EQ(label->GetSize(), Size{});
        EXPECT_FALSE(label->GetLetterCenter(0));
    }
}

TEST_F(Labels, AnOutlineSurroundsALetterAndAHiddenLetterIsNotDrawn)
{
    Label* label = _stage.Add(Make("II"));
    label->SetFontSize(150);
    label->SetOutline({kRed, 12});
    const Vec2 first = label->GetLetterCenter(0).value();
    const Vec2 second = label->GetLetterCenter(1).value();
    EXPECT_EQ(_stage.ColorAt(first), kWhite);
    // 14 to the left of the centre is outside the stem of the letter but within its outline of 12.
    EXPECT_EQ(_stage.ColorAt(first - Vec2{14, 0}), kRed);

    label->HideLetter(0);
    // The corner at 250, 250 is plain background, so the hidden letter has lost its outline along
    // with its fill.
    EXPECT_EQ(_stage.ColorAt(first), _stage.ColorAt({250, 250}));
    EXPECT_EQ(_stage.ColorAt(second), kWhite);
}

} // namespace
} // namespace Zel::Engine
