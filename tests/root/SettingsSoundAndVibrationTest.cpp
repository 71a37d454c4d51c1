// Sound and vibration over the game's own scene and shipped data, following the switches the
// player flips on the settings screen: a button press plays its kind's source and gives one
// light vibration; sounds off silences the buttons, the switch sound and the hold clicks while
// the music plays; music off silences the music and the boost sound, which starts again when
// music comes back during a boost; a rewarded video silences both and its end brings the
// switches back, after a game restart too; a boost fades the music out and back in; vibration
// off stops every vibration.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/audio/Commands/AudioSingleSwitchPlayCmd.h"
#include "features/audio/Services/AudioManager.h"
#include "features/fireboost/Commands/FireboostStartCmd.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/vibration/Services/VibrationManager.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "modules/ads/AdsManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/audio/AudioSource.h"
#include "platform/vibration/VibrationDevice.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/SettingsFlowTest.h"

namespace tapcast::root::test {
namespace {

using features::FireboostService;
using platform::AudioSource;
using platform::VibrationCall;
using platform::VibrationCallKind;
using platform::VibrationDevice;
using shell::ESoundType;

// Drives a launched game through a SettingsRun, by taps on scene buttons or by commands added to
// its signals, and steps the host's frames so they take effect. The tests then read the result
// from the audio sources' counters, call logs and switches, or from the calls the vibration device
// recorded. The sources are reached through the running game, so the helpers need a started run.
// The vibration device is one instance shared by the whole process, so it is reset around each
// test. Counts are compared with a baseline taken just before the action.
class SettingsSoundTest : public ::testing::Test {
protected:
    SettingsSoundTest() { VibrationDevice::Instance().Reset(); }
    ~SettingsSoundTest() override { VibrationDevice::Instance().Reset(); }

    static AudioSource& SoundOf(SettingsRun& run, ESoundType type) {
        return *run.launch.game->Audio().SourceOf(type)->Source();
    }
    static AudioSource& Music(SettingsRun& run) { return *run.launch.game->Audio().BackgroundMusic().Source(); }
    static AudioSource& Intro(SettingsRun& run) { return *run.launch.game->Audio().Fireboost().Intro(); }
    static AudioSource& Loop(SettingsRun& run) { return *run.launch.game->Audio().Fireboost().LoopSource(); }
    static ui::UiButton& SettingsButton(SettingsRun& run) {
        return run.launch.game->MainPanels().TopPanel.Require()._settingsButton.Require();
    }
    // Settings opened, the switch tapped, the screen closed.
    static void FlipOnTheScreen(SettingsRun& run, platform::scene::Ref<features::UiSettingsButton> features::UiSettingsScreen::*which) {
        // An ASSERT returns from this function alone, so after a failure here the test body goes
        // on; that is why tests check the resulting switch or source themselves. The member
        // pointer picks the button, so one helper serves both the sounds and the music switch.
        ASSERT_TRUE(run.OpenSettings());
        features::UiSettingsScreen& screen = run.Screen();
        run.Tap((screen.*which).Require()._button.Require());
        run.Tap(screen._closeButton.Require());
        // Hiding takes frames, so the caller gets control back once the screen is gone, or a
        // failure after 30 frames.
        ASSERT_TRUE(run.launch.host.StepUntil([&] { return !screen.IsShown(); }, 30));
    }
    // Adds the start command and steps until the service reports the boost, false if 60 frames
    // pass first. Part of the boost, and of the music's fade, may already be over when this
    // returns.
    static bool StartFireboost(SettingsRun& run, float duration) {
        auto& start = run.Context().PlixSignals().Get<features::FireboostStartCmd>().Add();
        start.Mult = 2;
        start.Duration = duration;
        return run.launch.host.StepUntil([&] { return run.Service<FireboostService>().IsGoing(); }, 60);
    }
    // The vibrations asked for since `from` calls.
    static std::vector<VibrationCall> CallsSince(std::size_t from) {
        // The start index is clamped to the size: with 2 calls recorded and a start of 5, both
        // iterators are the end and the result is empty instead of out of range.
        const std::vector<VibrationCall> all = VibrationDevice::Instance().Calls();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    // A fixture member outlives the locals of the test body, so the folder is still there while
    // the run shuts down.
    tapcast::testing::TempDir dir;
};

TEST_F(SettingsSoundTest, APressPlaysItsKindOnceAndThreeCommandsOfAKindInOneFrameRestartOneSource) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    AudioSource& tap = SoundOf(run, ESoundType::ButtonTap);
    // Starts are counted from here, so sounds played during start-up do not matter.
    const int before = tap.StartCount();
    run.Down(SettingsButton(run).Owner());
    // The sound belongs to the finger going down; the release below must leave the count as it is.
    EXPECT_EQ(tap.StartCount(), before + 1);
    run.Up();
    EXPECT_EQ(tap.StartCount(), before + 1) << "the click played it again";
    // The press sound has to end first, otherwise the later check that the source is playing could
    // be met by the press and not by the commands.
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return !tap.IsPlaying(); }, 60));

    auto& commands = run.Context().PlixSignals().Get<shell::AudioPlayCmd>();
    for (int i = 0; i < 3; ++i) commands.Add().SoundType = ESoundType::ButtonTap;
    // This empties the call log but not the start count, which still includes the press: one press
    // and three commands make four.
    tap.ClearCalls();
    run.launch.host.StepFrames(1);
    // One source restarted three times: one sound from its start, nothing overlapping.
    EXPECT_EQ(tap.StartCount(), before + 4);
    EXPECT_TRUE(tap.IsPlaying());
    // One-shot clips would play on top of each other, so none may have been used.
    EXPECT_TRUE(tap.OneShotClipIds().empty());
    // The loop also passes on an empty log; that the plays happened is proved by the start count.
    for (const platform::AudioSourceCall& call : tap.Calls()) EXPECT_EQ(call.Kind, platform::AudioSourceCallKind::Play);
}

TEST_F(SettingsSoundTest, SoundsOffOnTheScreenSilencesButtonsTheSwitchSoundAndTheHoldClicksWhileTheMusicPlays) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    // Music must be heard before the switch is flipped, or finding it playing at the end would say
    // little.
    EXPECT_TRUE(Music(run).IsPlaying()) << "the music does not play";
    FlipOnTheScreen(run, &features::UiSettingsScreen::_soundsButton);
    ASSERT_FALSE(run.Context().Models().Settings->IsSoundsOn);

    AudioSource& tap = SoundOf(run, ESoundType::ButtonTap);
    const int taps = tap.StartCount();
    // This tap also opens the settings screen, which is closed again before the hold.
    run.Tap(SettingsButton(run));
    EXPECT_EQ(tap.StartCount(), taps);

    features::AudioManager& audio = run.launch.game->Audio();
    // The switch and hold sounds are checked by their one-shot clips, not by start count, so the
    // log is cleared just before each action.
    audio.StuffSwitch().Source()->ClearCalls();
    run.Context().PlixSignals().Get<features::AudioSingleSwitchPlayCmd>().Add();
    run.launch.host.StepFrames(1);
    EXPECT_TRUE(audio.StuffSwitch().Source()->OneShotClipIds().empty());

    // A hold in the middle of the screen, for two seconds.
    run.Tap(run.Screen()._closeButton.Require());
    audio.TapHold().Source()->ClearCalls();
    run.launch.scene.GetInput().TouchDown({270, 480});
    // The finger stays down while the game runs, the time in which hold clicks would be recorded.
    run.launch.host.StepFor(2);
    run.launch.scene.GetInput().TouchUp();
    run.launch.host.StepFrames(2);
    EXPECT_TRUE(audio.TapHold().Source()->OneShotClipIds().empty());

    EXPECT_TRUE(Music(run).Enabled());
    EXPECT_TRUE(Music(run).IsPlaying());
}

TEST_F(SettingsSoundTest, MusicOffSilencesTheMusicAndTheBoostSoundWhichStartsAgainWhenMusicComesBackDuringABoost) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    // A boost of 60 seconds has to last through the fade and two visits to the settings screen.
    ASSERT_TRUE(StartFireboost(run, 60));
    // A full fade takes one over the speed, and the extra tenth is margin: at a speed of 2 the
    // fade is 0.5 seconds and the wait 0.55.
    run.launch.host.StepFor(1.1 / run.launch.game->Audio().VolumeChangeSpeed());  // the music faded out
    const int intros = Intro(run).StartCount();
    EXPECT_GE(intros, 1) << "the boost sound did not start";

    FlipOnTheScreen(run, &features::UiSettingsScreen::_musicButton);
    EXPECT_FALSE(Music(run).Enabled());
    EXPECT_FALSE(Music(run).IsPlaying());
    EXPECT_FALSE(Intro(run).Enabled());
    EXPECT_FALSE(Loop(run).Enabled());
    EXPECT_FALSE(Loop(run).IsPlaying());

    FlipOnTheScreen(run, &features::UiSettingsScreen::_musicButton);
    ASSERT_TRUE(run.Service<FireboostService>().IsGoing());
    EXPECT_TRUE(Music(run).Enabled());
    // Exactly one more start: the boost sound begins again from its intro, and once.
    EXPECT_EQ(Intro(run).StartCount(), intros + 1) << "the boost sound did not start again";
    // While the intro is still running the loop is merely scheduled to follow it, so either state
    // is right.
    EXPECT_TRUE(Loop(run).IsPlaying() || Loop(run).IsScheduled());
    // Switching the music on enables its source again but must not undo the boost's fade.
    EXPECT_EQ(Music(run).Volume(), 0) << "the background music is heard during the boost";
}

// The music's volume `seconds` from now.
float MusicAfter(SettingsRun& run, double seconds) {
    // Each call moves the game on, so successive calls add up: half a fade, then half a fade and
    // 0.1 seconds, reads the volume 0.1 seconds past the end of the fade.
    run.launch.host.StepFor(seconds);
    return run.launch.game->Audio().BackgroundMusic().Source()->Volume();
}

TEST_F(SettingsSoundTest, ABoostFadesTheMusicOutInOneOverTheSpeedSecondsAndBackInAfterIt) {
    SettingsRun run(dir.path());
    ASSERT_TRUE(run.Start());
    features::AudioManager& audio = run.launch.game->Audio();
    const float full = Music(run).Volume();
    const double fade = 1.0 / audio.VolumeChangeSpeed();
    // With a full volume of zero the fade would have nothing to show.
    ASSERT_GT(full, 0);
    // Three fades long, so the music can reach silence and be measured there before the boost
    // ends.
    ASSERT_TRUE(StartFireboost(run, 3 * fade));
    // Within a tenth of the full volume, because the start and the end of a fade are noticed on
    // whole frames: for a full volume of 0.8 this accepts 0.32 to 0.48.
    EXPECT_NEAR(MusicAfter(run, fade / 2), full / 2, full * 0.1f);
    EXPECT_EQ(MusicAfter(run, fade / 2 + 0.1), 0);
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return !run.Service<FireboostService>().IsGoing(); }, 60 * 60));
    EXPECT_NEAR(MusicAfter(run, fade / 2), full / 2, full * 0.1f);
    EXPECT_FLOAT_EQ(MusicAfter(run, fade / 2 + 0.1), full);
}

struct AdsRun {
    explicit AdsRun(const std::filesystem::path& folder) : run(folder), ads(run.launch.host, Network()) {}
    ~AdsRun() { run.launch.game.reset(); }  // the ads module leaves the network before it goes

    // Static because it is called in the constructor's initializer list, where the ad network is
    // still being built.
    static platform::AdNetworkSettings Network() {
        platform::AdNetworkSettings s;
        s.rewarded.loadDelaySeconds = 0;
        // Long enough to leave frames between the pause and the result in which the silenced
        // sources can be checked.
        s.rewarded.lengthSeconds = 5;
        // No interstitial is filled, so the rewarded video is the one ad that can pause the audio.
        s.interstitial.fills = false;
        s.pauseGameMusic = true;
        return s;
    }

    // Must stay before the ad network, whose constructor takes this run's host. Members are
    // destroyed in reverse order, so the network goes first, and the destructor body drops the
    // game while both still exist.
    SettingsRun run;
    platform::SimulatedAdNetwork ads;
};

TEST_F(SettingsSoundTest, ARewardedVideoSilencesMusicAndSoundsAndItsEndBringsTheSwitchesBackAlsoAfterARestart) {
    AdsRun a(dir.path());
    SettingsRun& run = a.run;
    ASSERT_TRUE(run.Start());
    // With one switch on and one off, restoring the player's choice can be told from simply
    // turning everything on.
    FlipOnTheScreen(run, &features::UiSettingsScreen::_soundsButton);  // music on, sounds off
    // This reference is also used after the restart below, so the test relies on the restart
    // keeping the same audio manager.
    features::AudioManager& audio = run.launch.game->Audio();
    for (int restarts = 0; restarts <= 1; ++restarts) {
        SCOPED_TRACE(restarts);
        if (restarts > 0) {
            ASSERT_TRUE(run.Restart());
        }
        ASSERT_TRUE(audio.IsTurnMusicOn());
        ASSERT_FALSE(audio.IsTurnSoundsOn());
        // Empty until the callback runs, which marks the end of the video; whether it counted as
        // watched is not checked.
        std::optional<bool> result;
        ASSERT_TRUE(run.Context().AdsManager().TryStartRewarded("test", [&](bool watched) { result = watched; }));
        ASSERT_TRUE(run.launch.host.StepUntil([&] { return audio.IsSdkPaused(); }, 600)) << "the video did not pause the music";
        EXPECT_FALSE(Music(run).Enabled());
        EXPECT_FALSE(SoundOf(run, ESoundType::ButtonTap).Enabled());
        ASSERT_TRUE(run.launch.host.StepUntil([&] { return result.has_value(); }, 60 * 60));
        // The callback may come before the audio has resumed, so two more frames are given.
        run.launch.host.StepFrames(2);
        EXPECT_FALSE(audio.IsSdkPaused());
        EXPECT_TRUE(Music(run).Enabled()) << "the music did not come back";
        EXPECT_TRUE(Music(run).IsPlaying());
        EXPECT_FALSE(SoundOf(run, ESoundType::ButtonTap).Enabled()) << "sounds came back though switched off";
    }
}

TEST_F(SettingsSoundTest, AButtonPressAndARelocationVibrateOnceByTheHapticSettingUntilTheSwitchIsOff) {
    const std::int32_t tick = VibrationDevice::Instance().HapticConstant(features::VibrationManager::kHapticLightName);
    struct Case {
        const char* name;
        std::optional<std::int32_t> haptic;
        VibrationCall light, heavy;
    };
    // The haptic setting shifts both strengths: without it a press vibrates with 25 and a
    // relocation with 50; with it a press becomes haptic feedback with the device's constant and a
    // relocation gets the 25.
    const Case cases[] = {
        {"haptic setting missing", std::nullopt, {VibrationCallKind::Vibrate, 25, 0, 0}, {VibrationCallKind::Vibrate, 50, 0, 0}},
        {"haptic setting on", 1, {VibrationCallKind::HapticFeedback, 0, tick, 0}, {VibrationCallKind::Vibrate, 25, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VibrationDevice::Instance().Reset();
        // Set after the reset and before the game starts, so the whole run sees this value.
        VibrationDevice::Instance().SetHapticSetting(c.haptic);
        // Each case needs a new game: the wait below is for area 1, which a save from the earlier
        // case could already have reached.
        tapcast::testing::TempDir folder;
        SettingsRun run(folder.path());
        ASSERT_TRUE(run.Start());
        // Expected calls carry frame zero, so the recorded frame numbers are cleared before
        // comparing.
        const auto without = [](std::vector<VibrationCall> calls) {
            for (VibrationCall& call : calls) call.Frame = 0;
            return calls;
        };

        std::size_t from = VibrationDevice::Instance().Calls().size();
        run.Tap(SettingsButton(run));
        EXPECT_EQ(without(CallsSince(from)), (std::vector<VibrationCall>{c.light})) << "a button press";
        run.Tap(run.Screen()._closeButton.Require());
        // Gives the closing press time to finish, keeping its vibration out of the relocation's
        // frame.
        run.launch.host.StepFrames(30);

        // Money for the whole area, then the relocation: the frame it completes in vibrates once.
        features::MoneyService& money = run.Service<features::MoneyService>();
        auto& area = run.Service<features::AreaService>();
        money.Change(area.TotalMoneyInArea(), true, shell::ESource::QA, run.Context().PlixSignals().Get<shell::MoneyChangedEvent>());
        run.launch.host.StepFrames(2);
        ASSERT_TRUE(area.IsRelocAvailable());
        run.Context().PlixSignals().Get<features::AreaRelocateCmd>().Add();
        ASSERT_TRUE(run.launch.host.StepUntil([&] { return area.Area() == 1; }, 600));
        // The wait stops in the frame where the area changes, so its number picks out the
        // relocation's own calls from others made while waiting.
        const std::uint64_t relocated = run.launch.host.FrameCount();
        std::vector<VibrationCall> inThatFrame;
        for (const VibrationCall& call : VibrationDevice::Instance().Calls())
            if (call.Frame == relocated) inThatFrame.push_back(call);
        EXPECT_EQ(without(inThatFrame), (std::vector<VibrationCall>{c.heavy})) << "a relocation";
    }

    // Off on the screen: the switch's own press still vibrates, nothing after it does, not
    // even a relocation.
    VibrationDevice::Instance().Reset();
    tapcast::testing::TempDir folder;
    SettingsRun run(folder.path());
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(run.OpenSettings());
    run.Tap(run.Screen()._vibroButton.Require()._button.Require());
    ASSERT_FALSE(run.Context().Models().Settings->IsVibroOn);
    // Taken after the switch's tap, which leaves that tap's own vibration out of the count.
    const std::size_t from = VibrationDevice::Instance().Calls().size();
    run.Tap(run.Screen()._closeButton.Require());
    run.Tap(SettingsButton(run));
    auto& area = run.Service<features::AreaService>();
    run.Service<features::MoneyService>().Change(area.TotalMoneyInArea(), true, shell::ESource::QA,
                                                 run.Context().PlixSignals().Get<shell::MoneyChangedEvent>());
    run.launch.host.StepFrames(2);
    run.Context().PlixSignals().Get<features::AreaRelocateCmd>().Add();
    // The relocation must really complete, since the empty list below would otherwise prove
    // nothing about it.
    ASSERT_TRUE(run.launch.host.StepUntil([&] { return area.Area() == 1; }, 600));
    EXPECT_TRUE(CallsSince(from).empty());
}

}  // namespace
}  // namespace tapcast::root::test
