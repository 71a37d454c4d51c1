// The narrative service over small scenes configs: which scene comes next, when its targets
// count as met, the locks of the coming scenes through the completions, the saved switches,
// and the trigger's start commands frame by frame.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/features/NarrativeWorld.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features::test {
namespace {

using shell::EStuffId;

TEST(NarrativeServiceTest, AnEmptySceneListIsFinishedFromTheStartAndNeitherStartsNorLocksAnything) {
    NarrativeWorld world;
    world.Start();
    NarrativeService& n = world.Narrative();
    EXPECT_TRUE(n.IsNoScenesLeft());
    EXPECT_FALSE(n.CanLaunchNarrative());
    EXPECT_FALSE(n.IsAreaLocked());
    // Zero stands for no lock, so each item id is expected to be free.
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) EXPECT_EQ(world.LockOf(static_cast<EStuffId>(i)), 0);
    EXPECT_TRUE(n.GetTargStuffsLeft().empty());
    // Frame takes whether there is a money change, a purchase, and a start of the opening switch,
    // in that order, and returns how many start commands the frame produced.
    EXPECT_EQ(world.Frame(true, true), 0);
    // EXPECT_THROW checks only the type, so the text is compared in an inner handler, which must
    // rethrow for the outer check to see the exception.
    EXPECT_THROW(
        {
            try {
                (void)n.CurrentSceneId();
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "No scene with 0 index found in narrative config");
                throw;
            }
        },
        std::out_of_range);
}

// When each target flag is set: at initialisation, at the first frame with the event its part
// listens to, and never in a frame without that event.
TEST(NarrativeServiceTest, TargetsAreMetAtInitialisationOrInTheFirstFrameWithTheirEvent) {
    struct Case {
        const char* name;
        SceneConditions targets;
        int area;                              // the save's area, every item at its first level
        std::vector<std::pair<EStuffId, int>> savedLvls;  // restored with the save
        bool metAtInit;
    };
    // The area part is met in any later area, whatever progress was asked for: area 2 at progress
    // 1 counts as met in area 3. In the same area the progress decides. All listed items must have
    // reached their levels, so Cam 5 alone does not meet Cam 5 with Mic 2.
    const Case cases[] = {
        {"no area part and no items", {}, 0, {}, true},
        {"area 2 at any progress while in area 3", InArea(2, 1), 3, {}, true},
        {"area 3 at progress 0 while in area 3", InArea(3, 0), 3, {}, true},
        {"area 3 at progress 0.5 while at its start", InArea(3, 0.5f), 3, {}, false},
        {"area 4 while in area 3", InArea(4, 0), 3, {}, false},
        {"an item level restored with the save", ItemsAt({{EStuffId::Cam, 5}}), 0, {{EStuffId::Cam, 5}}, true},
        {"an item level not reached yet", ItemsAt({{EStuffId::Cam, 5}}), 0, {{EStuffId::Cam, 4}}, false},
        {"a second item not reached", ItemsAt({{EStuffId::Cam, 5}, {EStuffId::Mic, 2}}), 0, {{EStuffId::Cam, 5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NarrativeWorld world;
        world.SetScenes({Scene("s0", c.targets)});
        world.PutInArea(c.area);
        // Set before Start, so that initialisation finds these levels as if they came from a save.
        for (const auto& [id, lvl] : c.savedLvls) world.SetLvl(id, lvl);
        world.Start();
        EXPECT_EQ(world.Narrative().CanLaunchNarrative(), c.metAtInit);
        // A frame without events judges nothing anew, so it gives a command only if the target was
        // already met at initialisation.
        EXPECT_EQ(world.Frame(), c.metAtInit ? 1 : 0);
    }
}

TEST(NarrativeServiceTest, APurchaseMetTargetIsSeenInTheFirstFrameWithAPurchaseEvent) {
    NarrativeWorld world;
    world.SetScenes({Scene("s0", ItemsAt({{EStuffId::Cam, 5}}))});
    world.Start();
    EXPECT_EQ(world.Frame(false, true), 0);  // the level is still below
    world.SetLvl(EStuffId::Cam, 5);
    EXPECT_EQ(world.Frame(true, false), 0);  // a money change does not look at items
    EXPECT_FALSE(world.Narrative().CanLaunchNarrative());
    EXPECT_EQ(world.Frame(false, true), 1);
    // Once set, the flag stays set, even should the level fall.
    world.SetLvl(EStuffId::Cam, 1);
    // A purchase frame can set the flag but does not clear it, so the scene stays ready with Cam
    // back at level 1.
    EXPECT_EQ(world.Frame(false, true), 1);
}

TEST(NarrativeServiceTest, TheAreaPartIsJudgedOnlyInFramesWithAMoneyChange) {
    NarrativeWorld world;
    world.SetScenes({Scene("s0", InArea(0, 0.5f))});
    world.Start();
    // Guards the setup: if the area began at half progress or more, the target would already be
    // met and the test would prove nothing.
    ASSERT_LT(world.Area().CachedProgress(), 0.5f);
    world.Game().Money = world.Area().TotalMoneyInArea();
    // Progress is a cached value, so changing the money alone would not move it.
    world.Area().UpdateProgress();
    ASSERT_EQ(world.Area().CachedProgress(), 1.0f);
    // The progress is already 1, yet a purchase frame leaves the area part unjudged; the money
    // frame after it picks it up.
    EXPECT_EQ(world.Frame(false, true), 0);
    EXPECT_EQ(world.Frame(true, false), 1);
}

TEST(NarrativeServiceTest, NoStartCommandInTheFrameTheOpeningSwitchStartsAndOnePerFrameUntilAScenePlays) {
    NarrativeWorld world;
    // The first scene has no targets and is ready at once; the second asks for a level that is
    // never reached here, so it can't start by itself.
    world.SetScenes({Scene("s0"), Scene("s1", ItemsAt({{EStuffId::Cam, 90}}))});
    world.Start();
    EXPECT_EQ(world.Frame(false, false, true), 0);
    // A command does not mark the scene as playing, so it repeats each frame until SetGoing is
    // called.
    EXPECT_EQ(world.Frame(), 1);
    EXPECT_EQ(world.Frame(), 1);
    world.Narrative().SetGoing();
    EXPECT_EQ(world.Frame(true, true), 0);
    EXPECT_EQ(world.Narrative().CurrentSceneId(), "s0");
    // Completing clears the playing state and moves the index on, after which the next scene is
    // judged by its own targets.
    world.Narrative().SetCompleted();
    EXPECT_FALSE(world.Narrative().IsGoing());
    EXPECT_EQ(world.Narrative().CurrentSceneIdx(), 1);
    EXPECT_EQ(world.Narrative().CurrentSceneId(), "s1");
    EXPECT_EQ(world.Frame(true, true), 0);  // Cam 90 is far off
}

// The nearer of two coming scenes holds the lock of an item and of the area; each completion
// hands them to the next one, and the last completion empties them.
TEST(NarrativeServiceTest, TheNearestComingSceneHoldsEachLockUntilItCompletes) {
    NarrativeWorld world;
    // The third argument of Scene holds its locks. Cam appears twice in the first scene, with 40
    // and 10, and the lock expected from it is 40.
    world.SetScenes({
        Scene("s0", {}, InArea(2, 0, {{EStuffId::Cam, 40}, {EStuffId::House, 30}, {EStuffId::Cam, 10}})),
        Scene("s1", {}, InArea(3, 0, {{EStuffId::Cam, 60}, {EStuffId::Mic, 50}})),
    });
    world.Start();
    NarrativeService& n = world.Narrative();
    struct Step {
        int cam, house, mic;
        int lockedInArea;  // the area from which relocating is locked; -1 for none
    };
    // Mic is locked at 50 from the start, since only the second scene names it. When the first
    // scene completes, Cam moves from 40 to 60, while House drops to 0 because no coming scene
    // names it.
    const Step steps[] = {{40, 30, 50, 1}, {60, 0, 50, 2}, {0, 0, 0, -1}};
    for (int completed = 0; completed < 3; ++completed) {
        SCOPED_TRACE("completed " + std::to_string(completed));
        const Step& s = steps[completed];
        EXPECT_EQ(world.LockOf(EStuffId::Cam), s.cam);
        EXPECT_EQ(world.LockOf(EStuffId::House), s.house);
        EXPECT_EQ(world.LockOf(EStuffId::Mic), s.mic);
        EXPECT_EQ(world.LockOf(EStuffId::Tripod), 0);
        // A lock on area 2 holds only in area 1, the step just before it: neither area 0 nor area
        // 2 and beyond count as locked.
        for (int area = 0; area < 5; ++area) {
            world.Game().Area = area;
            EXPECT_EQ(n.IsAreaLocked(), area == s.lockedInArea) << "in area " << area;
        }
        world.Game().Area = 0;
        EXPECT_EQ(n.IsNoScenesLeft(), completed == 2);
        if (completed < 2) n.SetCompleted();
    }
    EXPECT_EQ(n.CurrentSceneIdx(), 2);
}

TEST(NarrativeServiceTest, TargetItemsLeftFollowTheTargetsOrderAndKeepAnItemListedTwice) {
    struct Case {
        int micLvl, camLvl;
        std::vector<EStuffId> left;
    };
    // With Mic at 6 the entry asking for 5 is done and the one asking for 8 is still open, so Mic
    // is listed once, after Cam.
    const Case cases[] = {
        {0, 1, {EStuffId::Mic, EStuffId::Cam, EStuffId::Mic}},
        {6, 1, {EStuffId::Cam, EStuffId::Mic}},
        {8, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Mic " + std::to_string(c.micLvl) + ", Cam " + std::to_string(c.camLvl));
        NarrativeWorld world;
        world.SetScenes({Scene("s0", ItemsAt({{EStuffId::Mic, 5}, {EStuffId::Cam, 3}, {EStuffId::Mic, 8}}))});
        world.Start();
        // The levels change after Start and no frame follows, so the answer has to come from the
        // current levels and not from a flag set earlier.
        world.SetLvl(EStuffId::Mic, c.micLvl);
        world.SetLvl(EStuffId::Cam, c.camLvl);
        EXPECT_EQ(world.Narrative().GetTargStuffsLeft(), c.left);
    }
}

TEST(NarrativeServiceTest, WithTheNarrativeOffNothingStartsNothingIsLockedAndNothingIsMissing) {
    NarrativeWorld world(false);
    // With the narrative on, this scene would lock Cam at 10 and the way into area 1, so the zero
    // and false below come from the switch.
    world.SetScenes({Scene("s0", ItemsAt({{EStuffId::Cam, 5}}), InArea(1, 0, {{EStuffId::Cam, 10}}))});
    world.Start();
    NarrativeService& n = world.Narrative();
    EXPECT_EQ(world.LockOf(EStuffId::Cam), 0);
    EXPECT_FALSE(n.IsAreaLocked());
    EXPECT_TRUE(n.GetTargStuffsLeft().empty());
    world.SetLvl(EStuffId::Cam, 5);
    EXPECT_EQ(world.Frame(true, true), 0);
    // The targets are still evaluated, by whoever asks.
    n.TryUpdateTargetsStuffsStatus();
    EXPECT_TRUE(n.CanLaunchNarrative());
    // The met flag alone does not start anything: even with it set, the switched-off narrative
    // gives no command.
    EXPECT_EQ(world.Frame(true, true), 0);
}

// The index and the switches as the saver writes them and reads them back.
TEST(NarrativeServiceTest, TheSceneIndexAndTheAutoPlaySwitchSurviveASaveRoundTrip) {
    EXPECT_TRUE(NarrativeService(true, false).IsAutoPlayEnabled());  // read before initialisation
    // Declared outside the block so that the saved state outlives the world that wrote it.
    shell::ModelsContext saved;
    {
        NarrativeWorld world;
        world.SetScenes({Scene("s0"), Scene("s1"), Scene("s2")});
        ASSERT_FALSE(world.Game().IsNarrativeAutoPlayEnabled.has_value());
        world.Start();
        // Start fills in a switch that the save does not have yet, with true as its value.
        EXPECT_EQ(world.Game().IsNarrativeAutoPlayEnabled, true);
        EXPECT_EQ(world.Game().IsNarrativeSpeakAudioEnabled, true);
        EXPECT_TRUE(world.Narrative().IsAutoPlayEnabled());
        world.Narrative().SetIsAutoPlayEnabled(false);
        world.Narrative().SetCompleted();
        world.Narrative().SetCompleted();
        // Goes through JSON text and back, so the written form is covered too and not only the
        // objects in memory.
        saved = nlohmann::json::parse(nlohmann::json(world.Models()).dump()).get<shell::ModelsContext>();
    }
    NarrativeWorld world;
    world.SetScenes({Scene("s0"), Scene("s1"), Scene("s2")});
    // Must come before Start, which takes the scene index and the switches from these models.
    world.UseModels(saved);
    world.Start();
    EXPECT_EQ(world.Narrative().CurrentSceneIdx(), 2);
    EXPECT_EQ(world.Narrative().CurrentSceneId(), "s2");
    EXPECT_FALSE(world.Narrative().IsAutoPlayEnabled());
    // Start fills only a missing switch: a saved false must not be replaced by the default.
    EXPECT_EQ(world.Game().IsNarrativeAutoPlayEnabled, false);
}

TEST(NarrativeServiceTest, ANegativeSavedIndexBecomesTheFirstSceneWithAWarning) {
    // The capture has to be in place before Start, because the warning is logged during
    // initialisation.
    shell::testing::LogCapture log;
    NarrativeWorld world;
    world.SetScenes({Scene("s0"), Scene("s1")});
    world.Game().NarrativeSceneIdx = -3;
    world.Start();
    // The corrected index is written back into the model, so a later save no longer carries -3.
    EXPECT_EQ(world.Game().NarrativeSceneIdx, 0);
    EXPECT_EQ(world.Narrative().CurrentSceneId(), "s0");
    std::vector<std::string> warnings;
    for (const std::string& line : log.Take())
        if (line.starts_with("Warning|")) warnings.push_back(line);
    // Comparing the whole list also requires that the warning comes exactly once and alone; lines
    // of other levels were filtered out above.
    EXPECT_EQ(warnings, std::vector<std::string>{"Warning|DM_LOG:: Narrative|saved narrative scene index -3 is negative, set to 0"});
}

}  // namespace
}  // namespace tapcast::features::test
