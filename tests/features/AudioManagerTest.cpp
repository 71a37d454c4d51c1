/*
 * Drives the audio manager and its parts on a simulated scene and checks which sources are enabled
 * or playing and how loud they are. Two switches, music and sounds, gate separate groups of
 * sources, and the SDK's pause event silences both until its resume. Fades, the scheduled loop and
 * hold clicks advance as the host steps, 0.1 s a frame, so the frame counts in the tests stand for
 * times.
 */
#include <gtest/gtest.h>

#include "modules/sdk/QLPCore.h"
#include "modules/sdk/SdkFacades.h"
#include "tests/features/AudioTestSupport.h"

namespace tapcast::features {
namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        // The SDK event is static and outlives a single test, so the facades are reset before Init
        // subscribes and again at the end, while the scene still exists.
        modules::SdkFacades::ResetForTests();
        a.manager->Init();
        a.manager->TurnMusic(true);
        a.manager->TurnSounds(true);
    }
    ~AudioManagerTest() override { modules::SdkFacades::ResetForTests(); }

    static void SdkPause(bool paused) { modules::QLPCore::PauseGameMusicEvent().Raise(paused); }
    bool SoundsOn() { return a.Sound(1).Enabled() && a.switchSource->Enabled() && a.clicks->Enabled(); }

    test::AudioScene a;
};

TEST_F(AudioManagerTest, InitTakesTheFullVolumesAndRefusesAMissingPart) {
    EXPECT_FLOAT_EQ(a.manager->BackgroundMusic().MaxVolume(), 0.8f);
    EXPECT_FLOAT_EQ(a.manager->Fireboost().BoostMaxVolume(), 0.6f);

    AudioManager& bare = a.scene.CreateObject("bare").AddComponent<AudioManager>();
    EXPECT_THROW(bare.Init(), std::logic_error);
}

TEST_F(AudioManagerTest, SwitchesEnableAndDisableTheirSources) {
    a.manager->TurnSounds(false);
    for (int kind = 1; kind <= 10; ++kind) EXPECT_FALSE(a.Sound(kind).Enabled()) << kind;
    EXPECT_FALSE(a.switchSource->Enabled());
    EXPECT_FALSE(a.clicks->Enabled());
    EXPECT_TRUE(a.music->Enabled());  // music is the other switch
    EXPECT_TRUE(a.loop->Enabled());

    a.manager->TurnMusic(false);
    EXPECT_FALSE(a.music->Enabled());
    EXPECT_FALSE(a.intro->Enabled());
    EXPECT_FALSE(a.loop->Enabled());
    EXPECT_FALSE(a.manager->IsTurnMusicOn());
    EXPECT_FALSE(a.manager->IsTurnSoundsOn());
}

TEST_F(AudioManagerTest, TheSdkPauseSilencesAllAndItsResumeRestoresTheSwitchesBefore) {
    a.manager->TurnMusic(false);  // the player's choice: music off, sounds on
    SdkPause(true);
    EXPECT_FALSE(SoundsOn());
    SdkPause(false);
    EXPECT_TRUE(SoundsOn());
    EXPECT_FALSE(a.music->Enabled());

    // A second pause before the resume keeps what the first saved.
    SdkPause(true);
    // Were the second pause to save again, it would store both switches as off and the resume
    // would leave the sounds silent.
    SdkPause(true);
    SdkPause(false);
    EXPECT_TRUE(SoundsOn());
}

// A resume with nothing saved must not overwrite the switches; one off and one on would expose a
// reset to either state. The suite has its own name because GoogleTest refuses TEST and TEST_F in
// one suite.
TEST(AudioManagerSdk, AResumeBeforeAnyPauseChangesNothing) {
    modules::SdkFacades::ResetForTests();
    test::AudioScene a;
    a.manager->Init();
    a.manager->TurnMusic(false);
    a.manager->TurnSounds(true);
    modules::QLPCore::PauseGameMusicEvent().Raise(false);
    EXPECT_FALSE(a.music->Enabled());
    EXPECT_TRUE(a.Sound(2).Enabled());
    modules::SdkFacades::ResetForTests();
}

TEST_F(AudioManagerTest, ARepeatedInitKeepsOneSubscriptionAndTheSceneVolumes) {
    // The fade leaves the source below 0.8 when Init runs again, so an Init that took the current
    // volume as the full one would fail the MaxVolume check.
    a.manager->BackgroundMusic().TransitTo(0.f);
    a.host.StepFrames(5);  // half way down
    a.manager->Free();
    EXPECT_FALSE(modules::QLPCore::PauseGameMusicEvent().HasHandlers());
    a.manager->Init();
    a.manager->Init();
    EXPECT_FLOAT_EQ(a.manager->BackgroundMusic().MaxVolume(), 0.8f);

    SdkPause(true);
    SdkPause(false);
    EXPECT_TRUE(SoundsOn());
    EXPECT_TRUE(a.music->Enabled());
}

TEST_F(AudioManagerTest, ASoundKindFindsItsSourceAndNoSoundNone) {
    EXPECT_EQ(a.manager->SourceOf(shell::ESoundType::NoSound), nullptr);
    EXPECT_EQ(a.manager->SourceOf(static_cast<shell::ESoundType>(11)), nullptr);
    EXPECT_EQ(a.manager->SourceOf(static_cast<shell::ESoundType>(-1)), nullptr);
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_EQ(a.manager->SourceOf(static_cast<shell::ESoundType>(kind))->Source(), &a.Sound(kind)) << kind;
}

// ---- the parts ----

TEST_F(AudioManagerTest, TheMusicFadesAtItsSpeedAndLandsOnItsTarget) {
    AudioBackgroundMusic& music = a.manager->BackgroundMusic();
    music.TransitVolumeTo(0.f);  // 0.8 down by 0.5 * 0.8 per second: 2 s
    a.host.StepFrames(10);
    EXPECT_NEAR(a.music->Volume(), 0.4f, 1e-5);
    a.host.StepFrames(10);
    EXPECT_EQ(a.music->Volume(), 0.f);
    EXPECT_FALSE(music.IsTransition());

    music.TransitVolumeToMax();
    // The way back also takes 2 s; 25 frames leave half a second over, so the volume must stop at
    // its target and not pass it.
    a.host.StepFrames(25);
    EXPECT_EQ(a.music->Volume(), 0.8f);  // exactly, not a float short of it
    EXPECT_FALSE(music.IsTransition());
}

TEST_F(AudioManagerTest, TheBoostPlaysItsIntroThenTheLoopAndFadesOutAfterItsStop) {
    AudioFireboost& boost = a.manager->Fireboost();
    boost.FireboostStart();
    boost.FireboostStart();  // once
    EXPECT_EQ(a.intro->StartCount(), 1);
    EXPECT_FLOAT_EQ(a.loop->Volume(), 0.6f);
    ASSERT_TRUE(a.loop->IsScheduled());
    EXPECT_DOUBLE_EQ(a.loop->Calls().back().Delay, 2.0 - 0.3);
    // The loop is due 1.7 s after the start, and 18 frames make 1.8 s.
    a.host.StepFrames(18);
    EXPECT_TRUE(a.loop->IsPlaying());

    boost.FireboostStop();
    a.host.StepFrames(20);  // 0.6 down by 0.5 * 0.6 per second: 2 s
    EXPECT_LT(a.loop->Volume(), 0.1f);
    // Twenty summed steps may end a rounding error above zero, so the exact checks wait two more
    // frames.
    a.host.StepFrames(2);
    EXPECT_EQ(a.loop->Volume(), 0.f);
    EXPECT_FALSE(a.loop->IsPlaying());
}

TEST_F(AudioManagerTest, MusicOffAndOnDuringABoostStartsItsSoundAgain) {
    a.manager->Fireboost().FireboostStart();
    a.manager->TurnMusic(false);
    EXPECT_FALSE(a.loop->IsScheduled());
    a.manager->TurnMusic(true);
    // Turning the music off cancelled the scheduled loop, so turning it on begins again from the
    // intro, which is its second start.
    EXPECT_EQ(a.intro->StartCount(), 2);
    EXPECT_TRUE(a.loop->IsScheduled());

    // A boost that starts with the music off stays silent until the music comes back.
    a.manager->Fireboost().FireboostStop();
    a.manager->TurnMusic(false);
    a.manager->Fireboost().FireboostStart();
    EXPECT_EQ(a.intro->StartCount(), 2);
}

TEST_F(AudioManagerTest, EachSwitchClipIsHeardOnceBeforeAnyRepeats) {
    AudioStuffSwitch& sw = a.manager->StuffSwitch();
    for (int i = 0; i < 6; ++i) sw.PlaySingleSwitch();
    const std::vector<std::string> played = a.switchSource->OneShotClipIds();
    ASSERT_EQ(played.size(), 6u);
    // Compares plays 0 and 1, 2 and 3, 4 and 5; plays 1 and 2 may match, as a new round can open
    // with the clip that ended the last.
    for (std::size_t pair = 0; pair < 6; pair += 2) EXPECT_NE(played[pair], played[pair + 1]) << pair;

    a.manager->TurnSounds(false);
    sw.PlaySingleSwitch();
    EXPECT_EQ(a.switchSource->OneShotClipIds().size(), 6u);
}

TEST(AudioClips, AnEmptyClipArrayPlaysNothing) {
    test::AudioScene a;
    AudioStuffSwitch& empty = a.scene.CreateObject("empty").AddComponent<AudioStuffSwitch>();
    empty.Setup({}, *a.switchSource);
    EXPECT_NO_THROW(empty.PlaySingleSwitch());
    EXPECT_TRUE(a.switchSource->Calls().empty());
}

TEST_F(AudioManagerTest, HoldClicksFollowTheEmissionRateAndStopOnHoldEndOrBoost) {
    AudioTapHold& hold = a.manager->TapHold();
    a.host.Step();
    hold.OnHoldStarted();
    EXPECT_EQ(a.clicks->OneShotClipIds().size(), 1u);  // one at once
    a.host.StepFrames(13);                             // 1.3 s: three more, every 0.4 s
    // Clicks fall at 0, 0.4, 0.8 and 1.2 s; the next would come at 1.6 s.
    EXPECT_EQ(a.clicks->OneShotClipIds().size(), 4u);

    hold.SetFireboostActive(true);
    a.host.StepFrames(8);
    EXPECT_EQ(a.clicks->OneShotClipIds().size(), 4u);
    // The boost is lifted before the hold ends, with no frame between, so the silence over the
    // next 0.8 s comes from the stopped hold alone.
    hold.SetFireboostActive(false);
    hold.OnHoldStopped();
    a.host.StepFrames(8);
    EXPECT_EQ(a.clicks->OneShotClipIds().size(), 4u);
    EXPECT_DOUBLE_EQ(hold.DeltaTime(), 0.4);
}

}  // namespace
}  // namespace tapcast::features
