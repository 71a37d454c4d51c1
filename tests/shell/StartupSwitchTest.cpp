/*
 * Plays scripted frames of world switch events into a start-up switch system, then checks the
 * start-up events it adds and whether showing screens is blocked. The fixture builds services from
 * the shell screen registry, MakeSystem wires a system to the shared signals and context, and Play
 * runs it frame by frame. Init takes the block and the first world switch end releases it; after
 * that the system adds nothing more.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"
#include "game/shell/signals/WorldStuffSwitchStartedEvent.h"
#include "game/shell/startup/GameStartupSwitchSystem.h"
#include "game/shell/startup/StartupSwitchEndedEvent.h"
#include "game/shell/startup/StartupSwitchStartedEvent.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::shell {
namespace {

// A tag for ScreenType::Of. The bare declaration is enough, as no screen of this type is made or
// shown.
struct UiAnyScreen;

// What the world switch system added earlier in the frame, and what the start-up switch
// should add in it.
struct Frame {
    int worldStarted = 0;
    int worldEnded = 0;
    // Flags rather than counts: several world events in one frame must still give a single
    // start-up event.
    bool expectStarted = false;
    bool expectEnded = false;
};

class StartupSwitchTest : public ::testing::Test {
protected:
    StartupSwitchTest() {
        RegisterShellScreens(registry);
        services = std::make_unique<ServicesContext>(registry, ServiceConstructionArgs{}, contexts.Configs(),
                                                     contexts.Models());
        context = std::make_unique<test::ServicesOnlyContextForSystems>(*services);
    }

    std::unique_ptr<GameStartupSwitchSystem> MakeSystem() {
        auto system = std::make_unique<GameStartupSwitchSystem>();
        plix::PlixInjector(signals).Inject(*system);
        system->Init(*context);
        return system;
    }

    void Play(GameStartupSwitchSystem& system, const std::vector<Frame>& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            // Events go in before Run so that the system meets them in the same frame. The counts
            // are read before OnFrameEnd, because the next frame is expected to count from zero
            // again.
            for (int n = 0; n < f.worldStarted; ++n) signals.Get<WorldStuffSwitchStartedEvent>().Add();
            for (int n = 0; n < f.worldEnded; ++n) signals.Get<WorldStuffSwitchEndedEvent>().Add();
            system.Run();
            EXPECT_EQ(signals.Get<StartupSwitchStartedEvent>().Count(), f.expectStarted ? 1 : 0) << "frame " << i;
            EXPECT_EQ(signals.Get<StartupSwitchEndedEvent>().Count(), f.expectEnded ? 1 : 0) << "frame " << i;
            signals.OnFrameEnd();
        }
    }

    ScreensService& Screens() { return services->Get<ScreensService>(); }
    bool IsBlocked() { return Screens().IsScreenShowIgnoring(ScreenType::Of<UiAnyScreen>()); }

    test::ServicesTestContexts contexts;
    ServicesRegistry registry;
    std::unique_ptr<ServicesContext> services;
    std::unique_ptr<test::ServicesOnlyContextForSystems> context;
    plix::PlixSignalsContext signals;
};

TEST_F(StartupSwitchTest, EventsFollowTheWorldSwitchesUntilTheFirstEnd) {
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    // Second row, counting frames from 0: three starts in frame 1 give one event, the start in
    // frame 3 gives another, the end in frame 4 closes the switch, and the start in frame 5 gives
    // nothing.
    const std::vector<Case> cases = {
        {"start and end in one frame", {{1, 1, true, true}, {1, 1, false, false}}},
        {"one started event per frame, however many",
         {{}, {3, 0, true, false}, {}, {1, 0, true, false}, {0, 1, false, true}, {1, 0, false, false}}},
        {"an end with no start seen still ends it", {{0, 2, false, true}, {0, 1, false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signals.ClearAll();
        auto system = MakeSystem();
        EXPECT_TRUE(IsBlocked());
        Play(*system, c.frames);
        EXPECT_FALSE(IsBlocked());
    }
}

TEST_F(StartupSwitchTest, BlockTakenAtInitAndOnlyItsOwnTokenHandedBack) {
    auto system = MakeSystem();
    const int other = Screens().IgnoreScreenShowCmds();  // e.g. a narrative scene's
    Play(*system, {{}, {0, 1, false, true}});
    // The system has handed back its token, yet the other holder's token keeps the block up:
    // screens may show once neither is left.
    EXPECT_TRUE(IsBlocked());
    Screens().UnIgnoreScreenShowCmds(other);
    EXPECT_FALSE(IsBlocked());
}

TEST_F(StartupSwitchTest, ANewGameTakesTheBlockAgain) {
    auto first = MakeSystem();
    Play(*first, {{1, 1, true, true}});
    EXPECT_FALSE(IsBlocked());
    // A restart builds the services and systems anew.
    services = std::make_unique<ServicesContext>(registry, ServiceConstructionArgs{}, contexts.Configs(),
                                                 contexts.Models());
    // The old context was built on the services just replaced, so it has to be rebuilt before
    // MakeSystem passes it to Init.
    context = std::make_unique<test::ServicesOnlyContextForSystems>(*services);
    auto second = MakeSystem();
    EXPECT_TRUE(IsBlocked());
    Play(*second, {{}, {1, 0, true, false}, {0, 1, false, true}});
    EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace tapcast::shell
