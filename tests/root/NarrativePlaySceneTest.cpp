// Narrative scenes played in the game's own scene over the shipped data, with small fixture
// scenes put in place of the shipped ones before the first frame: the frames' steps and their
// waits, Next, Back and auto-play, the console's skip and the skip setting, the free raises,
// the hiding of world objects, the screen lock, saves taken mid-scene, and the scenes that
// break while they play.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/narrative/Commands/NarrativeEndCmd.h"
#include "features/narrative/Commands/NarrativeNextPunchCmd.h"
#include "features/narrative/Commands/NarrativePreviousPunchCmd.h"
#include "features/narrative/Commands/NarrativeTurnAutoPlayCmd.h"
#include "features/narrative/Commands/QaNarrativeSkipCmd.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Events/NarrativeFrameStartedEvent.h"
#include "features/narrative/Events/NarrativeReleaseEvent.h"
#include "features/narrative/Events/NarrativeSetupEvent.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/Systems/NarrativeFramesSystem.h"
#include "features/narrative/UI/UiNarrativeScreen.h"
#include "features/settings/UI/UiSettingsScreen.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "features/stuffs/Services/StuffsService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/Pool.h"
#include "game/root/GameContext.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/ESystemsGroupId.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/signals/NarrativeStartedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"
#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Services/AreaService.h"
#include "features/money/Services/MoneyService.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/subscribers/Services/SubsService.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/root/ShippedLaunchSupport.h"
#include "tests/root/StartupTestSupport.h"
#include "world/WorldContext.h"
#include "world/narrative/NarrativeAssets.h"
#include "world/narrative/WorldNarrative.h"
#include "world/scene/WorldSceneObject.h"
#include "world/scene/WorldSlave.h"

namespace tapcast::root::test {
namespace {

using features::ConfigNarrative;
using features::ConfigScene;
using features::NarrativeFramesSystem;
using features::UiNarrativeScreen;
using shell::EStuffId;
using Frames = std::vector<std::vector<std::string>>;

// What the narrative systems said in one frame, as seen after all of them.
struct FrameSeen {
    int started = 0;
    int setups = 0;
    std::vector<int> frameStarts;
    int endCmds = 0;
    int releases = 0;
    int ended = 0;
    int switchEnded = 0;
    std::vector<std::pair<EStuffId, int>> freeRaises;
};

class NarrativeRecorder final : public plix::IPlixRunSystem {
public:
    explicit NarrativeRecorder(std::vector<FrameSeen>& frames) : _frames(frames) {}
    void Run() override {
        FrameSeen& f = _frames.emplace_back();
        f.started = _started->Count();
        f.setups = _setup->Count();
        for (const auto& e : _frameStarted) f.frameStarts.push_back(e.FrameIdx);
        f.endCmds = _endCmd->Count();
        f.releases = _release->Count();
        f.ended = _ended->Count();
        f.switchEnded = _switchEnded->Count();
        for (const auto& c : _free) f.freeRaises.emplace_back(c.Id, c.TargetLvl);
    }

private:
    plix::Pool<shell::NarrativeStartedEvent> _started{this};
    plix::Pool<features::NarrativeSetupEvent> _setup{this};
    plix::Pool<features::NarrativeFrameStartedEvent> _frameStarted{this};
    plix::Pool<features::NarrativeEndCmd> _endCmd{this};
    plix::Pool<features::NarrativeReleaseEvent> _release{this};
    plix::Pool<shell::NarrativeEndedEvent> _ended{this};
    plix::Pool<features::StuffPurchaseFreeCmd> _free{this};
    plix::Pool<shell::WorldStuffSwitchEndedEvent> _switchEnded{this};
    std::vector<FrameSeen>& _frames;
};

// The shipped scene files hold the texts; the fixtures borrow their ids.
constexpr const char* kSceneIds[] = {"scene_00", "scene_01", "scene_02", "scene_03"};

class NarrativePlaySceneTest : public ::testing::Test {
protected:
    struct Options {
        std::function<void(ConfigNarrative&)> config;
        std::function<void(world::NarrativeAssets&)> assets;
        bool skipScenes = false;
    };

    // A new game over the shipped story, its scenes waiting for the test's Next.
    void LaunchShipped() {
        launch.reset();
        frames.clear();
        std::filesystem::create_directories(Folder());
        launch = std::make_unique<StartupLaunch>(Folder(), [&](GameStartup& startup) {
            RegisterAtLastFreeMainPlace(startup.SystemsRegistry(), [this] { return new NarrativeRecorder(frames); });
        });
        launch->KeepScenes();
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
    }

    // Launches a new game whose scenes are `scenes` (no targets, no locks), in order.
    void Launch(const std::vector<Frames>& scenes) { Launch(scenes, Options{}); }
    void Launch(const std::vector<Frames>& scenes, const Options& options) {
        launch.reset();
        frames.clear();
        std::filesystem::create_directories(Folder());
        launch = std::make_unique<StartupLaunch>(Folder(), [&](GameStartup& startup) {
            startup.Game().ShouldSkipNarrative = options.skipScenes;
            RegisterAtLastFreeMainPlace(startup.SystemsRegistry(), [this] { return new NarrativeRecorder(frames); });
        });
        launch->KeepScenes();
        shell::AbModeData& data = launch->game->Modes().GetData(shell::EAbMode::Ab18Main);
        auto config = std::make_shared<ConfigNarrative>(*data.Configs.Narrative);
        std::vector<ConfigScene> list;
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const std::string id = kSceneIds[i];
            for (world::NarrativeSceneAsset& asset : data.Assets.Narrative->_scenes) {
                if (asset.SceneId != id) continue;
                asset._frames.clear();
                for (const auto& actions : scenes[i]) asset._frames.push_back({actions});
            }
            list.push_back({id, {}, {}});
        }
        config->SetScenes(std::move(list));
        // The fixtures raise and hide only what a test asks for.
        config->TripodUpScene = 0;
        config->MicUpScene = 0;
        config->SceneStuffsHideRules.clear();
        config->SceneOthersHideRules.clear();
        if (options.config) options.config(*config);
        data.Configs.Narrative = config;
        if (options.assets) options.assets(*data.Assets.Narrative);
        ASSERT_TRUE(launch->RunStartup());
        ASSERT_FALSE(launch->startup->HasFailed()) << launch->startup->Failure();
    }
    void TearDown() override { launch.reset(); }
    // Each launch runs over the folder of the current run; a fresh one is a new game.
    std::filesystem::path Folder() const { return dir.path() / std::to_string(run); }
    void Fresh() {
        launch.reset();
        ++run;
    }

    GameContext& Context() const { return launch->startup->Context(); }
    features::NarrativeService& Narrative() const { return Context().Services().Get<features::NarrativeService>(); }
    UiNarrativeScreen& Screen() const { return launch->ui->Get<UiNarrativeScreen>(); }
    world::WorldNarrative& Stage() const { return Context().World().Narrative.Require(); }
    NarrativeFramesSystem& FramesSystem() const {
        for (plix::IPlixSystem* s : Context().Plix().Groups().GetGroup(shell::ESystemsGroupId::Main).GetAllSystems())
            if (auto* f = dynamic_cast<NarrativeFramesSystem*>(s)) return *f;
        throw std::logic_error("no frames system");
    }
    template <class Cmd>
    void Add() const {
        Context().PlixSignals().Get<Cmd>().Add();
    }
    void Step(int n = 1) { launch->host.StepFrames(static_cast<std::uint64_t>(n)); }
    bool StepUntil(const std::function<bool()>& done, std::uint64_t max = 60 * 30) { return launch->host.StepUntil(done, max); }
    double Now() const { return launch->host.Time(); }
    // The frames system waits for the player on a frame.
    bool Waiting() const { return FramesSystem().IsNarrativeShowing() && !FramesSystem().IsFrameShowing(); }
    bool StepUntilWaiting() { return StepUntil([&] { return Waiting(); }); }
    // Presses Next (and waits for the new frame's steps) `n` times.
    void Next(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Add<features::NarrativeNextPunchCmd>();
            Step();
            ASSERT_TRUE(StepUntil([&] { return Waiting() || !FramesSystem().IsNarrativeShowing(); }));
        }
    }
    void Back() {
        Add<features::NarrativePreviousPunchCmd>();
        Step();
        ASSERT_TRUE(StepUntilWaiting());
    }
    std::string PosOf(std::string_view person) const { return Stage().GetPerson(person).PosId().value_or(""); }
    bool PropShown(std::string_view prop) const {
        for (const auto& p : Stage().Props())
            if (p.Id == prop) return p.Prop != nullptr && p.Prop->ActiveSelf();
        return false;
    }
    std::string Bubble() const { return Screen().Message()._msgText.Require()._text.Require().Text(); }
    bool BackShown() const { return Screen()._backButton.Require().Owner().ActiveSelf(); }
    int Sum(int FrameSeen::*field) const {
        int n = 0;
        for (const FrameSeen& f : frames) n += f.*field;
        return n;
    }
    // The frame index of the recorder's frame in which `field` was first non-zero; -1 if never.
    int FirstFrame(int FrameSeen::*field) const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].*field > 0) return static_cast<int>(i);
        return -1;
    }
    // World objects in the scene (side characters aside) whose renderer is on.
    int EnabledObjects() const {
        int n = 0;
        for (world::WorldSceneObject* o :
             Context().World().Stuffs.Require().Owner().GetComponentsInChildren<world::WorldSceneObject>(true))
            if (dynamic_cast<world::WorldSlave*>(o) == nullptr && o->Owner().ActiveInHierarchy() && o->_renderer.Get() != nullptr &&
                o->_renderer->Enabled())
                ++n;
        return n;
    }
    void BuyCam() {
        features::StuffPurchaseCmd& cmd = Context().PlixSignals().Get<features::StuffPurchaseCmd>().Add();
        cmd.Id = EStuffId::Cam;
        cmd.LvlCount = 1;
    }
    bool StepUntilCompleted(int idx) {
        return StepUntil([&] { return Narrative().CurrentSceneIdx() >= idx && !Narrative().IsGoing(); });
    }

    tapcast::testing::TempDir dir;
    int run = 0;
    std::vector<FrameSeen> frames;
    std::unique_ptr<StartupLaunch> launch;
};

const Frames kFixture = {
    {"pos_mia_l1", "speak_no"},
    // Two moves and then a first placement: the last decides the wait, which is none.
    {"pos_mia_l2", "pos_mia_r1", "pos_leo_r2", "speak_leo"},
    {"cl-folder_mia_party", "em_mia_happy", "prop_gift_on", "curtains_on", "pos_mia_l1", "speak_mia"},
    {},
};

TEST_F(NarrativePlaySceneTest, FramesApplyTheirActionsInStepsWaitingForCurtainsAndMovesAndBackUndoesThem) {
    Launch({kFixture});
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_EQ(FramesSystem().FrameIdx(), 0);
    EXPECT_EQ(PosOf("mia"), "l1");  // a first placement is at once
    EXPECT_TRUE(Screen().IsMessageShown());
    EXPECT_TRUE(Screen().IsNextButtonShown());
    EXPECT_FALSE(BackShown());

    // Frame 1: its steps begin in the run after the Next; the moves' wait is the first
    // placement's, none, so the speech comes in that same run.
    Add<features::NarrativeNextPunchCmd>();
    Step();
    EXPECT_EQ(frames.back().frameStarts, std::vector<int>{1});
    EXPECT_FALSE(Screen().IsMessageShown());
    Step();
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(PosOf("mia"), "r1");
    EXPECT_EQ(PosOf("leo"), "r2");
    EXPECT_TRUE(Screen().IsMessageShown());
    EXPECT_TRUE(BackShown());  // UseBackButton, from frame 1
    const std::string leoLine = Bubble();

    // Frame 2: clothes, emotion, prop and curtains first; the move waits for the curtains
    // (0.3666667 s), the speech for the move (0.35 s).
    Add<features::NarrativeNextPunchCmd>();
    Step();
    Step();
    const double stepsStart = Now();
    EXPECT_EQ(Stage().GetPerson("mia").ClothesFolder(), "CL_party/");
    EXPECT_TRUE(PropShown("gift"));
    EXPECT_TRUE(Screen().Curtains().IsForward());
    EXPECT_EQ(PosOf("mia"), "r1");
    EXPECT_FALSE(Screen().IsMessageShown());
    ASSERT_TRUE(StepUntil([&] { return PosOf("mia") == "l1"; }));
    EXPECT_NEAR(Now() - stepsStart, 0.3666667, 1.0 / 30);
    EXPECT_FALSE(Screen().IsMessageShown());
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_NEAR(Now() - stepsStart, 0.3666667 + 0.35, 2.0 / 30);
    EXPECT_TRUE(Screen().IsMessageShown());

    // Back to 1: positions back, the prop hidden, the curtains open, frame 1's speech again.
    Back();
    EXPECT_EQ(FramesSystem().FrameIdx(), 1);
    EXPECT_EQ(frames.back().frameStarts.size(), 0u);
    EXPECT_EQ(PosOf("mia"), "r1");
    EXPECT_FALSE(PropShown("gift"));
    EXPECT_FALSE(Screen().Curtains().IsForward());
    EXPECT_TRUE(Screen().IsMessageShown());
    EXPECT_EQ(Bubble(), leoLine);

    // Back to 0 over Leo's first placement: he stays where he stands; the Back button goes.
    Back();
    EXPECT_EQ(FramesSystem().FrameIdx(), 0);
    EXPECT_EQ(PosOf("mia"), "l1");
    EXPECT_EQ(PosOf("leo"), "r2");
    EXPECT_FALSE(BackShown());
    // Back at frame 0 is not taken.
    const std::size_t before = frames.size();
    Add<features::NarrativePreviousPunchCmd>();
    Step(3);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(FramesSystem().FrameIdx(), 0);
    for (std::size_t i = before; i < frames.size(); ++i) EXPECT_TRUE(frames[i].frameStarts.empty());

    // A double Next advances one frame; Next wins over Back in one frame.
    Add<features::NarrativeNextPunchCmd>();
    Add<features::NarrativeNextPunchCmd>();
    Add<features::NarrativePreviousPunchCmd>();
    Step();
    EXPECT_EQ(FramesSystem().FrameIdx(), 1);
    ASSERT_TRUE(StepUntilWaiting());
    Next();
    // A frame without actions passes in one run: no bubble, Next still offered.
    Add<features::NarrativeNextPunchCmd>();
    Step();
    EXPECT_EQ(FramesSystem().FrameIdx(), 3);
    Step();
    EXPECT_TRUE(Waiting());
    EXPECT_FALSE(Screen().IsMessageShown());
    EXPECT_TRUE(Screen().IsNextButtonShown());
    Next();
    EXPECT_FALSE(FramesSystem().IsNarrativeShowing());
    EXPECT_EQ(Sum(&FrameSeen::endCmds), 1);
    ASSERT_TRUE(StepUntilCompleted(1));
    EXPECT_EQ(Sum(&FrameSeen::ended), 1);
    EXPECT_FALSE(Screen().IsShown());
}

TEST_F(NarrativePlaySceneTest, AutoPlayWaitsTheDelayTimesTheLinesLengthAndNeverLeavesTheLastFrame) {
    // scene_00's lines: "A small room, a borrowed camera and a big dream." is 48 units long.
    Launch({{{"speak_no"}, {"speak_no"}}}, {.config = [](ConfigNarrative& c) {
                                                c.UseAutoPlay = true;
                                                c.AutoPlayDelaySecsPerCharacter = 0.05f;
                                            }});
    ASSERT_TRUE(StepUntil([&] { return FirstFrame(&FrameSeen::setups) >= 0; }));
    const double setupAt = Now();
    ASSERT_TRUE(StepUntil([&] { return FramesSystem().FrameIdx() == 1; }, 600));
    EXPECT_NEAR(Now() - setupAt, 48 * 0.05, 1.0 / 30);
    // The last frame: the wait goes by and nothing moves.
    const double lastAt = Now();
    EXPECT_FALSE(StepUntil([&] { return !FramesSystem().IsNarrativeShowing(); }, 600));
    EXPECT_GT(Now() - lastAt, 8);
    Next();
    EXPECT_FALSE(FramesSystem().IsNarrativeShowing());
}

TEST_F(NarrativePlaySceneTest, AutoPlaySwitchedOnAfterItsDelayAdvancesAtOnceAndTheSwitchIsSaved) {
    Launch({{{"speak_no"}, {"speak_no"}}}, {.config = [](ConfigNarrative& c) {
                                                c.UseAutoPlay = true;
                                                c.AutoPlayDelaySecsPerCharacter = 0.05f;
                                            }});
    ASSERT_TRUE(StepUntil([&] { return FirstFrame(&FrameSeen::setups) >= 0; }));
    Add<features::NarrativeTurnAutoPlayCmd>();
    Add<features::NarrativeTurnAutoPlayCmd>();  // two presses in one frame count once
    Step();
    EXPECT_FALSE(Narrative().IsAutoPlayEnabled());
    EXPECT_FALSE(Context().Models().Game->IsNarrativeAutoPlayEnabled.value_or(true));
    Step(4 * 60);
    EXPECT_EQ(FramesSystem().FrameIdx(), 0);
    Add<features::NarrativeTurnAutoPlayCmd>();
    Step();
    EXPECT_EQ(FramesSystem().FrameIdx(), 1);
    EXPECT_TRUE(Narrative().IsAutoPlayEnabled());
}

TEST_F(NarrativePlaySceneTest, SkipsEndScenesWithoutFramesAndTwoEndCommandsInAFrameCountOnce) {
    {
        SCOPED_TRACE("the skip setting: the end command in the set-up frame, no frame event");
        Launch({kFixture}, {.skipScenes = true});
        ASSERT_TRUE(StepUntilCompleted(1));
        const int setup = FirstFrame(&FrameSeen::setups);
        ASSERT_GE(setup, 0);
        EXPECT_EQ(FirstFrame(&FrameSeen::endCmds), setup);
        for (const FrameSeen& f : frames) EXPECT_TRUE(f.frameStarts.empty());
        EXPECT_EQ(Sum(&FrameSeen::ended), 1);
    }
    {
        SCOPED_TRACE("the console's skip while a frame waits");
        Fresh();
        Launch({kFixture});
        ASSERT_TRUE(StepUntilWaiting());
        Add<features::QaNarrativeSkipCmd>();
        Step();
        EXPECT_FALSE(FramesSystem().IsNarrativeShowing());
        EXPECT_EQ(frames.back().endCmds, 1);
        EXPECT_FALSE(Screen().IsNextButtonShown());
        ASSERT_TRUE(StepUntilCompleted(1));
    }
    {
        SCOPED_TRACE("the skip in the run that passes the last frame: two commands, one end");
        Fresh();
        Launch({{{"speak_no"}}});
        ASSERT_TRUE(StepUntilWaiting());
        Add<features::NarrativeNextPunchCmd>();
        Add<features::QaNarrativeSkipCmd>();
        Step();
        EXPECT_EQ(frames.back().endCmds, 2);
        ASSERT_TRUE(StepUntilCompleted(1));
        Step(30);
        EXPECT_EQ(Sum(&FrameSeen::ended), 1);
        EXPECT_EQ(Sum(&FrameSeen::releases), 1);
        EXPECT_EQ(Narrative().CurrentSceneIdx(), 1);
    }
}

TEST_F(NarrativePlaySceneTest, FreeRaisesComeInTheFrameAfterTheEndTripodFirst) {
    Launch({{{"speak_no"}}, {{"speak_no"}}}, {.config = [](ConfigNarrative& c) {
                                                  c.TripodUpScene = 2;
                                                  c.TripodUpLvl = 3;
                                                  c.MicUpScene = 2;
                                                  c.MicUpLvl = 2;
                                              }});
    ASSERT_TRUE(StepUntilWaiting());
    Next();
    ASSERT_TRUE(StepUntilCompleted(1));
    Step(2);
    for (const FrameSeen& f : frames) EXPECT_TRUE(f.freeRaises.empty());  // scene 1 raises nothing
    ASSERT_TRUE(StepUntilWaiting());
    Next();
    ASSERT_TRUE(StepUntilCompleted(2));
    const int ended = FirstFrame(&FrameSeen::ended);
    Step(2);
    int endedSecond = -1;
    for (std::size_t i = static_cast<std::size_t>(ended) + 1; i < frames.size(); ++i)
        if (frames[i].ended > 0) endedSecond = static_cast<int>(i);
    ASSERT_GT(endedSecond, 0);
    EXPECT_TRUE(frames[static_cast<std::size_t>(endedSecond)].freeRaises.empty());
    const std::vector<std::pair<EStuffId, int>> raises = {{EStuffId::Tripod, 3}, {EStuffId::Mic, 2}};
    EXPECT_EQ(frames[static_cast<std::size_t>(endedSecond) + 1].freeRaises, raises);
    const auto& stuffs = Context().Services().Get<features::StuffsService>();
    EXPECT_GE(stuffs.GetStuffLvl(EStuffId::Tripod), 3);
    EXPECT_GE(stuffs.GetStuffLvl(EStuffId::Mic), 2);
}

TEST_F(NarrativePlaySceneTest, HideRulesHideWorldObjectsButInTheirExceptedScenesAndScreensWaitForTheEnd) {
    Launch({{{"speak_no"}}, {{"speak_no"}}}, {.config = [](ConfigNarrative& c) {
                                                  c.SceneOthersHideRules = {{shell::EWorldSceneOtherId::Back, {1}}};
                                              }});
    const auto enabledObjects = [&] { return EnabledObjects(); };
    // Once the opening switch has put everything in place, the curtains close.
    ASSERT_TRUE(StepUntil([&] { return Screen().Curtains().IsForward(); }));
    const int before = enabledObjects();
    auto& screens = Context().Services().Get<shell::ScreensService>();
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_LT(enabledObjects(), before);
    // A screen asked for while the scene plays is dropped, not shown later.
    Context().PlixSignals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiSettingsScreen>();
    Step(3);
    EXPECT_EQ(screens.ShownScreenType(), shell::ScreenType::Of<UiNarrativeScreen>());
    Next();
    ASSERT_TRUE(StepUntilCompleted(1));
    EXPECT_EQ(enabledObjects(), before);
    EXPECT_FALSE(launch->ui->Get<features::UiSettingsScreen>().IsShown());
    // Scene 1 is excepted from the rule.
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_EQ(enabledObjects(), before);
    Next();
    ASSERT_TRUE(StepUntilCompleted(2));
    Step(3);
    EXPECT_FALSE(screens.IsScreenShowIgnoring(shell::ScreenType::Of<features::UiSettingsScreen>()));
}

TEST_F(NarrativePlaySceneTest, ASaveTakenMidSceneReplaysItFromItsFirstFrame) {
    Launch({kFixture, {{"speak_no"}}});
    ASSERT_TRUE(StepUntilWaiting());
    Next(4);
    ASSERT_TRUE(StepUntilCompleted(1));
    ASSERT_TRUE(StepUntilWaiting());
    launch->startup->OnApplicationQuit();
    Launch({kFixture, {{"speak_no"}}});
    EXPECT_EQ(Narrative().CurrentSceneIdx(), 1);
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_EQ(FramesSystem().FrameIdx(), 0);
}

// Scenes that break while they play end as if played, so their locks cannot hold the game.
TEST_F(NarrativePlaySceneTest, BrokenScenesAreLoggedAndEndedLikePlayedOnes) {
    struct Case {
        const char* name;
        std::vector<Frames> scenes;
        std::function<void(world::NarrativeAssets&)> assets;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"an action that does not parse", {{{"speak_no"}, {"dance_mia"}}}, {}, "failed to parse dance_mia"},
        {"\"speak\" alone", {{{"speak"}}}, {}, "names nobody"},
        {"no frames", {Frames{}}, {}, "has no frames"},
        {"a template that never loads",
         {{{"pos_leo_r1", "speak_leo"}}},
         [](world::NarrativeAssets& a) {
             for (auto& p : a._persons)
                 if (p.Id == "leo") p.Ref = "narrative/templates/none.json";
         },
         "cannot be set up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Launch(c.scenes, {.assets = c.assets});
        ASSERT_TRUE(StepUntil([&] { return Narrative().IsGoing(); }));
        StepUntil([&] { return Waiting() || Narrative().CurrentSceneIdx() == 1; });
        if (FramesSystem().IsNarrativeShowing()) Next();
        ASSERT_TRUE(StepUntilCompleted(1));
        EXPECT_TRUE(launch->Logged(c.logged));
        EXPECT_FALSE(Screen().IsShown());
        EXPECT_FALSE(Context().Services().Get<shell::ScreensService>().IsScreenShowIgnoring(shell::ScreenType{}));
        // The recorder, last in the frame, kept running: the end command came once.
        EXPECT_EQ(Sum(&FrameSeen::ended), 1);
    }
}

// A new game over the shipped data, frame by frame, from the start command to the completion.
TEST_F(NarrativePlaySceneTest, ANewGameOpensWithTheFirstSceneAndTheGameGoesOnOnceItHasBeenRead) {
    LaunchShipped();
    auto& screens = Context().Services().Get<shell::ScreensService>();
    const shell::ScreenType narrativeType = shell::ScreenType::Of<UiNarrativeScreen>();
    const shell::ScreenType otherType = shell::ScreenType::Of<features::UiSettingsScreen>();
    int lvlLock = 0;
    EXPECT_TRUE(Narrative().TryGetStuffLockedLvl(EStuffId::Cam, lvlLock));
    EXPECT_EQ(lvlLock, 2);  // the opening scene holds the first levels back

    ASSERT_TRUE(StepUntil([&] { return frames.size() > 0 && frames.back().started > 0; }));
    const std::size_t start = frames.size() - 1;
    EXPECT_TRUE(Narrative().IsGoing());
    EXPECT_TRUE(screens.IsScreenShowIgnoring(otherType));
    EXPECT_FALSE(screens.IsScreenShowIgnoring(narrativeType));
    EXPECT_FALSE(Screen().IsShown());
    Step();
    EXPECT_TRUE(Screen().IsShown()) << "shown in the frame after the start";

    // The curtains close only once the opening switch has ended.
    int switchEnd = -1;
    int curtainsClose = -1;
    while (curtainsClose < 0 && frames.size() < start + 60 * 30) {
        Step();
        if (switchEnd < 0 && frames.back().switchEnded > 0) switchEnd = static_cast<int>(frames.size() - 1);
        if (Screen().Curtains().IsForward()) curtainsClose = static_cast<int>(frames.size() - 1);
    }
    ASSERT_GE(curtainsClose, 0);
    EXPECT_GE(curtainsClose, switchEnd);
    const int objectsBefore = EnabledObjects();
    EXPECT_TRUE(Stage().Persons().empty() || Stage().Persons().front().Person == nullptr);

    ASSERT_TRUE(StepUntil([&] { return frames.back().setups > 0; }));
    EXPECT_EQ(frames.back().frameStarts, std::vector<int>{0});
    EXPECT_LT(EnabledObjects(), objectsBefore) << "the configured objects are hidden behind the curtains";
    ASSERT_FALSE(Stage().Persons().empty());
    EXPECT_NE(Stage().Persons().front().Person, nullptr);
    // Nothing can be bought past the opening lock while the scene plays.
    auto& money = Context().Services().Get<features::MoneyService>();
    auto& stuffs = Context().Services().Get<features::StuffsService>();
    money.Change(1e9f, false, shell::ESource::QA, Context().PlixSignals().Get<shell::MoneyChangedEvent>());
    BuyCam();
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_EQ(stuffs.GetStuffLvl(EStuffId::Cam), 1);

    const int framesCount = Context().Assets().Narrative->GetScene("scene_00").FramesCount();
    for (int k = 1; k < framesCount; ++k) {
        Next();
        EXPECT_EQ(FramesSystem().FrameIdx(), k);
        EXPECT_TRUE(Screen().IsMessageShown()) << "frame " << k;
    }
    Add<features::NarrativeNextPunchCmd>();
    Step();
    EXPECT_EQ(frames.back().endCmds, 1);
    ASSERT_TRUE(StepUntil([&] { return frames.back().releases > 0; }));
    EXPECT_EQ(EnabledObjects(), objectsBefore);
    EXPECT_TRUE(Stage().Persons().empty());
    EXPECT_TRUE(Screen().IsShown()) << "the screen hides once the curtains, borders and zoom are done";
    ASSERT_TRUE(StepUntil([&] { return frames.back().ended > 0; }));
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_FALSE(Narrative().IsGoing());
    EXPECT_EQ(Narrative().CurrentSceneIdx(), 1);
    EXPECT_FALSE(screens.IsScreenShowIgnoring(otherType));
    // The next scene's lock holds now: the camera may rise to its second tier and no further.
    EXPECT_TRUE(Narrative().TryGetStuffLockedLvl(EStuffId::Cam, lvlLock));
    EXPECT_EQ(lvlLock, 20);
    BuyCam();
    Step(3);
    EXPECT_GT(stuffs.GetStuffLvl(EStuffId::Cam), 1);
    const float subs = Context().Services().Get<features::SubsService>().Subs();
    Step(60 * 20);
    EXPECT_GT(Context().Services().Get<features::SubsService>().Subs(), subs) << "subscribers come in again";
    EXPECT_TRUE(launch->Logged("scene 0 started"));
    EXPECT_TRUE(launch->Logged("scene 0 ended"));
}

// The story holds the relocation back until the area's last scene has been played.
TEST_F(NarrativePlaySceneTest, TheNextAreaOpensOnlyOnceTheAreasLastSceneHasPlayed) {
    LaunchShipped();
    auto& money = Context().Services().Get<features::MoneyService>();
    auto& stuffs = Context().Services().Get<features::StuffsService>();
    auto& area = Context().Services().Get<features::AreaService>();
    const auto readScene = [&](int idx) {
        ASSERT_TRUE(StepUntilWaiting()) << "scene " << idx;
        for (int i = 0; i < 50 && FramesSystem().IsNarrativeShowing(); ++i) Next();
        ASSERT_TRUE(StepUntilCompleted(idx + 1)) << "scene " << idx;
    };
    readScene(0);
    const auto buyAll = [&] {
        money.Change(1e30f, false, shell::ESource::QA, Context().PlixSignals().Get<shell::MoneyChangedEvent>());
        for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
            features::StuffPurchaseCmd& cmd = Context().PlixSignals().Get<features::StuffPurchaseCmd>().Add();
            cmd.Id = static_cast<EStuffId>(i);
            cmd.LvlCount = 100;
        }
        Step(3);
    };
    // Buying on (tier steps take their time) until the camera's second tier calls the scout.
    for (int i = 0; i < 100 && !Narrative().IsGoing(); ++i) {
        buyAll();
        PlaySeconds(*launch, 20);
    }
    ASSERT_TRUE(Narrative().IsGoing());
    readScene(1);
    // On until area 0 is done: its last scene starts at once, and while it plays the next area
    // stays closed.
    for (int i = 0; i < 200 && !Narrative().IsGoing(); ++i) {
        buyAll();
        PlaySeconds(*launch, 20);
        EXPECT_LT(stuffs.GetStuffLvl(EStuffId::Cam), 50);
    }
    ASSERT_TRUE(Narrative().IsGoing());
    EXPECT_EQ(Narrative().CurrentSceneIdx(), 2);
    EXPECT_TRUE(Narrative().IsAreaLocked());
    EXPECT_FALSE(area.IsRelocAvailable());
    Context().PlixSignals().Get<features::AreaRelocateCmd>().Add();
    Step(3);
    EXPECT_EQ(area.Area(), 0);
    readScene(2);
    EXPECT_FALSE(Narrative().IsAreaLocked());
    EXPECT_TRUE(area.IsRelocAvailable());
    Context().PlixSignals().Get<features::AreaRelocateCmd>().Add();
    PlaySeconds(*launch, 90);
    EXPECT_TRUE(area.Area() == 1 || area.IsPostponedRelocate()) << "area " << area.Area();
}

}  // namespace
}  // namespace tapcast::root::test
