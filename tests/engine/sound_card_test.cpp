/*
 * Plays generated sound files through SoundCard on SDL's dummy driver and asks the card what is
 * being heard. The driver is chosen through the environment and must be set before a card is made.
 */
#include "engine/audio/sound_card.h"

#include "engine/platform/files.h"
#include "tests/common/temporary_directory.h"

#include <gtest/gtest.h>

namespace Zel::Engine {
namespace {

// A minute of 8-bit sound at 1000 samples a second, so that nothing ends during a test.
std::string MakeWave()
{
    using namespace std::string_literals;
    // The s suffix is needed because the header contains zero bytes, at which a plain C string
    // would end.
    return "RIFF\x84\xEA\0\0WAVEfmt \x10\0\0\0\1\0\1\0\xE8\3\0\0\xE8\3\0\0\1\0\x08\0data\x60\xEA\0\0"s +
           std::string(60'000, '\x80');
}

class Sound : public testing::Test {
protected:
    Sound()
    {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        folder.Write("long.wav", MakeWave());
        Files::SetResourceRoot(folder.GetPath());
    }

    Testing::TemporaryDirectory folder;
};

TEST_F(Sound, EffectsOverlapAndAStaleIdStopsNothing)
{
    SoundCard card;
    const auto first = card.PlayEffect("long.wav");
    card.PlayEffect("long.wav");
    EXPECT_EQ(card.CountEffectsHeard(), 2);
    card.StopEffect(first);
    EXPECT_EQ(card.CountEffectsHeard(), 1);

    // This effect may take the place that the stopped one left. The old id must not reach it, so
    // the count stays at 2.
    card.PlayEffect("long.wav");
    card.StopEffect(first);
    card.StopEffect(Audio::kNoEffect);
    EXPECT_EQ(card.CountEffectsHeard(), 2);
}

TEST_F(Sound, NothingIsHeardDuringSleepAndOnlyUnpausedMusicAfterIt)
{
    SoundCard card;
    card.PlayMusic("long.wav");
    card.PlayEffect("long.wav");
    card.Sleep();
    EXPECT_FALSE(card.IsMusicHeard());
    card.Wake();
    EXPECT_TRUE(card.IsMusicHeard());
    // Effects are dropped by sleep and do not come back, while music goes on.
    EXPECT_EQ(card.CountEffectsHeard(), 0);

    // A pause made before sleep has to outlast waking, until ResumeMusic is called.
    card.PauseMusic();
    card.Sleep();
    card.Wake();
    EXPECT_FALSE(card.IsMusicHeard());
    card.ResumeMusic();
    EXPECT_TRUE(card.IsMusicHeard());
}

TEST_F(Sound, AMissingOrDamagedFileOrAMissingDevicePlaysNothing)
{
    folder.Write("empty.wav", "");
    // Thirty bytes end inside the header, before any sample.
    folder.Write("cut.wav", MakeWave().substr(0, 30));
    folder.Write("text.mp3", "not a sound at all");
    // The last pair names a good file, so there only the device can be at fault.
    const std::pair<const char*, const char*> cases[] = {{"dummy", ""},          {"dummy", "missing.mp3"},
                                                         {"dummy", "empty.wav"}, {"dummy", "cut.wav"},
                                                         {"dummy", "text.mp3"},  {"absent", "long.wav"}};
    for (const auto& [driver, name] : cases) {
        setenv("SDL_AUDIODRIVER", driver, true);
        SoundCard card;
        EXPECT_EQ(card.PlayEffect(name), Audio::kNoEffect) << name;
        card.PlayMusic(name);
        // Resuming after a failed start must not bring anything to life.
        card.ResumeMusic();
        EXPECT_FALSE(card.IsMusicHeard()) << name;
    }
}

} // namespace
} // namespace Zel::Engine
