// The narrative trigger and locks in the game's own Main order, frame by frame, over the
// shipped configs with a scenes config of the test's: a stand-in at the start system's place,
// right after the trigger, notes the start commands of each frame and takes one when told, and
// one at the end system's place ends the scene when told, as those systems will.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "features/area/Services/AreaService.h"
#include "features/narrative/Commands/NarrativeStartCmd.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/narrative/Services/NarrativeService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/signals/NarrativeEndedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/startup/StartupSwitchStartedEvent.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {
namespace {

using features::AreaService;
using features::ConfigNarrative;
using features::ConfigScene;
using features::NarrativeService;

struct StartFrame {
    int starts = 0;
    bool switchStarted = false;
    float progress = 0;  // the area progress as the trigger saw it
};

struct StartProbe {
    std::vector<StartFrame> frames;
    bool takeStart = false;
    bool endScene = false;  // once, in the next frame
};

class StartStandIn final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit StartStandIn(StartProbe& probe) : _probe(probe) {}
    void Init(plix::IPlixSystemsInitData& initData) override {
        shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
        _narrative = &services.Get<NarrativeService>();
        _area = &services.Get<AreaService>();
    }
    void Run() override {
        _probe.frames.push_back({_startCmd->Count(), !_switchStarted->IsEmpty(), _area->CachedProgress()});
        if (_probe.takeStart && !_startCmd->IsEmpty()) _narrative->SetGoing();
    }

private:
    plix::Pool<features::NarrativeStartCmd, plix::Consume> _startCmd{this};
    plix::Pool<shell::StartupSwitchStartedEvent, plix::Consume> _switchStarted{this};
    StartProbe& _probe;
    NarrativeService* _narrative = nullptr;
    AreaService* _area = nullptr;
};

// Ends the playing scene as the end system does: the ended event, then the completion.
class EndStandIn final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit EndStandIn(StartProbe& probe) : _probe(probe) {}
    void Init(plix::IPlixSystemsInitData& initData) override {
        _narrative = &shell::AsContextForSystems(initData).Services().Get<NarrativeService>();
    }
    void Run() override {
        if (!std::exchange(_probe.endScene, false)) return;
        _endedEvent->Add().SceneIdx = _narrative->CurrentSceneIdx();
        _narrative->SetCompleted();
    }

private:
    plix::Pool<shell::NarrativeEndedEvent, plix::Produce> _endedEvent{this};
    StartProbe& _probe;
    NarrativeService* _narrative = nullptr;
};

class NarrativeMainOrderTest : public ::testing::Test {
protected:
    void Start(std::vector<ConfigScene> scenes) {
        auto narrative = std::make_shared<ConfigNarrative>(*harness.Configs().Narrative);
        narrative->SetScenes(std::move(scenes));
        harness.Configs().Narrative = narrative;
        harness.ServiceArgs().IsNarrativeOn = true;
        shell::SystemsRegistry& systems = harness.Systems();
        const auto standIn = [&](const char* name, shell::SystemsRegistry::Factory make) {
            if (systems.IsRegistered(name))
                systems.Replace(name, std::move(make));
            else
                systems.Register(name, std::move(make));
        };
        standIn("NarrativeStartSystem", [this] { return std::make_unique<StartStandIn>(probe); });
        standIn("NarrativeEndSystem", [this] { return std::make_unique<EndStandIn>(probe); });
        harness.Start();
    }
    NarrativeService& Narrative() { return harness.Service<NarrativeService>(); }

    IdleLoopHarness harness;
    StartProbe probe;
};

TEST_F(NarrativeMainOrderTest, OneStartCommandPerFrameButTheOpeningSwitchsFirstUntilTheSceneIsTaken) {
    Start({{"first", {}, {}}});
    harness.RunUntilStartupSwitchEnded();
    harness.Step(3);
    int switchFrames = 0;
    for (std::size_t i = 0; i < probe.frames.size(); ++i) {
        const StartFrame& f = probe.frames[i];
        switchFrames += f.switchStarted ? 1 : 0;
        EXPECT_EQ(f.starts, f.switchStarted ? 0 : 1) << "frame " << i;
    }
    EXPECT_EQ(switchFrames, 1);
    EXPECT_FALSE(Narrative().IsGoing());

    probe.takeStart = true;
    probe.frames.clear();
    harness.Step(3);
    EXPECT_TRUE(Narrative().IsGoing());
    ASSERT_EQ(probe.frames.size(), 3u);
    EXPECT_EQ(probe.frames[0].starts, 1);
    EXPECT_EQ(probe.frames[1].starts, 0);
    EXPECT_EQ(probe.frames[2].starts, 0);
}

TEST_F(NarrativeMainOrderTest, AMoneyChangeIsJudgedOnTheProgressHeldBeforeTheAreaRecountsItLaterInTheFrame) {
    features::SceneConditions halfOfArea0;
    halfOfArea0.IsAreaChange = true;
    halfOfArea0.AreaProgress = 0.5f;
    Start({{"first", halfOfArea0, {}}});
    harness.RunUntilStartupSwitchEnded();
    AreaService& area = harness.Area();
    ASSERT_LT(area.CachedProgress(), 0.5f);
    const auto moneyChange = [](plix::PlixSignalsContext& s) { s.Get<shell::MoneyChangedEvent>().Add().Delta = 1; };

    // Enough money for the whole area, told by a money change in the next frame.
    harness.Game().Money = area.TotalMoneyInArea();
    harness.Add(moneyChange);
    probe.frames.clear();
    harness.Step();
    ASSERT_EQ(probe.frames.size(), 1u);
    EXPECT_LT(probe.frames[0].progress, 0.5f);
    EXPECT_EQ(probe.frames[0].starts, 0);
    EXPECT_EQ(area.CachedProgress(), 1.0f);  // recounted after the trigger ran

    harness.Add(moneyChange);
    harness.Step();
    ASSERT_EQ(probe.frames.size(), 2u);
    EXPECT_EQ(probe.frames[1].starts, 1);
}

// The first scene locks Cam at 5 and area 1: buying stops at Cam 4 and the full area cannot be
// left until the scene has ended; then both go on.
TEST_F(NarrativeMainOrderTest, TheComingScenesLocksCapAnItemAndHoldBackRelocationUntilItEnds) {
    features::SceneConditions locks;
    locks.IsAreaChange = true;
    locks.Area = 1;
    locks.All = {{shell::EStuffId::Cam, 5}};
    Start({{"first", {}, locks}, {"second", {}, {}}});
    harness.RunUntilStartupSwitchEnded();
    const auto rich = [](plix::PlixSignalsContext& s) { s.Get<shell::MoneyChangedEvent>().Add().Delta = 1; };
    harness.Game().Money = 1e15f;
    harness.Add(rich);
    harness.Step();
    features::StuffsService& stuffs = harness.Stuffs();
    for (int i = 0; i < 10; ++i) {
        harness.Buy(shell::EStuffId::Cam);
        harness.Step();
    }
    EXPECT_EQ(stuffs.GetStuffLvl(shell::EStuffId::Cam), 4);
    EXPECT_EQ(harness.Area().CachedProgress(), 1.0f);
    EXPECT_FALSE(harness.Area().IsRelocAvailable());
    harness.Relocate();
    harness.Step(3);
    EXPECT_EQ(harness.Game().Area, 0);

    probe.takeStart = true;
    harness.Step();
    ASSERT_TRUE(Narrative().IsGoing());
    probe.endScene = true;
    harness.Step();
    EXPECT_FALSE(Narrative().IsGoing());
    EXPECT_EQ(Narrative().CurrentSceneIdx(), 1);
    harness.Buy(shell::EStuffId::Cam);
    harness.Step();
    EXPECT_GT(stuffs.GetStuffLvl(shell::EStuffId::Cam), 4);
    EXPECT_TRUE(harness.Area().IsRelocAvailable());
}

}  // namespace
}  // namespace tapcast::root::test
