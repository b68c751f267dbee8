/*
 * Bakes small source trees and checks the files that come out and the messages that come back.
 * Write puts sources under "in", Bake turns them into "out" with the help of "cache", and Output
 * and Picture look at the results. The folders last for the whole test, so a second Bake meets
 * what the first one left. An empty list of messages means that nothing was wrong.
 */
#include "tools/bake/bake.h"

#include "tests/common/temporary_directory.h"
#include "tools/bake/image.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace Zel::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Square(const std::string& color)
{
    // The data-dimmed attribute names a second picture, the dimmed copy, which the first test
    // looks for as grey.png.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" data-dimmed="grey.png">)"
           R"(<rect width="10" height="6" fill=")" +
           color + R"("/></svg>)";
}

class Baking : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view text) { folder.Write("in/" + name, text); }
    std::string Output(const std::string& name) { return folder.GetPath("out/" + name); }
    Image Picture(const std::string& name) { return DecodePng(ReadFile(Output(name))); }
    std::vector<std::string> Bake()
    {
        return BakeResources({folder.GetPath("in"), folder.GetPath("out"), folder.GetPath("cache")});
    }

    Testing::TemporaryDirectory folder;
};

TEST_F(Baking, PicturesComeAtBothScalesAndDimmed)
{
    Write("art/A/red.svg", Square("red"));
    Write("art/emoji/list.txt", "# Hearts\nheart.png ❤️\n");
    ASSERT_THAT(Bake(), IsEmpty());

    EXPECT_EQ(Picture("SD/A/red.png").width, 10);
    EXPECT_EQ(Picture("HD/A/red.png").height, 12);
    const Pixel grey = Picture("HD/A/grey.png").At(5, 5);
    // Equal red, green and blue mean that no colour is left of the red square, and 255 that it
    // stays opaque.
    EXPECT_EQ(grey, (Pixel{grey[0], grey[0], grey[0], 255}));

    const Image heart = Picture("HD/heart.png");
    EXPECT_GT(heart.At(96, 96)[0], 2 * heart.At(96, 96)[2]);
    EXPECT_EQ(heart.At(0, 191)[3], 0);
    EXPECT_EQ(Picture("SD/heart_dim.png").width, 96);

    // The game multiplies the colours of a picture by its alpha only where it has an alpha channel.
    constexpr std::size_t kColorTypeOffset = 25;
    // In a PNG the colour type follows 8 bytes of signature, 8 of chunk length and name, 8 of
    // width and height, and 1 of bit depth, which makes offset 25.
    constexpr char kRgb = 2;
    constexpr char kRgba = 6;
    EXPECT_EQ(ReadFile(Output("HD/A/red.png")).at(kColorTypeOffset), kRgb);
    EXPECT_EQ(ReadFile(Output("HD/heart.png")).at(kColorTypeOffset), kRgba);
}

TEST_F(Baking, ALargeDrawingMayLimitItsScale)
{
    const auto limitedTo = [](const std::string& scale) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-max-scale=")" + scale + R"("/>)";
    };
    Write("art/room.svg", limitedTo("1.25"));
    Write("art/odd.svg", limitedTo("1.3"));
    // The refused drawing does not stop the other one. Its limit of 1.25 turns a width of 40 into
    // 50 at HD, where 80 would be usual.
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("odd.svg:1: ")));

    EXPECT_EQ(Picture("SD/room.png").width, 40);
    EXPECT_EQ(Picture("HD/room.png").width, 50);
}

TEST_F(Baking, AnIconIsCutFromTheNamedPiecesOfADrawing)
{
    Write("art/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
        <g id="hat" display="none"><rect x="20" y="10" width="5" height="10" fill="red"/></g>
        <g id="coat"><rect width="40" height="40" fill="blue"/></g></svg>)");
    // The cut starts at 20, 10 and is 10 units wide, so 96 pixels give 9.6 to a unit and the hat's
    // 5 units end at pixel 48. Pixel 40 is therefore red, though the drawing hides the hat, and
    // pixel 56 is empty, as the coat was not named.
    Write("art/cutouts/list.txt", "hat.png ../a.svg 20 10 10 hat\nshoe.png ../a.svg 0 0 10 shoe\n");
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("list.txt:2: ")));

    EXPECT_EQ(Picture("SD/hat.png").At(40, 90), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Picture("SD/hat.png").At(56, 90)[3], 0);
    EXPECT_EQ(Picture("HD/hat_dim.png").width, 192);
}

TEST_F(Baking, TheOutputFollowsChangedAndRemovedSourcesAndLeavesTheRestAlone)
{
    Write("art/a.svg", Square("red"));
    Write("Settings/a.csv", "1;2");
    Write("scenes/A.xml", R"(<Sprite image="a.png"/>)");
    ASSERT_THAT(Bake(), IsEmpty());
    const auto baked = std::filesystem::last_write_time(Output("Scenes/A.csb"));

    Write("art/a.svg", Square("blue"));
    std::filesystem::remove(folder.GetPath("in/Settings/a.csv"));
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Picture("SD/a.png").At(1, 1), (Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(TryReadFile(Output("Settings/a.csv")));
    // An unchanged time shows that the scene was not written again.
    EXPECT_EQ(std::filesystem::last_write_time(Output("Scenes/A.csb")), baked);

    std::filesystem::remove(folder.GetPath("in/art/a.svg"));
    // The scene has not changed, yet it must be checked again because the picture it names is
    // gone.
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("A.xml:1: unknown picture 'a.png'")));
}

TEST_F(Baking, WhatAnotherVersionOfAToolHasMadeIsNotReused)
{
    Write("art/a.svg", Square("red"));
    ASSERT_THAT(Bake(), IsEmpty());

    folder.Write("bin/rsvg-convert", "#!/bin/sh\necho the new one; exit 1\n");
    std::filesystem::permissions(folder.GetPath("bin/rsvg-convert"), std::filesystem::perms::owner_all);
    // The copy is needed because setenv may invalidate what getenv returned.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", (folder.GetPath("bin") + ':' + searchPath).c_str(), true);
    // The drawing is the same as before, so only the changed tool can cause this second run. A
    // failed EXPECT lets the test go on to restore PATH, which the whole process shares.
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("the new one")));
    setenv("PATH", searchPath.c_str(), true);
}

TEST_F(Baking, SoundsComeOutEquallyLoudAndALoopAsLongAsItsBeats)
{
    Write("sounds/loud.wav.sfx", "0 synth 0.3 sine 440");
    Write("sounds/soft.wav.sfx", "0 synth 0.3 sine 440 gain -30");
    Write("sounds/tune.wav.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nQ:1/4=240\n% loop 4\nK:C\nCEGc|\n");
    ASSERT_THAT(Bake(), IsEmpty());

    constexpr std::size_t kHeaderBytes = 44;
    const auto readSamples = [&](const std::string& name) {
        const auto bytes = ReadFile(Output("Sounds/" + name)).substr(kHeaderBytes);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        // WAV samples are little-endian, so this plain copy reads them correctly only on a
        // little-endian machine.
        bytes.copy(reinterpret_cast<char*>(samples.data()), bytes.size());
        return samples;
    };
    for (const char* name : {"loud.wav", "soft.wav"}) {
        const auto samples = readSamples(name);
        // A sine at -18 dBFS peaks at 0.178 of full scale.
        EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()) / 32768., 0.178, 0.005) << name;
    }
    // Four beats at 240 a minute last one second, which is 44100 frames of two samples.
    EXPECT_EQ(readSamples("tune.wav").size(), 2 * 44100u);
}

TEST_F(Baking, EveryMistakeIsToldWithItsFileAndLine)
{
    // One run must report all seven files, so a mistake in one does not hide the next. Empty lines
    // count towards the line number, as in b.svg and d.txt.
    Write("art/a.svg", "<svg>\n<g>\n</svg>");
    Write("art/b.svg", "\n<svg width='100%' height='10'/>");
    Write("art/c.svg", "<svg width='10' height='10'>\n<use href='#none'/></svg>");
    Write("art/emoji/d.txt", "a.png 🧹\n\nb.png Ж\n");
    Write("sounds/e.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nK:C\nCEGc|\nCE$&?c|\n");
    Write("sounds/f.sfx", "0 synth 0.1 sine 440\n0 synth 0.1 sine 440 sparkle");
    Write("sounds/g.sfx", "0 synth sine 440");
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("a.svg:3: "), HasSubstr("b.svg:2: "), HasSubstr("c.svg:2: "),
                                    HasSubstr("d.txt:3: "), HasSubstr("e.abc:7: "), HasSubstr("f.sfx:2: "),
                                    HasSubstr("g.sfx:1: ")));
}

} // namespace
} // namespace Zel::Bake
