/*
 * Checks narrative scenes from asset look-up to release, along with the persons and the
 * camera-like zoom that play in them. The fixture loads the shipped assets, swaps in an edited
 * copy if a test wants one, and only then initialises the narrative. StartLoadingScene lists who
 * and what acts in a scene, and IsSceneLoaded is then polled once a frame until the objects are
 * there. Persons can be moved, dressed and posed after that, and ReleaseScene empties the lists
 * again. Time passes only when a test steps the host, so positions and states can be checked at
 * chosen moments.
 */
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/skeleton/SkeletonPlayer.h"
#include "tests/support/TagLogLines.h"
#include "tests/world/WorldTestSupport.h"
#include "world/narrative/NarrativeAssetsLoader.h"
#include "world/narrative/WorldNarrative.h"

namespace tapcast::world {
namespace {

using platform::skeleton::SkeletonPlayer;
using testing::WorldFixture;

// The shipped world with the shipped narrative assets; `edit` changes the narrative assets.
class NarrativeFixture : public WorldFixture {
public:
    // Failures are thrown because gtest's fatal assertions cannot be used in a constructor.
    explicit NarrativeFixture(const std::function<void(NarrativeAssets&)>& edit = {}) {
        const std::string error = NarrativeAssetsLoader::Load(context.assets, loader);
        if (!error.empty()) throw std::runtime_error(error);
        if (edit) {
            // The edit goes to a full copy that then replaces the loaded assets, so the loaded
            // object itself is not changed.
            auto edited = std::make_shared<NarrativeAssets>(*context.assets.Narrative);
            edit(*edited);
            context.assets.Narrative = edited;
        }
        // Comes last, so that the narrative is initialised with the edited assets in place.
        world->Narrative->Init(context);
    }
    WorldNarrative& Narrative() const { return *world->Narrative; }
    const NarrativeAssets& N() const { return *context.assets.Narrative; }
    // Polls once a frame; the polls it took.
    int Load(const std::string& sceneId, int maxPolls = 20) {
        Narrative().StartLoadingScene(sceneId);
        // Counting starts at 1 and the step follows the poll, so a scene that is ready at once
        // gives 1 with no frame passed.
        for (int polls = 1; polls <= maxPolls; ++polls) {
            if (Narrative().IsSceneLoaded()) return polls;
            host.Step();
        }
        // Not a possible poll count, so the callers' checks for a result above 0 fail on a
        // timeout.
        return -1;
    }
    // Despite the name, the person has no position yet: the scene is loaded, but the first
    // MoveToPos is left to the test. A failed load is reported without stopping, and GetPerson
    // still runs.
    WorldNarrativePerson& Placed(const std::string& sceneId, const std::string& id) {
        EXPECT_GT(Load(sceneId), 0);
        return Narrative().GetPerson(id);
    }
};

// Each inner list becomes one frame, holding its actions in the given order.
NarrativeSceneAsset SceneOf(std::vector<std::vector<std::string>> frames, std::string id = "test") {
    NarrativeSceneAsset scene;
    scene.SceneId = std::move(id);
    for (auto& actions : frames) scene._frames.push_back({std::move(actions)});
    return scene;
}

// Takes a non-const reference because iterating changes the object: it counts its walks.
std::vector<std::string> Walk(NarrativeSceneAsset::ActingIds& ids) {
    std::vector<std::string> out;
    for (const std::string& id : ids) out.push_back(id);
    return out;
}
// Lets a temporary be passed directly. Inside, the named parameter is an lvalue, so the call goes
// to the overload above and does not recurse.
std::vector<std::string> Walk(NarrativeSceneAsset::ActingIds&& ids) { return Walk(ids); }

// Gives an empty text when nothing is thrown, so comparing with an expected message also fails if
// the error never came.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(NarrativeAssets, LookUpsGiveTheFirstExactMatchOrTheirError) {
    NarrativeAssets a;
    // The doubled "l1" shows that the first entry wins, giving 1 and not 3, and "L1" that case
    // matters, giving 2.
    a._positions = {{"l1", {1, 0}}, {"L1", {2, 0}}, {"l1", {3, 0}}};
    a._persons = {{"mia", "first"}, {"mia", "second"}};
    a._props = {{"gift", "g"}};
    a._offsets = {{"mia", {1, 2}}};
    a._scenes = {SceneOf({{}}, "s0")};
    EXPECT_EQ(a.GetPositions("l1").PersonPos.first, 1);
    EXPECT_EQ(a.GetPositions("L1").PersonPos.first, 2);
    EXPECT_EQ(a.GetPerson("mia"), "first");
    EXPECT_EQ(a.GetProp("gift"), "g");
    EXPECT_EQ(a.GetScene("s0").SceneId, "s0");
    EXPECT_NE(a.GetOffsets("mia"), nullptr);
    // Missing offsets are not an error: this look-up gives null, where the four below throw.
    EXPECT_EQ(a.GetOffsets("Mia"), nullptr);
    const struct {
        std::function<void()> call;
        const char* error;
    } faults[] = {
        {[&] { (void)a.GetPositions("r1"); }, "Narrative position r1 is not found"},
        {[&] { (void)a.GetScene("S0"); }, "Scene S0 is not found"},
        {[&] { (void)a.GetPerson("Mia"); }, "person Mia is not found"},
        {[&] { (void)a.GetProp("cake"); }, "prop cake is not found"},
    };
    for (const auto& f : faults) EXPECT_EQ(ErrorOf(f.call), f.error);
}

TEST(NarrativeAssets, ActingIdsComeInFirstAppearanceOrderAndEachWalkIsFresh) {
    // Only actions of the form pos_<id>_ name a person: em_leo_happy comes first but does not put
    // leo ahead of mia, posx_bob_l1 does not bring in bob, and a bare "pos" has no id. Props work
    // alike, with repeated ids listed once.
    const NarrativeSceneAsset scene = SceneOf({{"em_leo_happy", "pos_mia_l1", "pos", "posx_bob_l1", "prop_gift_on"},
                                               {"pos_leo_r_1", "pos_mia_r1", "prop_cake_off", "prop_gift_off", "prop"}});
    EXPECT_EQ(Walk(scene.GetActingPersonsIds()), (std::vector<std::string>{"mia", "leo"}));
    EXPECT_EQ(Walk(scene.GetActingPropsIds()), (std::vector<std::string>{"gift", "cake"}));
    auto ids = scene.GetActingPersonsIds();
    EXPECT_EQ(ids.WalksCount(), 0);  // nothing computed before the walk
    (void)Walk(ids);
    // The second walk must give the whole list again, neither going on from the end of the first
    // nor dropping ids already seen.
    EXPECT_EQ(Walk(ids), (std::vector<std::string>{"mia", "leo"}));
    EXPECT_EQ(ids.WalksCount(), 2);
    // The scene has frames 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW((void)scene.GetActions(2), std::out_of_range);
}

TEST(WorldNarrative, LoadsOverTheLoadersLatencyAndReleasesEverything) {
    NarrativeFixture f;
    f.loader.SetLatencyFrames(2);
    f.Narrative().StartLoadingScene("scene_02");
    // The lists are filled as soon as loading starts, but their entries have no object until the
    // load ends, as the null Person below shows.
    ASSERT_EQ(f.Narrative().Persons().size(), 2u);
    ASSERT_EQ(f.Narrative().Props().size(), 1u);
    EXPECT_FALSE(f.Narrative().IsSceneLoaded());
    EXPECT_EQ(f.Narrative().Persons()[0].Person, nullptr);
    // The check above and the loop's first one fall in the same frame and count as one. The number
    // rises with each step, so 4 means three steps at a latency of 2.
    int polls = 1;
    while (!f.Narrative().IsSceneLoaded() && polls < 10) {
        f.host.Step();
        ++polls;
    }
    EXPECT_EQ(polls, 4);
    const auto& owner = f.Narrative().Owner();
    // Two persons and one prop.
    EXPECT_EQ(owner.ChildCount(), 3u);
    EXPECT_TRUE(f.Narrative().GetPerson("mia").Owner().ActiveSelf());
    EXPECT_EQ(f.Narrative().GetPerson("mia").Owner().GetTransform().LocalPosition().x, 30);  // off stage until placed
    // Props start inactive and appear only through SetPropShow, whereas persons are active but
    // stand off stage.
    EXPECT_FALSE(f.Narrative().Props()[0].Prop->ActiveSelf());
    f.Narrative().SetPropShow("gift", true);
    EXPECT_TRUE(f.Narrative().Props()[0].Prop->ActiveSelf());
    EXPECT_EQ(ErrorOf([&] { f.Narrative().SetPropShow("trophy", true); }), "prop trophy is not acting in scene");
    EXPECT_EQ(ErrorOf([&] { (void)f.Narrative().GetPerson("me"); }), "person me is not acting in scene");
    f.Narrative().ReleaseScene();
    f.host.Step();
    std::size_t alive = 0;
    // Children already marked for destruction may still be listed under the owner, so only the
    // others are counted.
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) alive += owner.Child(i).IsBeingDestroyed() ? 0 : 1;
    EXPECT_EQ(alive, 0u);
    EXPECT_TRUE(f.Narrative().Persons().empty());
    EXPECT_TRUE(f.Narrative().Props().empty());
    EXPECT_EQ(f.loader.PendingCount(), 0u);
}

TEST(WorldNarrative, ASceneWithoutPosOrPropLoadsAtTheFirstPoll) {
    // Neither em_ nor speak_ makes a person act in the scene, so there is nothing to wait for.
    NarrativeFixture f([](NarrativeAssets& a) { a._scenes.push_back(SceneOf({{"em_me_happy", "speak_no"}}, "plain")); });
    EXPECT_EQ(f.Load("plain"), 1);
}

TEST(WorldNarrative, AnUnknownIdListsAndRequestsNothing) {
    // In both scenes the valid mia comes before the unknown id. A start that gave up halfway would
    // leave her listed or her load pending, which the checks at the end would show.
    NarrativeFixture f([](NarrativeAssets& a) {
        a._scenes.push_back(SceneOf({{"pos_mia_l1", "pos_bob_r1"}}, "bob"));
        a._scenes.push_back(SceneOf({{"pos_mia_l1", "prop_cake_on"}}, "cake"));
    });
    EXPECT_EQ(ErrorOf([&] { f.Narrative().StartLoadingScene("bob"); }), "person bob is not found");
    EXPECT_EQ(ErrorOf([&] { f.Narrative().StartLoadingScene("cake"); }), "prop cake is not found");
    EXPECT_EQ(ErrorOf([&] { f.Narrative().StartLoadingScene("none"); }), "Scene none is not found");
    EXPECT_TRUE(f.Narrative().Persons().empty());
    EXPECT_TRUE(f.Narrative().Props().empty());
    EXPECT_EQ(f.loader.PendingCount(), 0u);
}

TEST(WorldNarrative, AFailingLoadWarnsOnceAndFailsTheSceneAfterThreePolls) {
    NarrativeFixture f;
    ::tapcast::testing::TagLogLines log(plix::ELogTag::Narrative);
    f.loader.InjectFailure("narrative/templates/leo.json", "disk error");
    f.Narrative().StartLoadingScene("scene_01");
    std::vector<bool> failed;
    // The polls are part of what is tested: each frame asks once, and the failure flag is read
    // straight after. With one running poll and then three failed ones, it turns true at i = 3.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(f.Narrative().IsSceneLoaded());
        failed.push_back(f.Narrative().IsSceneLoadFailed());
        f.host.Step();
    }
    // The first poll finds the load running; the failed polls come one a frame after it.
    EXPECT_EQ(failed, (std::vector<bool>{false, false, false, true, true, true, true, true}));
    // Later failed polls must not repeat the warning, although the loop goes on for several more
    // frames.
    EXPECT_EQ(log.Lines(plix::ELogType::Warning).size(), 1u);
    // A failed scene is not final: once the loader works again, further polls must get it loaded.
    f.loader.ClearFailures();
    f.host.Step();
    // Allows one more frame: if the first poll is not enough, the comma expression steps and polls
    // again.
    EXPECT_TRUE(f.Narrative().IsSceneLoaded() || (f.host.Step(), f.Narrative().IsSceneLoaded()));
    f.Narrative().ReleaseScene();
    EXPECT_FALSE(f.Narrative().IsSceneLoadFailed());
}

TEST(WorldNarrativePerson, TheFirstMoveIsAtOnceAndLaterOnesTurnAndMoveOverTheirTime) {
    NarrativeFixture f;
    WorldNarrativePerson& mia = f.Placed("scene_00", "mia");
    auto& t = mia.Owner().GetTransform();
    const float base = 0.015f;
    EXPECT_FALSE(mia.PosId().has_value());
    // With no earlier position there is nothing to move from, so the person is placed at once and
    // the returned duration is 0.
    EXPECT_EQ(mia.MoveToPos("r1"), 0);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, f.N().GetPositions("r1").PersonPos.first);
    EXPECT_FLOAT_EQ(t.LocalScale().x, base);
    EXPECT_EQ(mia._meshRenderer->SortingOrder(), 100 + f.N().GetPositions("r1").SortingOrderOffset);
    EXPECT_FLOAT_EQ(mia.MoveToPos("l1"), 0.35f);
    EXPECT_EQ(*mia.PosId(), "l1");
    // The sorting order changes at the call, before the person has moved, whereas position and
    // scale are checked after the time has passed.
    EXPECT_EQ(mia._meshRenderer->SortingOrder(), 100 + f.N().GetPositions("l1").SortingOrderOffset);
    f.host.StepFor(0.5);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, f.N().GetPositions("l1").PersonPos.first);
    // Facing left is a negative x scale of the same size.
    EXPECT_FLOAT_EQ(t.LocalScale().x, -base);
    EXPECT_FALSE(mia.MovingTween());
}

TEST(WorldNarrativePerson, OnlyALowerCaseRFacesRight) {
    NarrativeFixture f([](NarrativeAssets& a) { a._positions.push_back({"R9", {0, 0}}); });
    WorldNarrativePerson& leo = f.Placed("scene_01", "leo");
    // The side is taken from the first letter, case included. "R9" therefore faces left like "l1",
    // and the final "r1" proves that the turn back works.
    for (const auto& [pos, sign] : std::vector<std::pair<std::string, float>>{{"r2", 1}, {"R9", -1}, {"l1", -1}, {"r1", 1}}) {
        leo.MoveToPos(pos);
        f.host.StepFor(0.5);
        EXPECT_FLOAT_EQ(leo.Owner().GetTransform().LocalScale().x, sign * 0.015f) << pos;
    }
}

TEST(WorldNarrativePerson, ASecondMoveGoesOnFromWhereTheFirstStoodAndKeepsItsSize) {
    NarrativeFixture f;
    WorldNarrativePerson& mia = f.Placed("scene_00", "mia");
    auto& t = mia.Owner().GetTransform();
    mia.MoveToPos("l1");
    mia.MoveToPos("r1");  // turns through a scale of 0
    // Half of the 0.35 s move. The scale runs from -0.015 to 0.015, so it is near 0 here and the
    // limit below is 0.009.
    f.host.StepFor(0.175);
    const float midX = t.LocalPosition().x;
    EXPECT_LT(std::fabs(t.LocalScale().x), 0.6f * 0.015f);  // squashed in the middle of the turn
    EXPECT_GT(midX, f.N().GetPositions("l1").PersonPos.first);
    // Interrupts the running move. Its start must be the present position, but its final size must
    // not be taken from the squashed scale.
    mia.MoveToPos("r2");
    f.host.Step();
    EXPECT_NEAR(t.LocalPosition().x, midX, 0.5f);  // from where it stood, not from l1 or r1
    f.host.StepFor(0.5);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, f.N().GetPositions("r2").PersonPos.first);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.015f);  // not squashed
}

TEST(WorldNarrativePerson, EmotionsArePosedAtOnceAndHeld) {
    NarrativeFixture f;
    ::tapcast::testing::TagLogLines log(plix::ELogTag::SkeletalAnim);
    WorldNarrativePerson& mia = f.Placed("scene_02", "mia");
    SkeletonPlayer& sk = *mia._sk;
    // The player does not run by itself; the pose changes when PlayEmotion is called.
    EXPECT_FALSE(sk.Enabled());
    EXPECT_EQ(sk.OffscreenUpdate(), platform::skeleton::SkeletonOffscreenUpdate::Full);
    mia.PlayEmotion("HAPPY");
    EXPECT_EQ(sk.MeshPose().AnimationOn(0), "HAPPY");
    mia.SetClothesViaName("party");
    EXPECT_EQ(sk.MeshPose().AnimationOn(0), "HAPPY");  // shows at the next emotion
    mia.PlayEmotion("VERY_HAPPY");
    // The clothes name becomes a prefix of the animation name, and it is applied when an emotion
    // is played.
    EXPECT_EQ(sk.MeshPose().AnimationOn(0), "CL_party/VERY_HAPPY");
    const int rebuilds = sk.RebuildCount();
    // Two seconds without a rebuild, and with the time still at 0, show that the emotion is a
    // still pose.
    f.host.StepFor(2);
    EXPECT_EQ(sk.RebuildCount(), rebuilds);
    EXPECT_EQ(sk.MeshPose().TimeOn(0), 0);
    mia.PlayEmotion("ANGRY");  // not in the skeleton: the pose stays
    EXPECT_EQ(sk.MeshPose().AnimationOn(0), "CL_party/VERY_HAPPY");
    EXPECT_EQ(log.Lines(plix::ELogType::Warning).size(), 1u);
}

TEST(WorldNarrativePerson, ClothesByIndexPutOnTheirPairsAndAnEmptyAttachmentClears) {
    NarrativeFixture f;
    WorldNarrativePerson& mia = f.Placed("scene_04", "mia");
    auto& slots = mia._sk->Slots();
    mia.SetClothesViaIndex(1);
    EXPECT_EQ(slots.Attachment("top"), "top_star");
    EXPECT_EQ(slots.Attachment("hat"), "hat_cap");
    mia.SetClothesViaIndex(2);
    EXPECT_EQ(slots.Attachment("top"), "top_hoodie");
    // The second set has no hat. Its empty attachment must take off the cap from the first set
    // instead of leaving it on.
    EXPECT_EQ(slots.Attachment("hat"), "");
    EXPECT_EQ(ErrorOf([&] { mia.SetClothesViaIndex(7); }), "No spine item with key C_7 found");
}

TEST(WorldNarrativeEffectZoom, ZoomsInAndBackFromWhereItStands) {
    NarrativeFixture f;
    auto& worldT = f.world->Owner().GetTransform();
    auto& stuffsT = f.world->Stuffs->Owner().GetTransform();
    EXPECT_FLOAT_EQ(f.Narrative().PlayZoom(true), 2.0f / 3.0f);
    f.host.StepFor(1);
    // Zooming in lowers and enlarges the world while the stuffs' local scale shrinks.
    EXPECT_FLOAT_EQ(worldT.Position().y, -2);
    EXPECT_FLOAT_EQ(worldT.LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(stuffsT.LocalScale().x, 0.8f);
    f.Narrative().PlayZoom(false);
    // Half of the 2/3 s zoom, so the scale has to be strictly between its two ends.
    f.host.StepFor(1.0 / 3.0);
    const float mid = worldT.LocalScale().x;
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 1.2f);
    // Starting in the middle does not shorten the zoom: the full duration is returned.
    EXPECT_FLOAT_EQ(f.Narrative().PlayZoom(true), 2.0f / 3.0f);  // back in, from the middle
    f.host.Step();
    // One frame after the turn the scale must be near where it stood. A restart from 1 would show
    // as a jump.
    EXPECT_NEAR(worldT.LocalScale().x, mid, 0.02f);
    f.host.StepFor(1);
    EXPECT_FLOAT_EQ(worldT.LocalScale().x, 1.2f);
    f.Narrative().PlayZoom(false);
    f.host.StepFor(1);
    EXPECT_FLOAT_EQ(worldT.Position().y, 0);
    EXPECT_FLOAT_EQ(worldT.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(stuffsT.LocalScale().x, 1);
}

TEST(WorldNarrative, EveryShippedSceneLoadsItsPersonsAndPropsAndReleasesThem) {
    NarrativeFixture f;
    // One fixture serves all scenes in turn, so leftovers of one scene would disturb the next.
    // That is why each is released and stepped before going on.
    for (const NarrativeSceneAsset& scene : f.N()._scenes) {
        SCOPED_TRACE(scene.SceneId);
        ASSERT_GT(f.Load(scene.SceneId), 0);
        for (const auto& p : f.Narrative().Persons()) {
            // Fatal because the next lines dereference the person.
            ASSERT_NE(p.Person, nullptr);
            EXPECT_NE(p.Person->_meshRenderer.Get(), nullptr);
            EXPECT_NE(p.Person->_spineMap, nullptr);
        }
        for (const auto& p : f.Narrative().Props()) EXPECT_NE(p.Prop, nullptr);
        f.Narrative().ReleaseScene();
        f.host.Step();
        EXPECT_EQ(f.loader.PendingCount(), 0u);
    }
}

}  // namespace
}  // namespace tapcast::world
