/*
 * Drives a skeleton player frame by frame with a simulated clock and checks which animations run,
 * when they complete and what the mesh shows. A script puts entries on numbered tracks, the host
 * steps one frame, the player advances its tracks and calls completion handlers, and the resulting
 * pose reaches the mesh. Handles to entries are kept across replacement, new data and destruction
 * to show that they then read as replaced. Further tests cover slots, allocation-free playing, and
 * the loading and checking of the JSON data. Times are chosen as whole numbers of 1/60 s frames,
 * so the expected frame numbers can be worked out by hand.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace tapcast::platform::skeleton {
namespace {

using Log = std::vector<std::string>;

// Durations of 0.5 and 1.0 s are 30 and 60 frames at the test's rate. "cap" belongs to "hat" alone
// and "bare" lists no attachments, which the slot tests rely on. The name "test/rig.json" is a
// label that returns in error messages; no file is read. Each call builds a separate asset, so a
// second SetData gets a different object with equal content.
std::shared_ptr<const SkeletonAsset> TestData() {
    return std::make_shared<const SkeletonAsset>(SkeletonAsset::FromJson(nlohmann::json::parse(R"({
        "animations": [{"name": "start", "duration": 0.5}, {"name": "loop", "duration": 0.5},
                       {"name": "long", "duration": 1.0}, {"name": "blink", "duration": 0},
                       {"name": "SWITCH/light_appear_long_name", "duration": 0.3}],
        "slots": [{"name": "light", "attachments": ["lamp_a", "lamp_b"]}, {"name": "hat", "attachments": ["cap"]},
                  {"name": "bare"}],
        "bounds": [-40, 0, 80, 160]})"),
                                                                        "test/rig.json"));
}

// Every step advances exactly this much whatever the real time, which keeps frame numbers such as
// "30:start" repeatable.
FrameHostSettings Sixtieths() {
    FrameHostSettings s;
    s.simulatedDelta = 1.0 / 60;
    return s;
}

// Everything one run needs, rebuilt per case so that no track or log entry carries over. Members
// are initialised in the order they are declared, and that order matters: `scene` takes `host`,
// `object` comes from `scene`, and `player` from `object`. The constructor body runs after all of
// them, so `player` is ready for SetData.
struct Rig {
    Rig() : host(Sixtieths()), scene(host) { player.SetData(TestData()); }
    // "<frame>:<what>", the frame being the one whose animation phase ran the handler.
    std::function<void(const SkeletonEntry&)> Logger(std::string what) {
        // The handler keeps a pointer to this Rig, so the Rig must stay in place while entries
        // hold it; `what` is copied and outlives the call.
        return [this, what](const SkeletonEntry&) { log.push_back(std::to_string(host.FrameCount()) + ":" + what); };
    }
    FrameHost host;
    scene::Scene scene;
    scene::SceneObject& object = scene.CreateObject("rig");
    SkeletonPlayer& player = object.AddComponent<SkeletonPlayer>();
    Log log;
    // Handles kept from the script so that later frames and the final check can ask about an entry
    // that may no longer be current.
    std::vector<SkeletonEntry> held;
    // Stored here because the chaining handler has to add itself again long after the script call
    // that created it has returned.
    std::function<void(const SkeletonEntry&)> chain;
};

// One scripted run over 1/60 s frames: `script` runs before frame 1 (with 0) and after each
// frame (with that frame's number), then the completions and the final reads are checked.
struct TrackCase {
    // `completions` lists the expected log in full, so an extra or repeated call fails a case as
    // much as a missing one. `check` may be null when the log says enough.
    const char* name;
    int frames;
    std::function<void(Rig&, int frame)> script;
    Log completions;
    std::function<void(Rig&)> check;
};

// Each case's name states its rule. The script runs after a frame's work, so what it plays at f
// first advances in frame f + 1, and something of n frames played at f completes in frame f + n.
TEST(Skeleton, TracksCompleteReplaceQueueAndChainOverFrames) {
    const std::vector<TrackCase> cases = {
        {"a 1 s entry completes once, in the frame its time reaches 1, then holds", 90,
         [](Rig& r, int f) {
             if (f == 0) r.held.push_back(r.player.SetAnimation(0, "long", false)), r.held[0].AddCompleteHandler(r.Logger("long"));
             // Pins the completion to one frame: 59/60 s is still short of 1, and the sixtieth
             // step must count as reaching it although 1/60 is not exact in binary.
             if (f == 59) { EXPECT_FALSE(r.held[0].IsComplete()); }
             if (f == 60) { EXPECT_TRUE(r.held[0].IsComplete()); }
         },
         {"60:long"},
         [](Rig& r) {
             EXPECT_TRUE(r.held[0].IsCurrent());
             // The run goes on to 1.5 s, so a time of 1 here shows that the entry is held at its
             // end and does not run past it. It stays current because nothing follows it.
             EXPECT_FLOAT_EQ(r.held[0].AnimationTime(), 1.0f);
             EXPECT_EQ(r.player.MeshPose().AnimationOn(0), "long");
             EXPECT_FLOAT_EQ(r.player.MeshPose().TimeOn(0), 1.0f);
         }},
        {"the pose names each track's newest animation, also when a cleared track moves the others up", 40,
         [](Rig& r, int f) {
             if (f == 0) r.player.SetAnimation(0, "long", true), r.player.SetAnimation(1, "loop", true);
             if (f == 10) {
                 EXPECT_EQ(r.player.MeshPose().AnimationOn(0), "long");
                 EXPECT_EQ(r.player.MeshPose().AnimationOn(1), "loop");
                 r.player.SetAnimation(0, "SWITCH/light_appear_long_name", true);
             }
             if (f == 20) {
                 EXPECT_EQ(r.player.AppliedPose().AnimationOn(0), "SWITCH/light_appear_long_name");
                 r.player.ClearTrack(0);
             }
             if (f == 30) {
                 // With track 0 cleared, track 1 is the remaining one. Looking up by position
                 // instead of track number would return "loop" here; the right answer is an empty
                 // name.
                 EXPECT_EQ(r.player.MeshPose().AnimationOn(0), "");
                 EXPECT_EQ(r.player.MeshPose().AnimationOn(1), "loop");
                 r.player.SetAnimation(0, "long", true);
             }
         },
         {},
         [](Rig& r) {
             EXPECT_EQ(r.player.MeshPose().AnimationOn(0), "long");
             EXPECT_EQ(r.player.MeshPose().AnimationOn(1), "loop");
             // Playing on track 0 again must fill its place beside track 1, leaving no stale track
             // in the pose.
             EXPECT_EQ(r.player.MeshPose().tracks.size(), 2u);
         }},
        {"a looping 0.5 s entry completes 4 times in 2 s", 120,
         [](Rig& r, int f) {
             if (f == 0) r.player.SetAnimation(0, "loop", true).AddCompleteHandler(r.Logger("loop"));
             // 45 frames are 0.75 s, which is one full loop of 0.5 s plus 0.25 s. The tolerance
             // allows for rounding in the summed steps.
             if (f == 45) { EXPECT_NEAR(r.player.GetCurrent(0).AnimationTime(), 0.25f, 1e-4); }
         },
         {"30:loop", "60:loop", "90:loop", "120:loop"},
         nullptr},
        {"an entry replaced at 0.5 s never completes and reads as replaced", 90,
         [](Rig& r, int f) {
             if (f == 0) r.held.push_back(r.player.SetAnimation(0, "long", false)), r.held[0].AddCompleteHandler(r.Logger("long"));
             // The second "long" starts at frame 30 and needs 60 more, hence "90:second". The
             // first had run for half its length, so its handler must stay silent.
             if (f == 30) r.player.SetAnimation(0, "long", false).AddCompleteHandler(r.Logger("second"));
         },
         {"90:second"},
         [](Rig& r) {
             EXPECT_TRUE(r.held[0].IsReplaced());
             EXPECT_FALSE(r.held[0].IsComplete());
             // A replaced handle gives neutral values, an empty name and time 0, and not those of
             // the entry that took over its track.
             EXPECT_EQ(r.held[0].Name(), "");
             EXPECT_FLOAT_EQ(r.held[0].AnimationTime(), 0);
         }},
        {"a loop queued after a 0.5 s start becomes current right after the start completes", 40,
         [](Rig& r, int f) {
             if (f == 0) {
                 r.held.push_back(r.player.SetAnimation(1000, "start", false));
                 r.held[0].AddCompleteHandler(r.Logger("start"));
                 // With a delay of 0 the loop takes over where "start" ends, at 30 frames. Its own
                 // handler would first fire at frame 60, beyond this run of 40, so it is absent
                 // from the expected log.
                 r.held.push_back(r.player.AddAnimation(1000, "loop", true, 0));
                 r.held[1].AddCompleteHandler(r.Logger("loop"));
             }
             if (f == 29) { EXPECT_EQ(r.player.GetCurrent(1000).Name(), "start"); }
             if (f == 30) {
                 // The change happens within frame 30, the same one that completes "start"; no
                 // frame passes with the finished entry still current.
                 EXPECT_EQ(r.player.GetCurrent(1000), r.held[1]);
                 EXPECT_TRUE(r.held[0].IsReplaced());
             }
         },
         {"30:start"},
         [](Rig& r) {
             EXPECT_EQ(r.player.Tracks().PlayedNames(1000), (std::vector<std::string>{"start", "loop"}));
             // Ten frames have passed since the loop took over at frame 30. Time spent waiting in
             // the queue does not count towards an entry's track time.
             EXPECT_NEAR(r.held[1].TrackTime(), 10.0 / 60, 1e-4);
         }},
        {"a play on the track drops the queued loop", 60,
         [](Rig& r, int f) {
             if (f == 0) {
                 r.player.SetAnimation(1000, "start", false);
                 r.held.push_back(r.player.AddAnimation(1000, "loop", true, 0));
                 r.held[0].AddCompleteHandler(r.Logger("loop"));
             }
             if (f == 10) r.player.SetAnimation(1000, "long", false);
         },
         {},
         [](Rig& r) {
             // A queued entry that never became current still reads as replaced once it is
             // dropped, and it leaves no mark in the played names.
             EXPECT_TRUE(r.held[0].IsReplaced());
             EXPECT_EQ(r.player.Tracks().PlayedNames(1000), (std::vector<std::string>{"start", "long"}));
         }},
        {"a queued entry waits out its delay past the end", 60,
         [](Rig& r, int f) {
             if (f == 0) {
                 r.player.SetAnimation(2, "start", false).AddCompleteHandler(r.Logger("start"));
                 // The delay counts from the end of "start": 0.5 s + 0.25 s is 45 frames. Until
                 // then "start" remains current although it completed at frame 30.
                 r.player.AddAnimation(2, "long", false, 0.25f);
             }
             if (f == 44) { EXPECT_EQ(r.player.GetCurrent(2).Name(), "start"); }
             if (f == 45) { EXPECT_EQ(r.player.GetCurrent(2).Name(), "long"); }
         },
         {"30:start"},
         nullptr},
        {"a removed handler is not called", 60,
         [](Rig& r, int f) {
             if (f == 0) {
                 SkeletonEntry e = r.player.SetAnimation(0, "start", false);
                 // AddCompleteHandler returns a number that identifies the handler on this entry,
                 // and removal by that number must leave the other handler in place.
                 const int gone = e.AddCompleteHandler(r.Logger("removed"));
                 e.AddCompleteHandler(r.Logger("kept"));
                 e.RemoveCompleteHandler(gone);
             }
         },
         {"30:kept"},
         nullptr},
        {"a handler playing the next entry on its track chains without recursion", 60,
         [](Rig& r, int f) {
             if (f != 0) return;
             // Each completion plays the next "start"; the new entry starts at 0 and first
             // advances in the next frame, so the chain runs one completion per 30 frames.
             r.chain = [&r](const SkeletonEntry& done) {
                 EXPECT_TRUE(done.IsComplete());
                 r.log.push_back(std::to_string(r.host.FrameCount()) + ":chain");
                 SkeletonEntry e = r.player.SetAnimation(0, "start", false);
                 // The entry begins at exactly 0: nothing of the frame that finished its
                 // predecessor is carried over, which also stops a chain from completing twice in
                 // a frame.
                 EXPECT_FLOAT_EQ(e.TrackTime(), 0);
                 e.AddCompleteHandler(r.chain);
             };
             r.player.SetAnimation(0, "start", false).AddCompleteHandler(r.chain);
         },
         {"30:chain", "60:chain"},
         [](Rig& r) {
             // Three entries: the one from the script and those played by the completions at
             // frames 30 and 60. The last has not advanced yet when the run ends.
             EXPECT_EQ(r.player.Tracks().EntriesPlayed(0), 3);
         }},
        {"an entry of length 0 completes in its first update", 3,
         [](Rig& r, int f) {
             // Being complete from the outset must not make the handler fire inside SetAnimation,
             // before it could be added; it fires in frame 1.
             if (f == 0) r.player.SetAnimation(3, "blink", false).AddCompleteHandler(r.Logger("blink"));
         },
         {"1:blink"},
         nullptr},
        {"an inactive or disabled component does not advance", 60,
         [](Rig& r, int f) {
             if (f == 0) r.held.push_back(r.player.SetAnimation(0, "long", false));
             if (f == 10) r.object.SetActive(false);
             // Activates the object and disables the component together, so both ways of being off
             // are tested in turn with no running frame between them.
             if (f == 20) r.object.SetActive(true), r.player.SetEnabled(false);
             if (f == 30) r.player.SetEnabled(true);
         },
         {},
         [](Rig& r) { EXPECT_NEAR(r.held[0].TrackTime(), 40.0 / 60, 1e-4); }},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.script(rig, 0);
        for (int f = 1; f <= c.frames; ++f) {
            rig.host.StepFrames(1);
            c.script(rig, f);
        }
        EXPECT_EQ(rig.log, c.completions);
        if (c.check) c.check(rig);
    }
}

TEST(Skeleton, AnOffComponentShowsAPoseSetWithAnUpdateByZeroApplyAndRebuild) {
    Rig rig;
    rig.player.SetEnabled(false);
    // Even the Full setting must not bring a disabled component back to life: after two frames the
    // rebuild count is still 0.
    rig.player.SetOffscreenUpdate(SkeletonOffscreenUpdate::Full);
    rig.host.StepFrames(2);
    EXPECT_EQ(rig.player.RebuildCount(), 0);
    rig.player.SetAnimation(0, "long", false);
    rig.player.Slots().SetAttachment("hat", "cap");
    // The frame loop skips a disabled component, so the new pose is carried to the mesh by hand:
    // an update by 0 that moves no time, then Apply, then RebuildMesh. MeshPose shows the result
    // of the last step.
    rig.player.Update(0);
    rig.player.Apply();
    rig.player.RebuildMesh();
    EXPECT_EQ(rig.player.MeshPose().AnimationOn(0), "long");
    EXPECT_FLOAT_EQ(rig.player.MeshPose().TimeOn(0), 0);
    EXPECT_EQ(rig.player.RebuildCount(), 1);
    rig.host.StepFrames(5);  // still off: holds that pose
    EXPECT_EQ(rig.player.RebuildCount(), 1);
    EXPECT_FLOAT_EQ(rig.player.GetCurrent(0).TrackTime(), 0);
}

TEST(Skeleton, SlotsTakeKnownAttachmentsAndNameBothOtherwise) {
    Rig rig;
    SkeletonSlotSet& slots = rig.player.Slots();
    slots.SetAttachment("light", "lamp_b");
    slots.SetAttachment("hat", "cap");
    slots.ClearSlot("hat");
    // The list follows the order of the slots in the data and includes empty ones; a cleared slot
    // and one never set both read as "".
    EXPECT_EQ(slots.All(), (std::vector<SkeletonSlotView>{{"light", "lamp_b"}, {"hat", ""}, {"bare", ""}}));
    EXPECT_EQ(slots.Attachment("light"), "lamp_b");

    // Returns the exception's text, or "no throw" so that a call that was accepted shows up as a
    // mismatch. Exceptions of other types pass through and fail the test.
    const auto message = [&](auto&& call) {
        try {
            call();
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string("no throw");
    };
    // "cap" does exist, but on "hat". Attachments are looked up within their slot, and the message
    // names both so that the wrong one can be found.
    EXPECT_EQ(message([&] { slots.SetAttachment("light", "cap"); }), "skeleton test/rig.json: no attachment \"cap\" on slot \"light\"");
    EXPECT_EQ(message([&] { slots.SetAttachment("belt", "buckle"); }), "skeleton test/rig.json: no slot \"belt\" (attachment \"buckle\")");
    EXPECT_EQ(message([&] { rig.player.SetAnimation(0, "dance", true); }), "skeleton test/rig.json: no animation \"dance\"");
    EXPECT_EQ(slots.Attachment("light"), "lamp_b");  // a refused call changes nothing
    EXPECT_FALSE(rig.player.GetCurrent(0));
}

TEST(Skeleton, NewDataReinitialisesAndLeavesOldHandlesReplaced) {
    Rig rig;
    SkeletonEntry old = rig.player.SetAnimation(0, "long", false);
    rig.player.Slots().SetAttachment("hat", "cap");
    rig.player.SetData(TestData());
    // The asset has equal content but still counts as new: tracks and slots start afresh, and
    // handles from before are cut off.
    EXPECT_TRUE(old.IsReplaced());
    EXPECT_FALSE(rig.player.GetCurrent(0));
    EXPECT_EQ(rig.player.Slots().Attachment("hat"), "");
    // A handle outlives its component.
    SkeletonEntry kept = rig.player.SetAnimation(0, "loop", true);
    rig.scene.Destroy(rig.object);
    // The handle is read after a frame has run with the object destroyed, so it must not depend on
    // the component still being there.
    rig.host.StepFrames(1);
    EXPECT_TRUE(kept.IsReplaced());
    EXPECT_EQ(kept.Name(), "");
}

TEST(Skeleton, PlayingQueuingAndAdvancingAllocateNothingOnceWarm) {
    Rig rig;
    int completions = 0;
    // One round covers first use, queuing, a mix and a handler over three tracks. Its 40 frames
    // let the 30-frame "start" finish and hand over to the queue, so the measured part includes
    // those transitions.
    const auto round = [&] {
        SkeletonEntry e = rig.player.SetAnimation(0, "start", false);
        e.AddCompleteHandler([&completions](const SkeletonEntry&) { ++completions; });
        rig.player.AddAnimation(0, "loop", true, 0);
        rig.player.SetAnimation(5, "SWITCH/light_appear_long_name", false).SetMixDuration(0.1f);
        rig.player.SetAnimation(1000, "start", false);
        rig.player.AddAnimation(1000, "long", false, 0);
        rig.host.StepFrames(40);
    };
    // Two warm-up rounds let the player's storage grow to the size the rounds need before counting
    // begins.
    round();
    round();
    const long allocations = tapcast::testing::AllocationsOf([&] {
        for (int i = 0; i < 20; ++i) round();
    });
    EXPECT_EQ(allocations, 0);
    // Every round completes "start" on track 0 once: 2 warm-up rounds and 20 measured ones make
    // 22.
    EXPECT_EQ(completions, 22);
    // Track 0 has played 44 entries by now, two per round, yet the history stays at its fixed
    // length; growing without end would also have shown as allocations.
    EXPECT_EQ(rig.player.Tracks().PlayedNames(0).size(), SkeletonTracks::kHistory);
}

TEST(Skeleton, DataIsReadOnceByKeyAndErrorsNameTheKeyAndMember) {
    tapcast::testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "skeletons");
    tapcast::testing::WritePlain(dir.path() / "skeletons" / "a.json",
                                 R"({"animations": [{"name": "idle", "duration": 1}], "slots": [{"name": "s", "attachments": ["x"]}]})");
    FrameHost host(Sixtieths());
    AssetLoader loader(host, dir.path());
    // The cache is shared across the process, so it is emptied first to make the first Load really
    // read this file.
    SkeletonAsset::ClearCache();
    const auto first = SkeletonAsset::Load(loader, "skeletons/a.json");
    const auto again = SkeletonAsset::Load(loader, "skeletons/a.json");
    // Compares pointers: the second Load must hand out the same asset, not an equal one parsed
    // again.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->Animations().size(), 1u);
    EXPECT_EQ(first->Slots()[0].attachments, std::vector<std::string>{"x"});

    // A faulty document and the full message for it. The message leads with the key, then the path
    // to the member with its index, such as animations[1].name, so the place can be found without
    // a debugger.
    struct Bad {
        const char* json;
        const char* message;
    };
    const std::vector<Bad> bad = {
        {R"({"slots": []})", "k.json: animations: missing"},
        {R"({"animations": [{"name": "a", "duration": -1}], "slots": []})", "k.json: animations[0].duration: a number of seconds, 0 or more, is expected"},
        {R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}], "slots": []})", "k.json: animations[1].name: \"a\" is there twice"},
        {R"({"animations": [], "slots": [{"name": "s", "attachments": ["x", 3]}]})", "k.json: slots[0].attachments[1]: a string is expected"},
        {R"({"animations": [], "slots": [], "bounds": [1, 2]})", "k.json: bounds: an array of 4 numbers (x, y, width, height) is expected"},
        {R"({"animations": [], "slots": [], "skins": []})", "k.json: skins: unknown member"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.json);
        try {
            SkeletonAsset::FromJson(nlohmann::json::parse(b.json), "k.json");
            ADD_FAILURE() << "no throw";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), b.message);
        }
    }
    try {
        SkeletonAsset::Load(loader, "skeletons/none.json");
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        // Just the start is compared, since the rest is the underlying reason and may differ
        // between platforms.
        EXPECT_TRUE(std::string(e.what()).starts_with("skeletons/none.json: the skeleton cannot be loaded: ")) << e.what();
    }
}

}  // namespace
}  // namespace tapcast::platform::skeleton
