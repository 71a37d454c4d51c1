#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/console/Console.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform {
namespace {

// Frames of a quarter second; a source with a one-second clip.
struct AudioWorld {
    AudioWorld() : host(Quarters()), scene(host) { source.SetClip(AudioClip::Make("intro", 1.f)); }
    static FrameHostSettings Quarters() {
        FrameHostSettings s;
        s.simulatedDelta = 0.25;
        return s;
    }
    FrameHost host;
    scene::Scene scene;
    AudioSource& source = scene.CreateObject("audio").AddComponent<AudioSource>();
};

TEST(AudioSource, PlaysItsClipToTheEndOrLoopsAndStops) {
    AudioWorld w;
    w.source.Play();
    EXPECT_TRUE(w.source.IsPlaying());
    w.host.StepFrames(3);
    EXPECT_DOUBLE_EQ(w.source.PlaybackTime(), 0.75);
    w.host.Step();
    EXPECT_FALSE(w.source.IsPlaying());  // a clip that does not loop ends

    w.source.SetLoop(true);
    w.source.Play();
    w.host.StepFrames(5);
    EXPECT_TRUE(w.source.IsPlaying());
    EXPECT_DOUBLE_EQ(w.source.PlaybackTime(), 0.25);
    w.source.Stop();
    EXPECT_FALSE(w.source.IsPlaying());
    EXPECT_EQ(w.source.StartCount(), 2);
}

TEST(AudioSource, ADelayedPlayStartsWhenItsDelayRunsOutAndStopCancelsIt) {
    AudioWorld w;
    w.source.PlayDelayed(0.6);
    EXPECT_TRUE(w.source.IsScheduled());
    w.host.StepFrames(2);
    EXPECT_FALSE(w.source.IsPlaying());
    w.host.Step();  // 0.75 s: started 0.15 s into the frame
    EXPECT_TRUE(w.source.IsPlaying());
    EXPECT_NEAR(w.source.PlaybackTime(), 0.15, 1e-9);

    w.source.PlayDelayed(1);
    w.source.Stop();
    w.host.StepFrames(8);
    EXPECT_FALSE(w.source.IsPlaying());
    EXPECT_EQ(w.source.StartCount(), 1);
}

TEST(AudioSource, ADisabledSourceRefusesPlaysAndDisablingStopsIt) {
    AudioWorld w;
    ConsoleRecorder console;
    w.source.SetLoop(true);
    w.source.Play();
    w.source.SetEnabled(false);
    EXPECT_FALSE(w.source.IsPlaying());

    w.source.Play();
    w.source.PlayOneShot(AudioClip::Make("click", 0.1f));
    EXPECT_FALSE(w.source.IsPlaying());
    EXPECT_TRUE(w.source.OneShotClipIds().empty());
    ASSERT_EQ(w.source.Calls().size(), 3u);
    EXPECT_FALSE(w.source.Calls()[0].Refused);
    EXPECT_TRUE(w.source.Calls()[1].Refused);
    EXPECT_TRUE(w.source.Calls()[2].Refused);
    EXPECT_EQ(console.Texts(ConsoleKind::Warning).size(), 2u);
}

// The scene's music: it plays from the start, stops while disabled and starts again when
// enabled, each time from the beginning of its clip.
TEST(AudioSource, APlayOnAwakeSourcePlaysWheneverItIsEnabledAgain) {
    AudioWorld w;
    w.source.SetLoop(true);
    w.source.SetPlayOnAwake(true);
    EXPECT_TRUE(w.source.IsPlaying());
    w.source.SetEnabled(false);
    EXPECT_FALSE(w.source.IsPlaying());
    w.source.SetEnabled(true);
    EXPECT_TRUE(w.source.IsPlaying());
    EXPECT_EQ(w.source.StartCount(), 2);
    EXPECT_EQ(w.source.PlaybackTime(), 0);
    w.source.SetPlayOnAwake(true);  // already playing: not restarted
    EXPECT_EQ(w.source.StartCount(), 2);
}

TEST(AudioSource, RecordsEachRequestWithItsVolumeAndFrame) {
    AudioWorld w;
    w.host.Step();
    w.source.SetVolume(1.5f);  // clamped
    EXPECT_EQ(w.source.Volume(), 1.f);
    w.source.SetVolume(0.5f);
    w.source.PlayOneShot(AudioClip::Make("a", 0.1f), 0.5f);
    w.source.PlayOneShot(AudioClip::Make("b", 0.1f));
    w.source.PlayDelayed(0.7);
    ASSERT_EQ(w.source.Calls().size(), 3u);
    EXPECT_EQ(w.source.Calls()[0], (AudioSourceCall{AudioSourceCallKind::PlayOneShot, "a", 0.25f, 0, 1, false}));
    EXPECT_EQ(w.source.Calls()[2], (AudioSourceCall{AudioSourceCallKind::PlayDelayed, "intro", 0.5f, 0.7, 1, false}));
    EXPECT_EQ(w.source.OneShotClipIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(w.source.IsPlaying());  // one-shots leave the main clip alone
}

// A game that plays a click on every hold tick for hours keeps only the latest requests.
TEST(AudioSource, TheRecordKeepsTheLatestRequestsOnly) {
    AudioWorld w;
    w.host.Step();
    const AudioClipRef click = AudioClip::Make("click", 0.1f);
    const std::size_t total = AudioSource::kRecordedCallsMax * 5 + 7;
    for (std::size_t i = 0; i < total; ++i) w.source.PlayOneShot(click, i + 1 == total ? 0.5f : 1.f);
    w.source.Stop();
    const auto& calls = w.source.Calls();
    ASSERT_LE(calls.size(), AudioSource::kRecordedCallsMax);
    ASSERT_GE(calls.size(), AudioSource::kRecordedCallsMax / 2);
    EXPECT_EQ(calls.back().Kind, AudioSourceCallKind::Stop);
    EXPECT_EQ(calls[calls.size() - 2].Volume, 0.5f);  // the last one-shot is the one kept
}

}  // namespace
}  // namespace tapcast::platform
