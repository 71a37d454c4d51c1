// A side character over a small skeleton: its idle and action loop, the item show and hide
// routines around the switch animations, and its renderer's layer.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/frame/FrameHost.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {
namespace {

using platform::skeleton::SkeletonEntry;

// At 60 frames a second the loop animations last 30 frames and the lamp's switch animations 18.
// The flat switch has no length, for the case where a share of the duration is reached at once.
// Both slots have two attachments, so a test can see which of two items was put on last.
constexpr const char* kSkeleton = R"({
  "animations": [{"name": "idle", "duration": 0.5}, {"name": "a", "duration": 0.5}, {"name": "b", "duration": 0.5},
                 {"name": "c", "duration": 0.5}, {"name": "SWITCH/lamp_appear", "duration": 0.3},
                 {"name": "SWITCH/lamp_switch", "duration": 0.3}, {"name": "SWITCH/flat_switch", "duration": 0}],
  "slots": [{"name": "lamp", "attachments": ["lamp_1", "lamp_2"]}, {"name": "glow", "attachments": ["glow_in", "glow_out"]}]})";

// Maps the item and highlight keys passed to the show and hide calls to an attachment in a slot.
// The highlight keys differ from their attachment names, so a slot reading glow_in proves that
// hl_a went through the map. The two lamps share a slot and so replace one another.
constexpr const char* kSpineMap = R"({"_items": [
  {"Key": "lamp_1", "Pairs": [{"Att": "lamp_1", "Slot": "lamp"}]},
  {"Key": "lamp_2", "Pairs": [{"Att": "lamp_2", "Slot": "lamp"}]},
  {"Key": "hl_a", "Pairs": [{"Att": "glow_in", "Slot": "glow"}]},
  {"Key": "hl_b", "Pairs": [{"Att": "glow_out", "Slot": "glow"}]}]})";

// Writes a skeleton, a map and a template into a temporary folder, loads the template through the
// asset loader and creates the character in the scene. The directory and the host are declared
// first because the loader and the scene are constructed from them. The character is created but
// not shown, so tests activate it themselves.
struct Assistant {
    explicit Assistant(nlohmann::json values = nlohmann::json::parse(R"({"idleAnimName": "idle",
                           "idleAnimRepeatCounts": 2, "actionAnimsNames": ["a", "b", "c"]})"))
        : loader(host, dir.path()), scene(host) {
        // The files must be on disk before the load below, since the template refers to the rig
        // and the map by file name.
        testing::WritePlain(dir.path() / "rig.json", kSkeleton);
        testing::WritePlain(dir.path() / "map.json", kSpineMap);
        // Added to the fixture's own copy of the values, so a test gives just the loop settings it
        // cares about.
        values["spineMap"] = "map.json";
        nlohmann::json t = {{"name", "assistant"},
                            {"skeleton", {{"data", "rig.json"}, {"sortingOrder", 20}, {"sortingLayer", "World"}}},
                            {"worldSlave", values}};
        testing::WritePlain(dir.path() / "assistant.json", t.dump());
        auto handle = loader.LoadAssetAsync<platform::ObjectTemplate>("assistant.json");
        tmpl = handle.WaitForResult();
        // Stops the test with the loader's own message, as the template is dereferenced on the
        // next line.
        if (tmpl == nullptr) throw std::runtime_error(handle.OperationException());
        slave = &WorldTemplates::CreateSlave(*tmpl, scene.CreateObject("world"));
        // A fixed seed makes the order of the randomly picked actions the same from run to run.
        platform::Random::Shared().Seed(2024);
    }
    platform::skeleton::SkeletonPlayer& Sk() const { return *slave->SkAnim(); }
    std::string_view Att(const char* slot) const { return Sk().Slots().Attachment(slot); }
    // The names of the entries played on the loop track so far, in order and including the one
    // still playing.
    std::vector<std::string> Loop() const { return Sk().Tracks().PlayedNames(WorldSlave::kLoopTrack); }

    testing::TempDir dir;
    platform::FrameHost host;
    platform::AssetLoader loader;
    platform::scene::Scene scene;
    const platform::ObjectTemplate* tmpl = nullptr;
    WorldSlave* slave = nullptr;
};

TEST(WorldSlave, TheMeshIsTheMainRendererAndTheLoopStartsAtTheFirstStart) {
    Assistant s;
    EXPECT_EQ(s.slave->SkAnim(), s.slave->Owner().GetComponent<platform::skeleton::SkeletonPlayer>());
    EXPECT_TRUE(s.Loop().empty());
    s.host.StepFrames(3);
    EXPECT_TRUE(s.Loop().empty());  // inactive: not started
    // Activation alone does not start the loop; the next frame does, which is why one step follows
    // before the check.
    s.slave->ShowWithoutAnim();
    s.host.StepFrames(1);
    EXPECT_TRUE(s.slave->IsLoopStarted());
    EXPECT_EQ(s.Loop(), std::vector<std::string>{"idle"});
}

TEST(WorldSlave, TheLoopPlaysIdlesBeforeEachActionAndEveryActionOncePerCycle) {
    struct Case {
        const char* values;
        std::vector<std::string> pattern;  // "*" an action
    };
    // The three cases cover idles between actions, a repeat count of 0 that leaves actions back to
    // back, and an empty action list that leaves idles alone. The order of the actions is random,
    // so the pattern fixes just their places.
    const std::vector<Case> cases = {
        {R"({"idleAnimName": "idle", "idleAnimRepeatCounts": 2, "actionAnimsNames": ["a", "b", "c"]})",
         {"idle", "idle", "*", "idle", "idle", "*", "idle", "idle", "*", "idle", "idle", "*"}},
        {R"({"idleAnimName": "idle", "idleAnimRepeatCounts": 0, "actionAnimsNames": ["a", "b", "c"]})",
         {"*", "*", "*", "*", "*", "*"}},
        {R"({"idleAnimName": "idle", "idleAnimRepeatCounts": 1, "actionAnimsNames": []})",
         {"idle", "idle", "idle", "idle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        Assistant s(nlohmann::json::parse(c.values));
        s.slave->ShowWithoutAnim();
        // Each entry takes 0.5 s and the next starts the frame after its completion.
        s.host.StepFrames(static_cast<std::uint64_t>(31 * c.pattern.size()));
        std::vector<std::string> played = s.Loop();
        // Checked before the resize, which would otherwise pad a short list with empty names. One
        // entry more than the pattern may have begun, and the resize cuts it off.
        ASSERT_GE(played.size(), c.pattern.size());
        played.resize(c.pattern.size());
        std::vector<std::string> actions;
        for (std::size_t i = 0; i < played.size(); ++i) {
            if (c.pattern[i] == "*") {
                EXPECT_NE(played[i], "idle") << i;
                actions.push_back(played[i]);
            } else {
                EXPECT_EQ(played[i], c.pattern[i]) << i;
            }
        }
        // Looks at complete groups of three: a repeated action would make the set smaller than the
        // three expected names. Four actions in the first case give one group, six in the second
        // give two, and the third case has none to check.
        for (std::size_t cycle = 0; cycle + 3 <= actions.size(); cycle += 3)
            EXPECT_EQ((std::set<std::string>(actions.begin() + static_cast<long>(cycle), actions.begin() + static_cast<long>(cycle) + 3)),
                      (std::set<std::string>{"a", "b", "c"}));
    }
}

// Keeps the warnings and drops lines of other levels. Take also empties the capture, so a second
// call sees just what was logged in between.
std::vector<std::string> WarningsOf(shell::testing::LogCapture& log) {
    std::vector<std::string> warnings;
    for (const auto& line : log.Take())
        if (line.starts_with("Warning|")) warnings.push_back(line);
    return warnings;
}

TEST(WorldSlave, WithNothingToLoopItSetsNothingAndWarnsOnce) {
    // Declared before the character, so that warnings written while it is being created are
    // captured too.
    shell::testing::LogCapture log;
    Assistant s(nlohmann::json::parse(R"({"idleAnimRepeatCounts": 2})"));
    s.slave->ShowWithoutAnim();
    // Sixty active frames show that the warning is not repeated from frame to frame.
    s.host.StepFrames(60);
    EXPECT_FALSE(s.Sk().GetCurrent(WorldSlave::kLoopTrack));
    EXPECT_EQ(WarningsOf(log), std::vector<std::string>{"Warning|DM_LOG:: SkeletalAnim|WorldSlave:: assistant has no idle or action animation to loop"});
}

TEST(WorldSlave, LoopNamesTheSkeletonLacksAreLeftOutWithAWarning) {
    shell::testing::LogCapture log;
    Assistant s(nlohmann::json::parse(R"({"idleAnimName": "idle", "idleAnimRepeatCounts": 0, "actionAnimsNames": ["a", "dance"]})"));
    // The unknown name is gone before the first show, so the filtering belongs to the creation and
    // not to the loop.
    EXPECT_EQ(s.slave->_actionAnimsNames, std::vector<std::string>{"a"});
    EXPECT_EQ(WarningsOf(log), std::vector<std::string>{
                                   "Warning|DM_LOG:: SkeletalAnim|WorldSlave:: assistant has no animation \"dance\" in rig.json; it is left out of the loop"});
    s.slave->ShowWithoutAnim();
    s.host.StepFrames(100);
    // With one action left, a new entry starts in frames 1, 32, 63 and 94, which makes four within
    // 100 frames.
    EXPECT_EQ(s.Loop(), (std::vector<std::string>{"a", "a", "a", "a"}));
}

TEST(WorldSlave, DeactivatedTheLoopPausesAndGoesOnFromTheSameEntry) {
    Assistant s;
    s.slave->ShowWithoutAnim();
    // The second idle starts in frame 32, so about 8 of its 30 frames have been played here.
    s.host.StepFrames(40);  // into the second idle
    const SkeletonEntry entry = s.Sk().GetCurrent(WorldSlave::kLoopTrack);
    // A copy of the number, because the entry itself is read again later and would show any
    // further progress.
    const float time = entry.TrackTime();
    s.slave->HideWithoutAnim();
    // Long enough for several entries to finish if the track still ran while the object was
    // inactive.
    s.host.StepFrames(120);
    EXPECT_EQ(s.Sk().GetCurrent(WorldSlave::kLoopTrack), entry);
    EXPECT_FLOAT_EQ(entry.TrackTime(), time);
    s.slave->ShowWithoutAnim();
    s.host.StepFrames(1);
    EXPECT_EQ(s.Loop().size(), 2u);  // not started a second time
    EXPECT_GT(entry.TrackTime(), time);
}

TEST(WorldSlave, AHideTakesItsItemsOffInTheFirstFrameThatFindsThirtyPercentPlayed) {
    Assistant s;
    s.slave->ShowWithoutAnim();
    s.slave->PlayStuffShow("lamp_1", "hl_a", 1, "SWITCH/lamp_appear");
    EXPECT_EQ(s.Att("lamp"), "lamp_1");
    EXPECT_EQ(s.Att("glow"), "glow_in");
    // The appear animation is over after 18 frames, so its routine has ended and the track is free
    // for the hide.
    s.host.StepFrames(30);
    EXPECT_EQ(s.slave->RoutineCount(), 0u);

    s.slave->PlayStuffHide("lamp_1", "hl_b", 1, "SWITCH/lamp_switch");
    EXPECT_EQ(s.Att("glow"), "glow_out");
    EXPECT_EQ(s.Sk().GetCurrent(1).Name(), "SWITCH/lamp_switch");  // replaced the finished appear
    // The limit is 30 % of 0.3 s, or 0.09 s. In frame 6 the routine still sees 5/60 = 0.083 s, and
    // in frame 7 it sees 0.1 s.
    s.host.StepFrames(6);  // 0.1 s played by the end of frame 6: the routine looks in frame 7
    EXPECT_EQ(s.Att("lamp"), "lamp_1");
    s.host.StepFrames(1);
    EXPECT_EQ(s.Att("lamp"), "");
    EXPECT_EQ(s.Att("glow"), "");

    // A switch animation of no length passes its 30 % at once.
    s.slave->PlayStuffShow("lamp_2", "hl_a", 2, "SWITCH/lamp_appear");
    // No frame is stepped before the checks, so the items come off inside the call itself.
    s.slave->PlayStuffHide("lamp_2", "hl_b", 3, "SWITCH/flat_switch");
    EXPECT_EQ(s.Att("lamp"), "");
    EXPECT_EQ(s.Att("glow"), "");
}

TEST(WorldSlave, AShowOnATrackHoldingTheHidesEntrySetsNothingAndEndsWithIt) {
    Assistant s;
    s.slave->ShowWithoutAnim();
    s.slave->PlayStuffHide("lamp_1", "hl_b", 1, "SWITCH/lamp_switch");
    const SkeletonEntry hide = s.Sk().GetCurrent(1);
    // Ten frames are 0.167 s of 0.3 s: past the point where the items come off, but with the entry
    // not yet complete.
    s.host.StepFrames(10);  // the hide's routine has ended, its entry plays on
    // The new item and highlight go on at once although the track keeps the old entry; the show's
    // routine then waits for that entry instead of one of its own.
    s.slave->PlayStuffShow("lamp_2", "hl_a", 1, "SWITCH/lamp_appear");
    EXPECT_EQ(s.Sk().GetCurrent(1), hide);
    EXPECT_EQ(s.Att("lamp"), "lamp_2");
    EXPECT_EQ(s.slave->RoutineCount(), 1u);
    s.host.StepFrames(8);  // the switch completes in frame 18
    EXPECT_TRUE(hide.IsComplete());
    // The routine looks before the skeleton advances, so it notices the completion of frame 18 in
    // frame 19.
    EXPECT_EQ(s.slave->RoutineCount(), 1u);
    s.host.StepFrames(1);
    EXPECT_EQ(s.slave->RoutineCount(), 0u);
    EXPECT_EQ(s.Sk().Tracks().PlayedNames(1), std::vector<std::string>{"SWITCH/lamp_switch"});
    EXPECT_EQ(s.Att("lamp"), "lamp_2");
    EXPECT_EQ(s.Att("glow"), "glow_in");
}

TEST(WorldSlave, DeactivatingEndsARunningHideAndAnInactiveOneActsAtOnce) {
    Assistant s;
    s.slave->ShowWithoutAnim();
    s.slave->PlayStuffShow("lamp_1", "hl_a", 1, "SWITCH/lamp_appear");
    s.slave->PlayStuffHide("lamp_1", "hl_b", 1, "SWITCH/lamp_switch");
    // No frame has run since the hide began, so its routine ends before the lamp was due to come
    // off, and activating again does not resume it.
    s.slave->HideWithoutAnim();
    s.slave->ShowWithoutAnim();
    s.host.StepFrames(30);
    EXPECT_EQ(s.Att("lamp"), "lamp_1");  // ended where it stood
    s.slave->HideWithoutAnim();
    // An inactive character has no running routine to wait in, so both the hide and the show below
    // take effect within the call.
    s.slave->PlayStuffHide("lamp_1", "hl_b", 1, "SWITCH/lamp_switch");
    EXPECT_EQ(s.Att("lamp"), "");
    s.slave->PlayStuffShow("lamp_2", "hl_a", 1, "SWITCH/lamp_appear");
    EXPECT_EQ(s.Att("lamp"), "lamp_2");
}

TEST(WorldSlave, TheRendererLayerComesBackAfterTwoOffsAndOneOn) {
    Assistant s;
    auto* mesh = s.slave->Owner().GetComponent<platform::skeleton::SkeletonMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    const int world = platform::scene::Renderer::SortingLayerNameToId("World");
    EXPECT_EQ(mesh->SortingLayerId(), world);
    s.slave->SetRendererEnabled(false);
    // The second call finds the mesh already on the default layer. It must not remember that layer
    // as the one to restore, or switching on would leave the mesh there.
    s.slave->SetRendererEnabled(false);
    EXPECT_EQ(mesh->SortingLayerId(), platform::scene::Renderer::SortingLayerNameToId("Default"));
    s.slave->SetRendererEnabled(true);
    EXPECT_EQ(mesh->SortingLayerId(), world);
    EXPECT_TRUE(mesh->Enabled());
}

TEST(WorldSlave, BadSceneValuesNameTheirMember) {
    struct Case {
        const char* values;
        const char* message;
    };
    // The messages carry the full path of the value, with the index for a list element, and a
    // member that is not known is refused instead of ignored.
    const std::vector<Case> cases = {
        {R"({"idleAnimRepeatCounts": -1})", "worldSlave.idleAnimRepeatCounts: 0 or more is expected"},
        {R"({"actionAnimsNames": ["a", 2]})", "worldSlave.actionAnimsNames[1]: a string is expected"},
        {R"({"idle": "x"})", "worldSlave.idle: unknown member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        // A bare character without skeleton or owner is enough, since reading the values fails
        // before either is needed.
        WorldSlave slave;
        try {
            WorldTemplates::ReadSlaveValues(nlohmann::json::parse(c.values), slave);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace tapcast::world
