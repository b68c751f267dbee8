/*
 * Drives a sound manager directly, without the game, and reads what it played and stopped from the
 * recorded audio. Delayed sounds come due as the stage's time passes.
 */
#include "services/sound/sound_manager.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>

namespace Zel::UI {
namespace {

using testing::ElementsAre;

class Sound : public testing::Test {
protected:
    Testing::Stage _stage;
    Testing::RecordedAudio _audio;
    std::shared_ptr<Kovo::Scheduler> _scheduler = std::make_shared<Kovo::Scheduler>();
    SoundManager _sound{_scheduler, true, true};
};

TEST_F(Sound, OnlyASuspendableSoundCutsOffTheOneBeforeIt)
{
    _sound.PlaySuspendable("a.mp3");
    _sound.Play("b.mp3");
    _sound.PlaySuspendable("c.mp3");
    // With the sound off, "d" is not played and does not stop "c" either, so "a" remains the only
    // one cut off.
    _sound.SetSoundOn(false);
    _sound.PlaySuspendable("d.mp3");

    EXPECT_THAT(_audio.effects, ElementsAre("Sounds/a.mp3", "Sounds/b.mp3", "Sounds/c.mp3"));
    EXPECT_THAT(_audio.stoppedEffects, ElementsAre("Sounds/a.mp3"));
}

TEST_F(Sound, ADelayedSoundNeedsItsManagerAndTheSwitchWhenItIsDue)
{
    _sound.Play("heard.mp3", 0.5f);
    _sound.Play("switched_off.mp3", 1.5f);
    // This manager dies at the end of the statement while the scheduler lives on, so its sound
    // comes due with nobody to play it.
    SoundManager(_scheduler, true, true).Play("orphan.mp3", 0.5f);
    EXPECT_THAT(_audio.effects, testing::IsEmpty());

    _stage.Wait(1);
    _sound.SetSoundOn(false);
    _stage.Wait(1);
    EXPECT_THAT(_audio.effects, ElementsAre("Sounds/heard.mp3"));
}

TEST_F(Sound, AnInterruptionNeverResumesMusicThatIsSwitchedOff)
{
    _sound.SetMusicOn(false);
    _sound.PlayMusic("main.mp3");
    _sound.PauseMusic();
    _sound.ResumeMusic();
    EXPECT_FALSE(_audio.isMusicPlaying);

    // The track asked for while the music was off is not lost: the switch alone starts it.
    _sound.SetMusicOn(true);
    EXPECT_TRUE(_audio.isMusicPlaying);
}

} // namespace
} // namespace Zel::UI
