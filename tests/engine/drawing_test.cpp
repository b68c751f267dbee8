/*
 * Draws pictures, gradients and sweeps into a 100 by 100 frame and reads the pixels back. Each
 * test writes the PNG files it needs into a temporary folder that serves as the resource root,
 * then adds nodes that load them by name. Some tests look at the batches instead of the pixels, to
 * see what was sent to be drawn, and others watch textures through weak references, to see what
 * the cache lets go. Positions count upwards from the bottom left, while picture rows count
 * downwards.
 */
#include "engine/nodes/color_layer.h"
#include "engine/nodes/radial_progress.h"
#include "engine/platform/files.h"
#include "tests/common/temporary_directory.h"
#include "tests/stage/stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zel::Engine {
namespace {

class Drawing : public testing::Test {
protected:
    Drawing() { stage.UseResources(folder.GetPath()); }

    // A picture of 64 by 64 pixels.
    template <class Painter>
    void Paint(const std::string& name, Painter colorAt)
    {
        Bitmap bitmap({64, 64});
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                bitmap.GetRow(y)[x] = colorAt(x, y);
            }
        }
        // An ASSERT returns from this function only, so a test whose picture could not be written
        // goes on and fails at its own checks.
        ASSERT_TRUE(bitmap.WritePng(folder.GetPath(name)));
    }

    void Fill(const std::string& name, Color color)
    {
        Paint(name, [color](int, int) { return color; });
    }

    // Stands before the stage because the constructor gives its path to the stage, and it outlasts
    // the stage on destruction.
    Testing::TemporaryDirectory folder;
    Testing::Stage stage{{100, 100}};
};

TEST_F(Drawing, ASpriteStandsUprightAtItsSizeInPointsAndTurnsGreyWithItsParent)
{
    Paint("flag.png", [](int x, int y) { return x < 32 && y < 32 ? kRed : kWhite; });
    stage.GetDirector().SetContentScale(2);
    // 64 pixels at a content scale of 2 are 32 points.
    EXPECT_EQ(stage.Add(create<Sprite>("flag.png"))->GetSize(), (Size{32, 32}));
    // Point 8, 24 is pixel column 16 and row (32 - 24) * 2 = 16, in the red corner at the top
    // left. A picture drawn upside down would show red at 8, 8.
    EXPECT_EQ(stage.ColorAt({8, 24}), kRed);
    EXPECT_EQ(stage.ColorAt({8, 8}), kWhite);
    EXPECT_EQ(stage.ColorAt({40, 24}), kBlack);

    stage.GetScene().SetGrey(true);
    // Red alone gives 54, not a third of 255, so the channels are weighted by brightness. The flag
    // is set on the scene and reaches the sprite below it.
    EXPECT_EQ(stage.ColorAt({8, 24}), (Color{54, 54, 54}));
}

TEST_F(Drawing, ATurnedPictureHasNoFringeAndATranslucentOneNoSeam)
{
    // The clear half is black under its zero alpha. Filtering that mixed in this black along the
    // turned edge would leave a dark fringe on the white ground.
    Paint("half.png", [](int x, int) { return x < 32 ? kWhite : Color{0, 0, 0, 0}; });
    auto* ground = stage.Add(create<ColorLayer>(kWhite, Size{100, 100}));
    Sprite* sprite = stage.Add(create<Sprite>("half.png"));
    sprite->SetRotation(17);
    stage.Add(create<ColorLayer>(Color{0, 0, 0, 128}, ground->GetSize()));
    const Bitmap& frame = stage.Render();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // White under black of alpha 128 is 255 * 127 / 255 = 127. A pixel covered twice by
            // the dark layer would come to about 63, and one left out would stay 255.
            ASSERT_NEAR(frame.At(x, y).r, 127, 2) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, FineDetailBlendsWhenDrawnSmall)
{
    Paint("stripes.png", [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    stage.Add(create<Sprite>("stripes.png"))->SetScale(0.125f);
    // One column in four is white, and 255 / 4 is about 64. At an eighth of its size a screen
    // pixel spans eight columns, so taking a single one would give 0 or 255.
    EXPECT_NEAR(stage.ColorAt({4, 4}).r, 64, 2);
}

TEST_F(Drawing, NeighboursWithOneTextureShareABatchAndWhatIsOutOfSightIsLeftOut)
{
    Fill("a.png", kRed);
    Fill("b.png", kRed);
    stage.Add(create<Sprite>("a.png"));
    stage.Add(create<Sprite>("b.png"))->SetPosition({200, 0});
    // A scale that is not a number gives no usable corners, and such a sprite has to be left out
    // like the one beyond the edge.
    stage.Add(create<Sprite>("b.png"))->SetScale(std::nanf(""));
    stage.Add(create<Sprite>("a.png"));
    const auto& batches = stage.Draw().GetBatches();
    ASSERT_EQ(batches.size(), 1u);
    // Two quads of six indices each: only the two a.png sprites were drawn, and they joined
    // although others stood between them.
    EXPECT_EQ(batches[0].indexCount, 12u);
}

TEST_F(Drawing, AMissingOrDamagedPictureShowsNothing)
{
    Fill("whole.png", kRed);
    const std::string png = *Files::ReadResource("whole.png");
    folder.Write("empty.png", "");
    folder.Write("text.png", "not a picture at all, though it is long enough");
    folder.Write("cut.png", png.substr(0, png.size() / 2));
    // Byte 16 is the highest byte of the width in the PNG header, so the picture claims to be over
    // two billion pixels wide.
    folder.Write("huge.png", std::string(png).replace(16, 1, "\x7f"));
    // The signature and header chunk fill the first 33 bytes, so this spoils the start of the
    // chunk that follows them.
    folder.Write("scrambled.png", std::string(png).replace(33, 24, 24, '?'));
    // Inserts a chunk that claims a length of 0x7fffffff bytes, far beyond the end of the file.
    folder.Write("endless.png", std::string(png).insert(33, "\x7f\xff\xff\xffsRGB"));
    for (const char* name :
         {"", "missing.png", "empty.png", "text.png", "cut.png", "huge.png", "scrambled.png", "endless.png"}) {
        stage.Add(create<Sprite>(name));
        EXPECT_EQ(stage.ColorAt({10, 10}), kBlack) << name;
    }
}

TEST_F(Drawing, OnlyUnusedTexturesAreDropped)
{
    Fill("kept.png", kRed);
    Fill("room.png", kRed);
    const WeakRef<Texture> kept = stage.Add(create<Sprite>("kept.png"))->GetTexture();
    Sprite* room = stage.Add(create<Sprite>("room.png"));
    const WeakRef<Texture> dropped = room->GetTexture();
    stage.RunFrames();

    room->RemoveFromParent();
    stage.GetDirector().GetTextureCache().DropUnused();
    // The removed sprite may hold its texture until the frame ends, so the check comes after a
    // frame.
    stage.RunFrames();
    EXPECT_FALSE(dropped);
    // The same pointer shows that the texture was still cached and not loaded a second time.
    EXPECT_EQ(Texture::Load("kept.png"), kept.get());
}

TEST_F(Drawing, ALargePicturePushesOutOnlyTheLargeOnesThatNothingShows)
{
    stage.RunFrames();
    Fill("small.png", kRed);
    for (const char* name : {"shown.png", "idle.png", "next.png"}) {
        Bitmap({700, 700}, kRed).WritePng(folder.GetPath(name));
    }
    const WeakRef<Texture> shown = stage.Add(create<Sprite>("shown.png"))->GetTexture();
    // No sprite shows this one. It stays only because it is small.
    const WeakRef<Texture> small = Texture::Load("small.png");
    Sprite* speaker = stage.Add(create<Sprite>("idle.png"));
    const WeakRef<Texture> idle = speaker->GetTexture();
    stage.RunFrames();
    speaker->RemoveFromParent();
    stage.RunFrames();
    // Being unused is not enough to be dropped. The large picture goes when another large one
    // needs room.
    EXPECT_TRUE(idle);

    stage.Add(create<Sprite>("next.png"));
    stage.RunFrames();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(small);
    EXPECT_EQ(Texture::Load("shown.png"), shown.get());
}

TEST_F(Drawing, AGradientRunsAlongItsDirection)
{
    auto* layer = stage.Add(create<GradientLayer>());
    layer->SetSize({100, 100});
    layer->SetStartColor(kRed);
    layer->SetEndColor({255, 0, 0, 0});
    // The gradient runs downwards from solid red to clear red, so at height 75 three quarters
    // remain: 0.75 * 255 is about 191.
    EXPECT_NEAR(stage.ColorAt({10, 75}).r, 191, 3);
    layer->SetDirection({3, 0});
    // Now it runs to the right, and at 10 of 100 nine tenths remain, about 229. The length of the
    // direction does not matter.
    EXPECT_NEAR(stage.ColorAt({10, 75}).r, 229, 3);
}

TEST_F(Drawing, AReversedSweepEmptiesClockwise)
{
    Fill("veil.png", kRed);
    auto* progress = stage.Add(create<RadialProgress>(*create<Sprite>("veil.png")));
    progress->SetReversed(true);
    progress->Sweep(1, 100, 0);
    // In clockwise order from the upper right. Each point lies near a corner, far from the edges
    // of the sweep at the moments it is read.
    const Vec2 quarters[] = {{60, 60}, {60, 4}, {4, 4}, {4, 60}};
    for (int emptied = 1; emptied <= 4; ++emptied) {
        EXPECT_TRUE(progress->IsSweeping());
        stage.Wait(0.25f);
        for (int quarter = 0; quarter < 4; ++quarter) {
            EXPECT_EQ(stage.ColorAt(quarters[quarter]), quarter < emptied ? kBlack : kRed)
                << emptied << ", " << quarter;
        }
    }
    EXPECT_FALSE(progress->IsSweeping());
}

} // namespace
} // namespace Zel::Engine
