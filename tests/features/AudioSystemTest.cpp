/*
 * Drives the audio system one frame at a time over a scene of audio sources and checks which clips
 * start and how loud the music is afterwards. A test describes a frame's input, Step turns it into
 * signals and service states, runs the system, ends the signals' frame and lets the host advance
 * by a tenth of a second. The fixture fills configs, models and the registry before it builds the
 * services from them, and injects the signals before the system is initialised. Each test calls
 * Init before its first Step, because the saved switches are taken up there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/audio/Systems/AudioSystem.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/RegisterNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "modules/sdk/SdkFacades.h"
#include "tests/features/AudioTestSupport.h"
#include "tests/features/SettingsTestSupport.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::features {
namespace {

using shell::EDonateId;
using shell::ESoundType;

// The pointer stays null until the fixture's constructor sets it, so the system is given this
// context after that, in Init.
class AudioContext final : public testing::TestContextForSystems {
public:
    features::AudioManager* manager = nullptr;
    features::AudioManager& AudioManager() const override { return Need(manager, "AudioManager"); }
};

// What earlier systems added in one frame.
struct Frame {
    // Plain ints let a test pass values outside 1 to 10 as well; Step casts them to ESoundType
    // unchecked.
    std::vector<int> sounds;  // AudioPlayCmd kinds
    std::vector<ESettingType> settings;
    bool holdStarted = false;
    bool holdEnded = false;
    // The order counts: the service state is overwritten for each entry, so the last one stands
    // when the system runs.
    std::vector<bool> fireboost;  // IsGoing of each change
    int switches = 0;
    std::vector<EDonateId> donates;
    bool narrativeStarted = false;
    bool narrativeEnded = false;
};

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        // The facades are static and outlive a test, so they are reset both here and in the
        // destructor to keep one test's state out of the next.
        modules::SdkFacades::ResetForTests();
        models.FixNulls();
        // The services context takes configs, models and the registry, so all three are filled
        // before it is built.
        configs.Narrative = std::make_shared<ConfigNarrative>();
        configs.Area = std::make_shared<ConfigArea>();
        test::RegisterSettingsService(registry);
        RegisterFireboost(registry);
        RegisterNarrative(registry);
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, configs, models);
        context.services = services.get();
        context.manager = a.manager;
        a.manager->Init();
        plix::PlixInjector(signals).Inject(system);
    }
    ~AudioSystemTest() override { modules::SdkFacades::ResetForTests(); }

    // The switches go into the model first, since system.Init applies the values it finds there.
    void Init(bool musicOn = true, bool soundsOn = true) {
        models.Settings->IsMusicOn = musicOn;
        models.Settings->IsSoundsOn = soundsOn;
        system.Init(context);
    }

    // The system's run of a frame, then the frame itself (fades and clicks move).
    void Step(const Frame& f) {
        for (int kind : f.sounds) signals.Get<shell::AudioPlayCmd>().Add().SoundType = static_cast<ESoundType>(kind);
        for (ESettingType type : f.settings) signals.Get<SettingsOptionChangedEvent>().Add().SettingType = type;
        if (f.holdStarted) signals.Get<shell::TapHoldStartedEvent>().Add();
        if (f.holdEnded) signals.Get<shell::TapHoldEndedEvent>().Add();
        // The fireboost and the narrative scenes set their services' states as they raise their events.
        for (bool going : f.fireboost) {
            // Each change raises its own event, so {false, true} gives two events in one frame and
            // leaves the service Going.
            signals.Get<shell::FireboostStateChangedEvent>().Add().IsGoing = going;
            services->Get<FireboostService>().SetState(going ? FireboostService::EState::Going : FireboostService::EState::Stop);
        }
        // The end is applied before the start, so a frame holding both leaves the narrative going.
        if (f.narrativeEnded) services->Get<NarrativeService>().SetIsGoing(false);
        if (f.narrativeStarted) services->Get<NarrativeService>().SetIsGoing(true);
        for (int i = 0; i < f.switches; ++i) signals.Get<AudioSingleSwitchPlayCmd>().Add();
        for (EDonateId id : f.donates) signals.Get<shell::DonateDoneEvent>().Add().Id = id;
        if (f.narrativeStarted) signals.Get<shell::NarrativeStartedEvent>().Add();
        if (f.narrativeEnded) signals.Get<shell::NarrativeEndedEvent>().Add();
        // The system must run while the frame's signals are still there. Sounds start in this
        // call, while fades and later clicks move in the host step, so a volume checked right
        // after one Step has had a single tenth of a second to change.
        system.Run();
        signals.OnFrameEnd();
        a.host.Step();
    }
    void Idle(int frames) {
        // An empty frame is 0.1 s, so Idle(25) is 2.5 s and outlasts the full fade of 2 s.
        for (int i = 0; i < frames; ++i) Step({});
    }
    float MusicVolume() const { return a.music->Volume(); }

    // Members are destroyed in reverse order: the system goes first, then the signals and services
    // it was given, and the scene with the manager last.
    test::AudioScene a;
    shell::ConfigsContext configs;
    shell::ModelsContext models;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    AudioContext context;
    plix::PlixSignalsContext signals;
    AudioSystem system;
};

using Starts = std::vector<int>;

TEST_F(AudioSystemTest, EachCommandPlaysItsKindAndRepeatsRestartOneSource) {
    Init();
    // Kinds 0, 11 and -3 lie outside 1 to 10 and start nothing; kind 1 starts three times, kinds 5
    // and 10 once each.
    Step({.sounds = {1, 1, 1, 0, 11, -3, 10, 5}});
    EXPECT_EQ(a.SoundStarts(), (Starts{3, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(a.Sound(1).IsPlaying());  // three restarts, one sound heard
}

TEST_F(AudioSystemTest, TheSavedSwitchesApplyAtInitAndTheirChangesFollow) {
    Init(true, false);
    Step({.sounds = {2}, .switches = 1});
    // The parentheses make ten zeros, one for each kind.
    EXPECT_EQ(a.SoundStarts(), Starts(10, 0));
    EXPECT_TRUE(a.switchSource->Calls().empty());
    EXPECT_TRUE(a.music->Enabled());

    models.Settings->IsSoundsOn = true;
    models.Settings->IsMusicOn = false;
    // The model already says sounds on and music off, but the system keeps its old state until an
    // event of the matching setting type arrives.
    Step({.sounds = {2}, .settings = {ESettingType::Vibro}});
    EXPECT_EQ(a.SoundStarts()[1], 0);  // a vibration switch turns nothing
    EXPECT_TRUE(a.music->Enabled());
    Step({.sounds = {2}, .settings = {ESettingType::Sound, ESettingType::Music}});
    EXPECT_EQ(a.SoundStarts()[1], 1);  // the switch applies before the frame's sounds
    EXPECT_FALSE(a.music->Enabled());
}

TEST_F(AudioSystemTest, OnlyMoneyAndGoldPurchasesPlayTheRewardSound) {
    Init();
    struct Case {
        EDonateId id;
        bool plays;
    };
    const Case cases[] = {
        {EDonateId::ShopGoldA, true},   {EDonateId::ShopPiggy, true},  {EDonateId::Money8C, true},
        {EDonateId::NoAdsInter, false}, {EDonateId::NoAdsFull, false}, {EDonateId::StarterPack, false},
        {EDonateId::Welcome, false},    {EDonateId::Special1, true},   {EDonateId::Special3a, true},
        {EDonateId::Special9b, true},   {EDonateId::NoAdsInterNew, false}, {EDonateId::AdSkipTicket_1, false},
        {EDonateId::Triple4_All, false},
    };
    for (const Case& c : cases) {
        // All cases share one source, so each is judged by the growth of its count. Kind 2 is the
        // MoneyReward part of the scene.
        const int before = a.Sound(2).StartCount();
        Step({.donates = {c.id}});
        EXPECT_EQ(a.Sound(2).StartCount() - before, c.plays ? 1 : 0) << plix::EnumToString(c.id);
    }
}

TEST_F(AudioSystemTest, OneSwitchSoundPerFrameHoweverManyCommands) {
    Init();
    Step({.switches = 3});
    Step({.switches = 1});
    const std::vector<std::string> played = a.switchSource->OneShotClipIds();
    ASSERT_EQ(played.size(), 2u);
    // Three commands in the first frame gave one shot and the second frame gave the other, and two
    // shots in a row use different clips.
    EXPECT_NE(played[0], played[1]);
}

TEST_F(AudioSystemTest, HoldClicksStartWithTheHoldAndAreSilentDuringABoost) {
    Init();
    Step({.holdStarted = true});
    EXPECT_EQ(a.clicks->OneShotClipIds().size(), 1u);
    // The ten idle frames last 1 s, enough for two more clicks at 0.4 s each, so an unchanged
    // count proves that the hold stopped.
    Step({.holdStarted = true, .holdEnded = true});  // an end wins
    Idle(10);
    EXPECT_EQ(a.clicks->OneShotClipIds().size(), 1u);

    Step({.fireboost = {true}});
    Step({.holdStarted = true});
    Idle(10);
    EXPECT_EQ(a.clicks->OneShotClipIds().size(), 1u);
    Step({.fireboost = {false}});
    // With the step before it this makes 0.6 s, longer than the 0.4 s between clicks, so at least
    // one click falls due.
    Idle(5);
    EXPECT_GT(a.clicks->OneShotClipIds().size(), 1u);  // the hold goes on, audible again
}

TEST_F(AudioSystemTest, TheMusicFadesOutForABoostAndBackAfterIt) {
    Init();
    Step({.fireboost = {true}});
    EXPECT_EQ(a.intro->StartCount(), 1);
    Idle(25);
    EXPECT_EQ(MusicVolume(), 0.f);
    Step({.fireboost = {false}});
    Idle(25);
    // The comparison is exact: the fade has to land on the source's own volume of 0.8, not merely
    // near it.
    EXPECT_EQ(MusicVolume(), 0.8f);
    EXPECT_EQ(a.loop->Volume(), 0.f);

    // The last change of a frame is the boost's state.
    Step({.fireboost = {false, true}});
    Idle(25);
    EXPECT_EQ(MusicVolume(), 0.f);
}

TEST_F(AudioSystemTest, ANarrativeSceneBringsTheMusicBackDuringABoostUntilItEnds) {
    Init();
    Step({.fireboost = {true}});
    Idle(25);
    // The later start decides: a scene begun during a boost lifts the music, and a boost begun
    // during a scene silences it again.
    Step({.narrativeStarted = true});
    Idle(25);
    EXPECT_EQ(MusicVolume(), 0.8f);

    // The boost ends while the scene plays: the music stays up.
    Step({.fireboost = {false}});
    Idle(25);
    EXPECT_EQ(MusicVolume(), 0.8f);
    Step({.fireboost = {true}});
    Idle(25);
    EXPECT_EQ(MusicVolume(), 0.f);  // a new boost during the scene silences it
    Step({.narrativeEnded = true});
    Idle(25);
    EXPECT_EQ(MusicVolume(), 0.f);  // the scene ended, the boost goes on
}

TEST_F(AudioSystemTest, MusicOffDuringABoostKeepsTheBackgroundMusicSilentUntilItEnds) {
    Init();
    Step({.fireboost = {true}});
    Idle(25);
    models.Settings->IsMusicOn = false;
    Step({.settings = {ESettingType::Music}});
    models.Settings->IsMusicOn = true;
    Step({.settings = {ESettingType::Music}});
    // The first start came with the boost, the second with the music being switched back on while
    // the boost still runs.
    EXPECT_EQ(a.intro->StartCount(), 2);  // the boost sound starts again
    Idle(5);
    EXPECT_EQ(MusicVolume(), 0.f);
}

}  // namespace
}  // namespace tapcast::features
