// The main character over a small skeleton of its own: the name sorting of its poses, the
// talk chain, the fireboost, worn items with their flashes, placement and its scene values.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/frame/FrameHost.h"
#include "platform/random/Random.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"
#include "world/WorldContext.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {
namespace {

using platform::skeleton::SkeletonPlayer;
using shell::EStuffId;

// "F/" and "C/" are the two poses; "G/" has only an idle and a speak idle, "H/" nothing.
constexpr const char* kSkeleton = R"({
  "animations": [
    {"name": "F/idle", "duration": 1}, {"name": "F/hello", "duration": 1}, {"name": "F/speak_idle", "duration": 1},
    {"name": "F/speak_a", "duration": 1}, {"name": "F/Speak_c", "duration": 1}, {"name": "F/speak_b", "duration": 1},
    {"name": "F/emotion_x", "duration": 1}, {"name": "F/speak_emotion", "duration": 1}, {"name": "F/react_car", "duration": 1},
    {"name": "F/react_skill_2", "duration": 1}, {"name": "F/boost_start", "duration": 0.5}, {"name": "F/boost_loop", "duration": 1},
    {"name": "F/boost_end", "duration": 0.5}, {"name": "F/big/idle", "duration": 2}, {"name": "f/hello", "duration": 1},
    {"name": "X/F/speak_z", "duration": 1},
    {"name": "C/idle", "duration": 1}, {"name": "C/hello", "duration": 1}, {"name": "C/speak_idle", "duration": 1},
    {"name": "C/speak_q", "duration": 1}, {"name": "C/speak_r", "duration": 1},
    {"name": "C/emotion_1", "duration": 1}, {"name": "C/emotion_2", "duration": 1}, {"name": "C/emotion_3", "duration": 1},
    {"name": "C/boost_start", "duration": 0.5}, {"name": "C/boost_loop", "duration": 1}, {"name": "C/boost_end", "duration": 0.5},
    {"name": "G/idle", "duration": 1}, {"name": "G/speak_idle", "duration": 1}, {"name": "H/wave", "duration": 1},
    {"name": "POSE/free", "duration": 0.5}, {"name": "POSE/cam", "duration": 0.5},
    {"name": "SWITCH/clothes_appear", "duration": 0.3}, {"name": "SWITCH/clothes_disappear", "duration": 0.3},
    {"name": "SWITCH/watch_appear", "duration": 0.3}, {"name": "SWITCH/mic_appear", "duration": 0.3},
    {"name": "NAR/HAPPY", "duration": 1.5}],
  "slots": [{"name": "clothes", "attachments": ["shirt", "coat"]}, {"name": "sleeves", "attachments": ["coat_sleeves"]},
            {"name": "watch", "attachments": ["watch_1"]}, {"name": "mic", "attachments": ["mic_1"]}]})";

// The slot and attachment names here must match kSkeleton. The coat covers two slots and shares
// "clothes" with the shirt, so a show or hide that handled just the first pair would leave
// "sleeves" wrong.
constexpr const char* kSpineMap = R"({"_items": [
  {"Key": "shirt", "Pairs": [{"Att": "shirt", "Slot": "clothes"}]},
  {"Key": "coat", "Pairs": [{"Att": "coat", "Slot": "clothes"}, {"Att": "coat_sleeves", "Slot": "sleeves"}]},
  {"Key": "watch_1", "Pairs": [{"Att": "watch_1", "Slot": "watch"}]},
  {"Key": "mic_1", "Pairs": [{"Att": "mic_1", "Slot": "mic"}]}]})";

// Each call gives a fresh copy, so a test can edit its values without touching another's. Area 1
// has two rules on purpose: the second one (9, 9, scale 9) must lose to the first. "/idle" carries
// its slash so that "F/speak_idle" does not match it, while "speak" has none and so also takes in
// "F/speak_emotion".
nlohmann::json Values() {
    return nlohmann::json::parse(R"({
      "spineMap": "map.json", "speaksBetweenEmotion": 2,
      "scaleRules": {"defaultPos": [1, 2], "defaultScale": 0.5, "rules": [{"area": 1, "pos": [3, 4], "scale": 2},
                                                                          {"area": 1, "pos": [9, 9], "scale": 9}]},
      "anims": {"camInArmsGroupName": "C/", "freeArmsGroupName": "F/", "idleName": "/idle", "helloName": "/hello",
                "speakIdleName": "/speak_idle", "speakAnimsName": "speak", "emotionAnimsName": "emotion",
                "reactHouseName": "react_house", "reactCarName": "react_car", "reactClothesName": "react_clothes",
                "reactHairName": "react_hair", "reactSkillsName": "react_skill", "boostStartName": "/boost_start",
                "boostLoopName": "/boost_loop", "boostEndName": "/boost_end", "poseToArmsFreeSwitch": "POSE/free",
                "poseToArmsHoldSwitch": "POSE/cam"},
      "highlights": {"clothes": "switch_clothes", "hair": "switch_hair", "watchArmsFreePose": "switch_watch_free",
                     "watchArmsBusyPose": "switch_watch_cam"}})");
}

// Every child starts inactive and half-transparent red, so a flash that turns it on and makes it
// clear white shows as a change. "glow_other" is built like the rest and differs only in lacking
// the "switch_" prefix, which must keep it out of the highlights.
nlohmann::json Template(const nlohmann::json& values) {
    nlohmann::json children = nlohmann::json::array();
    for (const char* name : {"switch_clothes", "switch_hair", "switch_watch_free", "switch_watch_cam", "switch_mic", "glow_other"})
        children.push_back({{"name", name},
                            {"active", false},
                            {"spriteRenderer", {{"sprite", "glow"}, {"color", "#FF000080"}}},
                            {"clipAnimation",
                             {{"clips", {{{"name", "flash"}, {"duration", 0.4}}}}, {"default", "flash"}}}});
    return {{"name", "hero"}, {"skeleton", {{"data", "rig.json"}}}, {"worldPerson", values}, {"children", children}};
}

// Writes the rig, the map and the template into a directory of its own, then leaves the building
// to Build(), so that a test of refused values can catch the error there. The accessors below
// dereference `person`, so they may be used only after Build().
struct Hero {
    explicit Hero(const nlohmann::json& values = Values()) : loader(host, dir.path()), scene(host) {
        // 1/32 is exact in binary floating point, so adding up frames brings no rounding error
        // into the timed checks.
        host.SetSimulatedDelta(1.0 / 32);
        loader.MakeCurrent();
        testing::WritePlain(dir.path() / "rig.json", kSkeleton);
        testing::WritePlain(dir.path() / "map.json", kSpineMap);
        std::filesystem::create_directories(dir.path() / "world/templates");
        testing::WritePlain(dir.path() / WorldContext::kPersonTemplateKey, Template(values).dump());
        // The random source is shared by the process. Seeding it here keeps the picks of one test
        // from depending on which tests ran before it.
        platform::Random::Shared().Seed(7);
    }
    // The character as the world builds it, initialised.
    WorldPerson& Build() {
        // The template is taken up in this call, so unusable values throw here and `person` stays
        // null.
        world = &WorldContext::Build(nullptr, scene, loader);
        person = world->Person.Get();
        person->Init();
        return *person;
    }
    SkeletonPlayer& Sk() const { return *person->GetSkeletonAnimation(); }
    std::string Body() const { return std::string(Sk().GetCurrent(WorldPerson::kBodyTrack).Name()); }
    // Advances the skeleton alone: one completion per call for entries of up to `secs`.
    std::string Next(float secs = 1.01f) {
        // 1.01 s goes just past the end of a 1 s entry but not past the end of the one that
        // follows. Shorter entries need a smaller step: the 0.5 s boost end is passed with 0.51.
        // The host does not advance here, so no frames run.
        Sk().Update(secs);
        return Body();
    }
    // Both the child and its clip animation are dereferenced unchecked, so the name must be one
    // that Template() lists.
    platform::scene::ClipAnimation& Flash(const char* child) const {
        return *person->Owner().FindChild(child)->GetComponent<platform::scene::ClipAnimation>();
    }
    std::string_view Att(const char* slot) const { return Sk().Slots().Attachment(slot); }

    // Members are built in this order and destroyed in reverse. The loader needs the directory's
    // path and the host, and the scene needs the host, so both must come first here and outlive
    // the others.
    testing::TempDir dir;
    platform::FrameHost host;
    platform::AssetLoader loader;
    platform::scene::Scene scene;
    WorldContext* world = nullptr;
    WorldPerson* person = nullptr;
};

// Keeps the order of the lines but drops the other levels, so an added info line does not break a
// test that compares warnings exactly.
std::vector<std::string> Warnings(shell::testing::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Take())
        if (line.starts_with("Warning|") || line.starts_with("Error|")) out.push_back(line);
    return out;
}

// Both poses are loaded into the same person, one after the other, so the second case also shows
// that nothing of the arms-free pose is left in the lists.
TEST(WorldPersonAnims, LoadAnimsSortsThePosesNames) {
    struct Case {
        bool free;
        std::string idle, hello, speakIdle;
        std::vector<std::string> speaks, emotions, car, skill2;
        std::array<std::string, 3> boost;
    };
    // The lists keep the skeleton's order. "F/Speak_c", "f/hello" and "X/F/speak_z" are the near
    // misses that must not turn up, and "F/big/idle" comes too late to be the idle.
    const Case cases[] = {
        // Prefix only at the start, case-sensitive; the first "/idle" wins; the speak idle is no
        // speak; a name with both parts is in both lists.
        {true, "F/idle", "F/hello", "F/speak_idle", {"F/speak_a", "F/speak_b", "F/speak_emotion"},
         {"F/emotion_x", "F/speak_emotion"}, {"F/react_car"}, {"F/react_skill_2"},
         {"F/boost_start", "F/boost_loop", "F/boost_end"}},
        {false, "C/idle", "C/hello", "C/speak_idle", {"C/speak_q", "C/speak_r"}, {"C/emotion_1", "C/emotion_2", "C/emotion_3"}, {}, {},
         {"C/boost_start", "C/boost_loop", "C/boost_end"}},
    };
    Hero h;
    WorldPerson& p = h.Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        p._anims.LoadAnims(c.free);
        EXPECT_EQ(p._anims.Idle, c.idle);
        EXPECT_EQ(p._anims.Hello, c.hello);
        EXPECT_EQ(p._anims.SpeakIdle(), c.speakIdle);
        EXPECT_EQ(p._anims.SpeakAnims(), c.speaks);
        EXPECT_EQ(p._anims.EmotionAnims(), c.emotions);
        EXPECT_EQ(p._anims.ReactAnims(EStuffId::Car), c.car);
        EXPECT_EQ(p._anims.ReactAnims(EStuffId::Skill2), c.skill2);
        // No name in either pose holds "react_house", so the list is empty, and the pick from it
        // below is an empty string and not an error.
        EXPECT_TRUE(p._anims.ReactAnims(EStuffId::House).empty());
        EXPECT_EQ(p._anims.BoostParts, c.boost);
        EXPECT_EQ(p._anims.GetReact(EStuffId::House), "");
        EXPECT_EQ(p._anims.GetReact(EStuffId::Cam), "");
    }
    // These two names come straight from the template values, so both can be asked for whichever
    // pose was loaded last.
    EXPECT_EQ(p._anims.GetPoseSwitch(true), "POSE/free");
    EXPECT_EQ(p._anims.GetPoseSwitch(false), "POSE/cam");
}

TEST(WorldPersonAnims, AReloadReplacesTheListsAndEmptiesTheBagsButKeepsTheSpeakPairOpen) {
    Hero h;
    WorldPerson& p = h.Build();
    // One seed could pass by luck. If the reload kept the one emotion left in the bag, the next
    // three draws would be that one and two from a refilled bag, which repeats it about two times
    // in three.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random::Shared().Seed(seed);
        p._anims.LoadAnims(false);
        (void)p._anims.GetEmotion();
        (void)p._anims.GetEmotion();
        // Two of the three emotions are already drawn, so this reload happens with a part-used
        // bag.
        p._anims.LoadAnims(false);
        std::set<std::string> cycle;
        for (int i = 0; i < 3; ++i) cycle.insert(p._anims.GetEmotion());
        EXPECT_EQ(cycle.size(), 3u);  // a fresh bag: all three once
    }
    // A speak pair opened in one pose is closed by the first pick after the change.
    p._anims.LoadAnims(true);
    // The first pick opens a pair: either the speak idle or a speak, with the other kind due next.
    // The flag is nonzero while a pair is open.
    std::string first = p._anims.GetSpeak();
    const int flag = p._anims.SpeakIdleFlag();
    ASSERT_NE(flag, 0);
    p._anims.LoadAnims(false);
    // The reload must leave the flag alone. Otherwise a pose change in mid-talk could give two
    // speak idles, or two speaks, in a row.
    EXPECT_EQ(p._anims.SpeakIdleFlag(), flag);
    const std::string second = p._anims.GetSpeak();
    // The kind of the second pick depends on the first, but its name must come from the new pose:
    // after "F/speak_idle" a "C/" speak is due, and after any "F/" speak it is "C/speak_idle".
    if (first == "F/speak_idle") {
        EXPECT_TRUE(second == "C/speak_q" || second == "C/speak_r") << second;
    } else {
        EXPECT_EQ(second, "C/speak_idle");
    }
    // With both halves picked the pair is closed, so the next pick is free to choose the order
    // again.
    EXPECT_EQ(p._anims.SpeakIdleFlag(), 0);
}

// The chain on the camera pose (two speaks, three emotions) over a few seeds.
TEST(WorldPersonChain, SpeakPicksBetweenEmotionsPairedAndEachEmotionOncePerCycle) {
    // 2 gives the cycle speak, speak, emotion. 0 is the lower bound the template accepts and
    // leaves no room for speaks, so every entry must be an emotion.
    for (int between : {2, 0}) {
        for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(::testing::Message() << "between " << between << " seed " << seed);
            nlohmann::json values = Values();
            values["speaksBetweenEmotion"] = between;
            Hero h(values);
            WorldPerson& p = h.Build();
            p.SetPose(false);
            // Seeded again after the build and the pose change, so that the picks follow from this
            // seed and not from draws made on the way here.
            platform::Random::Shared().Seed(seed);
            p.PlaySpeakOrEmotionAnim();
            std::vector<std::string> played{h.Body()};
            // With the first entry this makes 18. For `between` 2 that is 12 speaks (six pairs)
            // and 6 emotions (two cycles); for 0 it is 18 emotions (six cycles).
            for (int i = 0; i < 17; ++i) played.push_back(h.Next());
            std::vector<std::string> speaks, emotions;
            for (std::size_t i = 0; i < played.size(); ++i) {
                // For `between` 2 the emotion turns are i = 2, 5, 8 and so on, as i % 3 == 2. For
                // 0 the remainder is always 0, so each i is an emotion turn.
                const bool emotionTurn = static_cast<int>(i % static_cast<std::size_t>(between + 1)) == between;
                if (emotionTurn) {
                    EXPECT_TRUE(played[i].starts_with("C/emotion_")) << i << " " << played[i];
                    emotions.push_back(played[i]);
                } else {
                    // The prefix also fits "C/speak_idle", which counts as a speak here and is
                    // told apart in the pair check below.
                    EXPECT_TRUE(played[i].starts_with("C/speak_")) << i << " " << played[i];
                    speaks.push_back(played[i]);
                }
            }
            // Pairs are taken from the speaks alone, since with a different count between emotions
            // a pair could straddle one. For `between` 0 the list is empty and the loop does not
            // run.
            for (std::size_t i = 0; i + 1 < speaks.size(); i += 2) {
                const bool idleFirst = speaks[i] == "C/speak_idle";
                EXPECT_NE(idleFirst, speaks[i + 1] == "C/speak_idle") << i;  // one idle, one speak per pair
            }
            // Steps by whole cycles of three. A window that began in mid-cycle could hold the same
            // emotion twice, because each cycle has its own order.
            for (std::size_t i = 0; i + 3 <= emotions.size(); i += 3)
                EXPECT_EQ(std::set<std::string>(emotions.begin() + static_cast<long>(i), emotions.begin() + static_cast<long>(i) + 3).size(), 3u);
        }
    }
}

// The pair rule alone would also hold if the speak idle always came first, so this checks that the
// order itself varies. GetSpeak() is called directly, without playing anything.
TEST(WorldPersonChain, BothPairOrdersComeUp) {
    Hero h;
    WorldPerson& p = h.Build();
    p._anims.LoadAnims(false);
    // Holds which orders were seen; an order that never changes would leave one element.
    std::set<bool> idleFirst;
    for (int i = 0; i < 40; ++i) {
        const std::string a = p._anims.GetSpeak();
        const std::string b = p._anims.GetSpeak();
        EXPECT_NE(a == "C/speak_idle", b == "C/speak_idle");
        idleFirst.insert(a == "C/speak_idle");
    }
    EXPECT_EQ(idleFirst.size(), 2u);
}

TEST(WorldPersonChain, AnotherBodyAnimationEndsTheChain) {
    Hero h;
    WorldPerson& p = h.Build();
    p.SetPose(false);
    p.PlaySpeakOrEmotionAnim();
    // Stops half way through the 1 s entry, so the idle replaces a chained entry that has not
    // completed. That entry must not call the chain later on.
    h.Next(0.5f);
    p.SetIdle();
    EXPECT_EQ(h.Body(), "C/idle");
    // The name alone could not tell a held idle from one that is set again and again, so the
    // number of entries played on the track is compared too.
    const int played = h.Sk().Tracks().EntriesPlayed(WorldPerson::kBodyTrack);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(h.Next(), "C/idle");
    EXPECT_EQ(h.Sk().Tracks().EntriesPlayed(WorldPerson::kBodyTrack), played);  // holds, no chain
}

// Follows the count that decides when an emotion is due, with two speaks between emotions: the car
// reaction leaves it at 0, the chained speak makes it 1, the missing house reaction falls to a
// pick and makes it 2, and the emotion after the hello sets it back to 0.
TEST(WorldPersonChain, ReactionsHelloAndAReactionWithoutAnimationsCountAsChainSteps) {
    Hero h;
    WorldPerson& p = h.Build();
    p.SetPose(true);
    p.PlayReactAnim(EStuffId::Car);
    EXPECT_EQ(h.Body(), "F/react_car");
    EXPECT_EQ(p.PlayedSpeaksCount(), 0);
    EXPECT_TRUE(h.Next().starts_with("F/speak"));  // chained into the talk
    EXPECT_EQ(p.PlayedSpeaksCount(), 1);
    p.PlayReactAnim(EStuffId::House);  // no house reactions: the next pick, counted
    EXPECT_TRUE(h.Body().starts_with("F/speak"));
    EXPECT_EQ(p.PlayedSpeaksCount(), 2);
    p.PlayHello();
    EXPECT_EQ(h.Body(), "F/hello");
    // Next() runs first and advances the body; the right side then reads the same entry.
    // "F/speak_emotion" has to be allowed because it is in the emotion list as well.
    EXPECT_TRUE(h.Next().starts_with("F/emotion") || h.Body() == "F/speak_emotion");
    EXPECT_EQ(p.PlayedSpeaksCount(), 0);
}

TEST(WorldPersonChain, TheFireboostStartsLoopsAndEndsIntoTheChain) {
    Hero h;
    WorldPerson& p = h.Build();
    p.SetPose(false);
    p.PlayFireboost();
    EXPECT_EQ(h.Body(), "C/boost_start");
    // The start lasts 0.5 s, so 0.3 s is still inside it and the second 0.3 s goes past its end
    // into the loop.
    EXPECT_EQ(h.Next(0.3f), "C/boost_start");
    EXPECT_EQ(h.Next(0.3f), "C/boost_loop");  // queued from the start's end
    EXPECT_TRUE(h.Sk().GetCurrent(WorldPerson::kBodyTrack).Loop());
    // Each call passes the end of a 1 s round. A looping entry must not feed the chain, so the
    // boost lasts until it is ended explicitly.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h.Next(), "C/boost_loop");
    p.PlayFireboostEnd();
    EXPECT_EQ(h.Body(), "C/boost_end");
    EXPECT_FLOAT_EQ(h.Sk().GetCurrent(WorldPerson::kBodyTrack).MixDuration(), 0.15f);
    // The chain begins with a count of 0 after the boost, so two speaks come before the first
    // emotion.
    EXPECT_TRUE(h.Next(0.51f).starts_with("C/speak_"));
    EXPECT_TRUE(h.Next().starts_with("C/speak_"));
    EXPECT_TRUE(h.Next().starts_with("C/emotion_"));
}

// What a pose lacks is not set: the idle plays unchained with one warning, or, without an
// idle either, the body keeps what it plays.
TEST(WorldPersonChain, MissingNamesFallBackToTheIdleOrLeaveTheBody) {
    // `act` makes one call on a person that has just changed pose, `body` is what must play
    // afterwards, and an empty `warning` means that nothing may be logged.
    struct Case {
        const char* what;
        const char* pose;
        std::function<void(WorldPerson&)> act;
        std::string body;
        std::string warning;
    };
    const std::string head = "Warning|DM_LOG:: SkeletalAnim|WorldPerson:: ";
    const std::vector<Case> cases = {
        {"no hello", "G/", [](WorldPerson& p) { p.PlayHello(); }, "G/idle", head + "no hello animation in the pose \"G/\"; the idle plays instead"},
        {"no emotion", "G/", [](WorldPerson& p) { p._speaksBetweenEmotion = 0; p.PlaySpeakOrEmotionAnim(); }, "G/idle",
         head + "no emotion animation in the pose \"G/\"; the idle plays instead"},
        {"no fireboost", "G/", [](WorldPerson& p) { p.PlayFireboost(); }, "G/idle",
         head + "no fireboost start animation in the pose \"G/\"; the idle plays instead"},
        {"nothing at all", "H/", [](WorldPerson& p) { p.PlayHello(); }, "POSE/free",
         head + "no hello animation and no idle in the pose \"H/\"; the body keeps what it plays"},
        {"no idle", "H/", [](WorldPerson& p) { p.SetIdle(); }, "POSE/free",
         head + "no idle animation in the pose \"H/\"; the body keeps what it plays"},
        {"an unknown narrative", "F/", [](WorldPerson& p) { p.PlayNarrative("DANCE"); }, "POSE/free",
         head + "no narrative animation \"NAR/DANCE\"; the body is left as it is"},
        {"a narrative", "F/", [](WorldPerson& p) { p.PlayNarrative("HAPPY"); }, "NAR/HAPPY", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero h;
        WorldPerson& p = h.Build();
        // Replaces the prefix on the built person. That is enough because SetPose() sorts the
        // names anew, and it lets one skeleton serve poses with hardly any animations.
        p._anims._freeArmsGroupName = c.pose;
        p.SetPose(true);
        // The pose switch is the known starting point. A case that expects "POSE/free" afterwards
        // is one where the call must leave the body alone.
        EXPECT_EQ(h.Body(), "POSE/free");
        // Opened only after the pose change, so that just the warnings of the call under test are
        // compared.
        shell::testing::LogCapture log;
        c.act(p);
        EXPECT_EQ(h.Body(), c.body);
        std::vector<std::string> expected;
        if (!c.warning.empty()) expected.push_back(c.warning);
        EXPECT_EQ(Warnings(log), expected);
        const int played = h.Sk().Tracks().EntriesPlayed(WorldPerson::kBodyTrack);
        // 3 s is longer than any entry of the skeleton, so a chained follow-up would have started
        // by now and raised the count.
        h.Next(3);
        EXPECT_EQ(h.Sk().Tracks().EntriesPlayed(WorldPerson::kBodyTrack), played);  // nothing chained
    }
}

// Uses the fixture's frame stepping and not Next(), because the flashes and the skeleton have to
// advance together.
TEST(WorldPersonItems, AShowPutsTheItemOnAtOnceAndFlashesAHideTakesItOffAtCompletion) {
    Hero h;
    WorldPerson& p = h.Build();
    p.SetPose(true);
    platform::scene::ClipAnimation& flash = h.Flash("switch_clothes");
    // "switch_whatever" names no child. The show still works because clothes flash the highlight
    // set in the template values, whatever name is passed.
    p.PlayStuffShow(EStuffId::Clothes, "coat", 1, "SWITCH/clothes_appear", "switch_whatever");
    EXPECT_EQ(h.Att("clothes"), "coat");
    EXPECT_EQ(h.Att("sleeves"), "coat_sleeves");
    EXPECT_EQ(h.Sk().GetCurrent(1).Name(), "SWITCH/clothes_appear");
    EXPECT_FALSE(h.Sk().GetCurrent(1).Loop());
    EXPECT_TRUE(flash.Owner().ActiveSelf());
    EXPECT_TRUE(flash.IsPlaying());
    // The template gave this sprite half-transparent red, so white with zero alpha shows that
    // starting the flash resets the colour.
    const auto color = flash.Owner().GetComponent<platform::scene::SpriteRenderer>()->GetColor();
    EXPECT_EQ(color.r, 1);
    EXPECT_EQ(color.g, 1);
    EXPECT_EQ(color.b, 1);
    EXPECT_EQ(color.a, 0);

    // The watch of the arms-free pose; a second show during its flash does not restart it.
    platform::scene::ClipAnimation& watch = h.Flash("switch_watch_free");
    p.PlayStuffShow(EStuffId::Watch, "watch_1", 2, "SWITCH/watch_appear", "switch_watch");
    // 0.2 s is half of the 0.4 s flash, so the second show arrives while the watch still flashes.
    h.host.StepFor(0.2);
    p.PlayStuffShow(EStuffId::Watch, "watch_1", 2, "SWITCH/watch_appear", "switch_watch");
    EXPECT_EQ(watch.PlayCount(), 1);
    EXPECT_FALSE(h.Flash("switch_watch_cam").Owner().ActiveSelf());
    // Any other item flashes the child its record names.
    p.PlayStuffShow(EStuffId::Mic, "mic_1", 3, "SWITCH/mic_appear", "switch_mic");
    EXPECT_TRUE(h.Flash("switch_mic").IsPlaying());
    // Clothes, watch and microphone. The repeated watch show must not add a second entry.
    EXPECT_EQ(p._stuffsSwitchesHighlights.PlayingCount(), 3u);

    // Only finished flashes may be switched off: the clothes flash has run for 0.2 s of its 0.4 s
    // and has to stay active.
    p.UpdateSwitchHighlightAnims();
    EXPECT_TRUE(flash.Owner().ActiveSelf());  // still playing
    // Longer than a whole flash, so the microphone's, which began last, is over too.
    h.host.StepFor(0.5);
    p.UpdateSwitchHighlightAnims();
    for (const char* child : {"switch_clothes", "switch_watch_free", "switch_mic"})
        EXPECT_FALSE(h.Flash(child).Owner().ActiveSelf()) << child;
    EXPECT_EQ(p._stuffsSwitchesHighlights.PlayingCount(), 0u);

    // The hide: the item stays on while its animation plays, then comes off.
    p.PlayStuffHide(EStuffId::Clothes, "coat", 1, "SWITCH/clothes_disappear", "switch_whatever");
    // A hide flashes the same highlight as a show, and it can do so again after the earlier flash
    // was switched off.
    EXPECT_TRUE(flash.IsPlaying());
    EXPECT_EQ(h.Att("clothes"), "coat");
    // The disappear animation lasts 0.3 s: at 0.2 s both coat parts must still be on, and at 0.35
    // s both must be off.
    h.host.StepFor(0.2);
    EXPECT_EQ(h.Att("sleeves"), "coat_sleeves");
    h.host.StepFor(0.15);
    EXPECT_EQ(h.Att("clothes"), "");
    EXPECT_EQ(h.Att("sleeves"), "");
}

// The highlight has to be looked up before anything is applied; otherwise the error would leave
// the item on without its flash.
TEST(WorldPersonItems, AnItemWithoutAHighlightAppliesNothing) {
    Hero h;
    WorldPerson& p = h.Build();
    p.SetPose(true);
    try {
        // The item and the animation are valid, so the missing highlight is the only thing that
        // can stop this call.
        p.PlayStuffShow(EStuffId::Cam, "mic_1", 3, "SWITCH/mic_appear", "switch_cam");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no highlight anim for (Cam, switch_cam)");
    }
    EXPECT_EQ(h.Att("mic"), "");
    // The track stayed empty as well, so the appear animation was not started before the error.
    EXPECT_FALSE(h.Sk().GetCurrent(3));
    // A child not named "switch_" is no highlight.
    EXPECT_THROW(p.PlayStuffHide(EStuffId::Mic, "mic_1", 3, "SWITCH/mic_appear", "glow_other"), std::runtime_error);
}

// The items are put on without animation and Init() is run a second time, so it has to clear slots
// that are really in use, including the coat's second one.
TEST(WorldPersonItems, InitTakesEveryItemOff) {
    Hero h;
    WorldPerson& p = h.Build();
    for (const char* item : {"coat", "watch_1", "mic_1"}) p.ShowStuffWithoutAnim(item);
    EXPECT_EQ(h.Att("sleeves"), "coat_sleeves");
    p.Init();
    for (const char* slot : {"clothes", "sleeves", "watch", "mic"}) EXPECT_EQ(h.Att(slot), "") << slot;
    EXPECT_EQ(p.GetSkeletonAnimation(), p.Owner().GetComponent<SkeletonPlayer>());
}

TEST(WorldPersonPlacement, TheAreasFirstRuleOrTheDefaultOnAllThreeAxes) {
    struct Case {
        int area;
        platform::scene::Vector3 pos, scale;
    };
    // Area 1 has two rules and must take the first; areas 0 and 7 have none and fall to the
    // default position and scale.
    const Case cases[] = {{1, {3, 4, 0}, {2, 2, 2}}, {0, {1, 2, 0}, {0.5f, 0.5f, 0.5f}}, {7, {1, 2, 0}, {0.5f, 0.5f, 0.5f}}};
    Hero h;
    WorldPerson& p = h.Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // A scale of 7 fits no expected value, so an axis that the placement forgets to write
        // shows up at once.
        p.GetTransform().SetLocalScale(7);
        p.SetPosAndScaleForArea(c.area);
        EXPECT_EQ(p.GetTransform().LocalPosition(), c.pos);
        EXPECT_EQ(p.GetTransform().LocalScale(), c.scale);
    }
    p.SetDefaultPosAndScale();
    EXPECT_EQ(p.GetTransform().LocalScale(), (platform::scene::Vector3{0.5f, 0.5f, 0.5f}));
    // A world position set under the character lands where it was asked.
    platform::scene::SceneObject& child = *p.Owner().FindChild("glow_other");
    // The character now sits at (1, 2) with scale 0.5 under its parent. If that parent is at the
    // origin and unscaled, the child's local position has to become (8, 8), as (5 - 1) / 0.5 = 8
    // and (6 - 2) / 0.5 = 8.
    child.GetTransform().SetPosition({5, 6, 0});
    const auto at = child.GetTransform().Position();
    EXPECT_NEAR(at.x, 5, 1e-4);
    EXPECT_NEAR(at.y, 6, 1e-4);
}

// The whole message is compared, since its path to the member is what lets someone find the
// mistake in a template. The rule without a scale is the second one for area 1: it is checked
// although placement would not pick it.
TEST(WorldPersonValues, TheTemplateRefusesWhatItCannotUse) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        std::string error;
    };
    const std::string key = WorldContext::kPersonTemplateKey;
    const std::vector<Case> cases = {
        {"negative speaks", [](nlohmann::json& v) { v["speaksBetweenEmotion"] = -1; },
         key + ": worldPerson.speaksBetweenEmotion: 0 or more is expected"},
        {"a highlight naming no child", [](nlohmann::json& v) { v["highlights"]["hair"] = "switch_wig"; },
         key + ": worldPerson.highlights.hair: no child \"switch_wig\" with a clip animation"},
        {"a filter missing", [](nlohmann::json& v) { v["anims"].erase("boostEndName"); }, key + ": worldPerson.anims.boostEndName: missing"},
        {"a rule without a scale", [](nlohmann::json& v) { v["scaleRules"]["rules"][1].erase("scale"); },
         key + ": worldPerson.scaleRules.rules[1].scale: missing"},
        {"an unknown member", [](nlohmann::json& v) { v["speaks"] = 1; }, key + ": worldPerson.speaks: unknown member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json values = Values();
        c.edit(values);
        // The constructor only writes the edited template to disk, so it stands outside the try
        // block and the refusal comes from Build().
        Hero h(values);
        try {
            h.Build();
            FAIL() << "built";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    Hero h;
    WorldPerson& p = h.Build();
    // The template calls itself "hero", so this name is given by the build.
    EXPECT_EQ(p.Owner().Name(), "Person");
    EXPECT_EQ(p._speaksBetweenEmotion, 2);
    EXPECT_EQ(p._scaleRules.Rules.size(), 2u);
    EXPECT_EQ(p._anims._reactSkillsName, "react_skill");
    EXPECT_EQ(p._stuffsSwitchesHighlights._watchArmsBusyPose.Get(), &h.Flash("switch_watch_cam"));
    // Six children have a clip animation, but "glow_other" lacks the prefix, which leaves five.
    EXPECT_EQ(p._stuffsSwitchesHighlights.SwitchGoNameToAnimation().size(), 5u);
}

}  // namespace
}  // namespace tapcast::world
