// The person system over real services and the shipped world: which body animation a frame's
// events play, the pose from the tripod's tier, and where the character stands.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/world-stuffs/Systems/WorldPersonSystem.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "platform/frame/FrameHost.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/features/StuffsWorld.h"
#include "tests/shell/HelpersLogCapture.h"
#include "tests/shell/ServicesTestSupport.h"
#include "tests/world/WorldTestSupport.h"
#include "world/person/WorldPerson.h"

namespace tapcast::features::test {
namespace {

using platform::scene::Vector3;
using shell::EStuffId;

// Runs the person system on real services and the shipped world, one frame at a time. The
// constructor fixes the configs and the registry, Start builds the services, the world and the
// system in that order, and Frame then drives them. Helpers such as SetLvl and Person dereference
// pointers that Start fills. Members are destroyed in reverse order, the shipped world first and
// the host last.
class PersonWorld {
public:
    PersonWorld() {
        host.MakeCurrent();
        host.SetSimulatedDelta(1.0 / 32);
        SetSmallStuffsConfigs(contexts.Configs());
        contexts.Configs().Upgrades = NeutralUpgradesConfig();
        RegisterStuffsWithNeighbours(registry);
    }

    // `edit` changes the shipped world assets, `beforeInit` the game once the services exist.
    void Start(const std::function<void(world::WorldAssets&)>& edit = {},
               const std::function<void(PersonWorld&)>& beforeInit = {}) {
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, contexts.Configs(),
                                                            contexts.Models());
        // After the services, because SetLvl needs them, and before Init, so the system's first
        // pose lookup already sees the changed level.
        if (beforeInit) beforeInit(*this);
        systemsContext = std::make_unique<shell::test::ServicesOnlyContextForSystems>(*services);
        systemsContext->configs = &contexts.Configs();
        shipped = std::make_unique<world::testing::ShippedWorld>(host, edit);
        shipped->LoadArea(contexts.Models().Game->Area);
        systemsContext->assets = &shipped->context.assets;
        systemsContext->world = shipped->world;
        // Injected before Init from the same signals object that Frame fills, so an event added
        // there reaches the system's Run.
        plix::PlixInjector(signals).Inject(system);
        system.Init(*systemsContext);
    }
    // Writes the level straight into the model, without a purchase command, then has the
    // purchasing states updated. The pose follows only when a frame carries a tripod step.
    void SetLvl(EStuffId id, int lvl) {
        contexts.Models().Game->Stuffs[static_cast<std::size_t>(id)].Lvl = lvl;
        services->Get<StuffsPurchasingStateService>().ForceUpdateAllStates();
    }
    // One frame: `add` puts the frame's events in before the system runs.
    void Frame(const std::function<void(plix::PlixSignalsContext&)>& add = {}) {
        host.Step();
        if (add) add(signals);
        system.Run();
        // Ends the frame's events. The rows below count on that: after the fireboost row a step
        // start has to win, which it couldn't if the fireboost event were still there.
        signals.OnFrameEnd();
    }

    world::WorldPerson& Person() const { return *shipped->world->Person; }
    std::string Body() const {
        return std::string(Person().GetSkeletonAnimation()->GetCurrent(world::WorldPerson::kBodyTrack).Name());
    }
    // The number of entries played tells a replay of the same animation from no change at all; the
    // name from Body can't.
    int BodyEntries() const { return Person().GetSkeletonAnimation()->Tracks().EntriesPlayed(world::WorldPerson::kBodyTrack); }
    Vector3 Pos() const { return Person().GetTransform().LocalPosition(); }
    // Takes the first scale rule for the area, with z at 0. An area without a rule gives a default
    // vector and no failure, so pass one that the shipped rules cover.
    Vector3 AreaPos(int area) const {
        for (const auto& rule : Person()._scaleRules.Rules)
            if (rule.Area == area) return {rule.Pos.x, rule.Pos.y, 0};
        return {};
    }
    Vector3 DefaultPos() const { return {Person()._scaleRules.DefaultPos.x, Person()._scaleRules.DefaultPos.y, 0}; }

    platform::FrameHost host;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    WorldPersonSystem system;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
    std::unique_ptr<world::testing::ShippedWorld> shipped;
};

// The events a frame can carry.
struct Events {
    // Unset adds no event; false adds one with IsGoing false, which is how a row ends a fireboost.
    std::optional<bool> fireboost;
    bool stepStarted = false;
    std::vector<EStuffId> steps;
    // Two levels: the outer optional says whether the switch ended this frame, the inner one which
    // item has a reaction, if any.
    std::optional<std::optional<EStuffId>> ended;
    bool setup = false;
    bool release = false;
    bool relocated = false;

    void AddTo(plix::PlixSignalsContext& s) const {
        if (fireboost) s.Get<shell::FireboostStateChangedEvent>().Add().IsGoing = *fireboost;
        if (stepStarted) s.Get<WorldStuffSwitchStepStartedEvent>().Add();
        for (EStuffId id : steps) s.Get<WorldStuffSwitchStepEvent>().Add().Id = id;
        if (ended) s.Get<shell::WorldStuffSwitchEndedEvent>().Add().LastIdWithReact = *ended;
        if (setup) s.Get<NarrativeSetupEvent>().Add();
        if (release) s.Get<NarrativeReleaseEvent>().Add();
        if (relocated) s.Get<shell::AreaRelocatedEvent>().Add();
    }
};

// Plays a list of rows on one world, one frame each. They show the precedence: fireboost change,
// step start, tripod step, switch end. A beaten event has no late effect: the end in the first row
// leaves the hello unplayed, so it is still due in the fourth.
TEST(WorldPersonSystem, OneBodyAnimationAFrameByTheFirstRuleAndThePlacementAfter) {
    shell::testing::LogCapture log;
    PersonWorld w;
    w.Start();
    // A new game: the tripod at tier 0 stands arms free, placed for area 0.
    EXPECT_TRUE(w.Person().IsArmsFreePose);
    EXPECT_EQ(w.Body(), "POSE/to_free");
    EXPECT_EQ(w.Pos(), w.AreaPos(0));

    struct Row {
        const char* what;
        std::function<void(PersonWorld&)> before;
        Events events;
        std::string body;  // "*" at the end: a prefix; empty: as it was, with no new entry
        std::optional<Vector3> pos;
        bool hello;
    };
    // Passed as the end, this fills the outer optional with an empty inner one: a switch end
    // without a reaction. Writing {} or nullopt there would leave the outer one empty and add no
    // event.
    const std::optional<EStuffId> none;
    // The order matters, since each row starts from the state the last one left. Level 6 puts the
    // tripod at tier 1, so the ends that follow play CAM animations. The microphone row drops it
    // to level 1, yet the pose stays until the next row's tripod step.
    const std::vector<Row> rows = {
        {"a fireboost change over everything else", {},
         {true, true, {EStuffId::Tripod}, std::optional<EStuffId>(EStuffId::Car), false, true, false}, "FREE/boost_start", {}, false},
        {"a step start over a tripod step and an end", {}, {{}, true, {EStuffId::Tripod}, none}, "FREE/idle", {}, false},
        {"the tripod step looks up the new tier's pose", [](PersonWorld& pw) { pw.SetLvl(EStuffId::Tripod, 6); },
         {{}, false, {EStuffId::Cam, EStuffId::Tripod}, none}, "POSE/to_cam", {}, false},
        {"the first end plays the hello even with a reaction", {}, {{}, false, {}, std::optional<EStuffId>(EStuffId::Car)},
         "CAM/hello", {}, true},
        {"a later end with the car reacts", {}, {{}, false, {}, std::optional<EStuffId>(EStuffId::Car)}, "CAM/react_car", {}, true},
        {"a later end without a reaction talks", {}, {{}, false, {}, none}, "CAM/speak*", {}, true},
        {"a fireboost end", {}, {false}, "CAM/boost_end", {}, true},
        {"a tripod step to the same pose replays nothing", {}, {{}, false, {EStuffId::Tripod}}, "", {}, true},
        {"a microphone step leaves the pose", [](PersonWorld& pw) { pw.SetLvl(EStuffId::Tripod, 1); },
         {{}, false, {EStuffId::Mic}}, "", {}, true},
        {"until a tripod step", {}, {{}, false, {EStuffId::Tripod}}, "POSE/to_free", {}, true},
        {"a narrative set-up: the default placement", {}, {{}, false, {}, {}, true}, "", w.DefaultPos(), true},
        {"its release: the area's placement and the talk", {}, {{}, false, {}, {}, false, true}, "FREE/*", w.AreaPos(0), true},
        {"a relocation: the new area's placement", [](PersonWorld& pw) { pw.contexts.Models().Game->Area = 1; },
         {{}, false, {}, {}, false, false, true}, "", w.AreaPos(1), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.before) row.before(w);
        // Taken after the row's preparation, so the comparisons measure the frame alone.
        const std::string bodyBefore = w.Body();
        const int entriesBefore = w.BodyEntries();
        const Vector3 posBefore = w.Pos();
        w.Frame([&](plix::PlixSignalsContext& s) { row.events.AddTo(s); });
        if (row.body.empty()) {
            EXPECT_EQ(w.Body(), bodyBefore);
            EXPECT_EQ(w.BodyEntries(), entriesBefore);
        } else if (row.body.ends_with('*')) {
            EXPECT_TRUE(w.Body().starts_with(row.body.substr(0, row.body.size() - 1))) << w.Body();
        } else {
            EXPECT_EQ(w.Body(), row.body);
        }
        EXPECT_EQ(w.Pos(), row.pos.value_or(posBefore));
        EXPECT_EQ(w.system.IsHelloAnimPlayed(), row.hello);
    }
    EXPECT_TRUE(w.Person().IsArmsFreePose);  // back with the tripod at tier 0
    std::vector<std::string> complaints;
    for (const std::string& line : log.Take())
        if (line.starts_with("Warning|") || line.starts_with("Error|")) complaints.push_back(line);
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

// A pose map without the tripod's item keeps the pose, with an error, at init and at a step.
TEST(WorldPersonSystem, AMissingPoseItemKeepsThePose) {
    shell::testing::LogCapture log;
    PersonWorld w;
    w.Start([](world::WorldAssets& assets) {
        // Removes the tier 1 items of every area, while level 6, set before Init, makes the system
        // ask for exactly that tier.
        std::erase_if(assets._personPoseMap, [](const world::PersonPoseItem& item) { return item.TripodTier == 1; });
    }, [](PersonWorld& pw) { pw.SetLvl(EStuffId::Tripod, 6); });
    const std::string error =
        "Error|DM_LOG:: Stuffs|WorldPersonSystem: no free pos item for area 0, tripodTier 1; the pose stays as it is";
    std::vector<std::string> errors;
    for (const std::string& line : log.Take())
        if (line.starts_with("Error|")) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{error});
    // Tier 0 would have given the arms-free pose, so the failed lookup does not fall back to that
    // tier's item.
    EXPECT_FALSE(w.Person().IsArmsFreePose);
    EXPECT_EQ(w.Body(), "POSE/to_cam");  // the current pose's names are loaded
    EXPECT_EQ(w.Person()._anims.Idle, "CAM/idle");
    const int entries = w.BodyEntries();
    w.Frame([](plix::PlixSignalsContext& s) { s.Get<WorldStuffSwitchStepEvent>().Add().Id = EStuffId::Tripod; });
    EXPECT_EQ(w.BodyEntries(), entries);
    errors.clear();
    // Holds just the lines logged since the last Take: the step's error is expected once, not
    // along with the one from Init.
    for (const std::string& line : log.Take())
        if (line.starts_with("Error|")) errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{error});
}

}  // namespace
}  // namespace tapcast::features::test
