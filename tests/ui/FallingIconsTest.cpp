// The falling icons rain: the pool made with the spawner, where and how an icon is launched,
// its fall back into the pool, the spawn loop's pace and cap, and stopping and restarting the
// rain without an icon being handed out twice.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "ui/effects/FallingIcon.h"
#include "ui/effects/FallingIconSpawner.h"
#include "ui/effects/FallingIconsManager.h"

namespace tapcast::ui {
namespace {

using platform::scene::Ref;
using platform::scene::SceneObject;
using platform::scene::Vector2;

// Drives the spawner, its icons and the manager's spawn loop in a small scene whose clock moves
// only when a test steps it, so falls and spawn gaps can be checked to within a frame. The fixture
// makes the host, scene and tween engine current, then builds a popup; a test adds a spawner first
// and a manager that points to it second. An icon moves between two places, the spawner's queue
// and its active list, and most checks compare those two counts with the copies found under the
// spawn parent. Random draws come from one shared generator, seeded before any spawner exists.
constexpr double kDelta = 0.05;
constexpr float kPopupWidth = 900;
constexpr float kPopupHeight = 1200;
constexpr float kIconHeight = 80;
constexpr float kParentY = 600;

platform::FrameHostSettings Sim() {
    // Every host step is worth 0.05 s whatever the real time, so 1,200 steps are exactly one
    // simulated minute.
    platform::FrameHostSettings s;
    s.simulatedDelta = kDelta;
    return s;
}

// A popup with its spawn parent, an inactive icon template and the rain's two components,
// as a screen's scene holds them.
class FallingIconsTest : public ::testing::Test {
protected:
    // The host, scene and engine become current before any object is made, because the components
    // added later are never handed them. The fixed seed makes a failing run repeatable.
    FallingIconsTest() : host(Sim()), scene(host) {
        host.MakeCurrent();
        scene.MakeCurrent();
        engine.MakeCurrent();
        engine.Attach(host);
        platform::Random::Shared().Seed(20240611);

        popupObject = &scene.CreateUiObject("Popup");
        popupObject->GetRectTransform()->SetSizeDelta({kPopupWidth, kPopupHeight});
        parentObject = &scene.CreateUiObject("Icons", popupObject);
        // The parent is moved off zero on purpose: the start height is checked as 600 + 50, so a
        // launch that ignored the parent's position would show.
        parentObject->GetRectTransform()->SetAnchoredPosition({0, kParentY});
        // The template is a sibling of the spawn parent, not a child, so Copies() doesn't count
        // it: a pool of ten gives ten, not eleven.
        templateObject = &scene.CreateUiObject("IconTemplate", popupObject);
        templateObject->GetRectTransform()->SetSizeDelta({kIconHeight, kIconHeight});
        templateObject->AddComponent<platform::scene::Image>();
        templateObject->AddComponent<FallingIcon>();
        templateObject->SetActive(false);
    }
    // This body runs before the members are destroyed, so the engine lets go of the host while
    // both still exist.
    ~FallingIconsTest() override { engine.Detach(); }

    // Fills in only the pictures and the wiring. The pool size and the fall time keep their
    // defaults, which the tests rely on as ten icons and 6 to 9 s. Each call returns a fresh
    // value, so a test can change one setting without touching another spawner.
    FallingIconSpawner::Settings SpawnerSettings() const {
        FallingIconSpawner::Settings s;
        s.iconSprites = {"money", "gold", "piggy"};
        s.iconTemplate = templateObject->GetComponent<FallingIcon>();
        s.popupTransform = popupObject->GetRectTransform();
        s.spawnParent = &parentObject->GetTransform();
        return s;
    }
    // The pool is filled while the component is being added, so settings such as poolSize must be
    // final before this call. The spawner sits under the popup so that copying the popup copies it
    // too.
    FallingIconSpawner& MakeSpawner(FallingIconSpawner::Settings settings) {
        return scene.CreateObject("Spawner", popupObject).AddComponent<FallingIconSpawner>(std::move(settings));
    }
    FallingIconSpawner& MakeSpawner() { return MakeSpawner(SpawnerSettings()); }
    // The manager gets a pointer to an existing spawner, so the spawner has to be made first. It
    // has its own object, which lets a test switch the manager off without switching off the
    // spawner.
    FallingIconsManager& MakeManager(FallingIconSpawner& spawner) {
        FallingIconsManager::Settings s;
        s.fallingIconSpawner = &spawner;
        return scene.CreateObject("Manager", popupObject).AddComponent<FallingIconsManager>(s);
    }

    // Every icon copy under the spawn parent.
    std::vector<FallingIcon*> Copies() const { return parentObject->GetComponentsInChildren<FallingIcon>(true); }

    // Each copy is either falling (active, in the active list) or idle (inactive, queued),
    // and draining the queue hands every idle icon out exactly once.
    static void ExpectEachIconOnce(FallingIconSpawner& spawner, std::size_t copies) {
        // An icon queued twice already shows here: with ten copies, nine idle and one queued twice
        // would add up to eleven.
        EXPECT_EQ(spawner.ActiveIconsCount() + spawner.PooledIconsCount(), copies);
        // The count is taken before the loop because each spawn removes an icon from the queue;
        // reading it afresh every time would stop the draining half way.
        const std::size_t pooled = spawner.PooledIconsCount();
        // Spawning directly bypasses the manager's cap of ten falling icons, so the queue can be
        // emptied whatever its length.
        for (std::size_t i = 0; i < pooled; ++i) spawner.SpawnIcon();
        // Icons are compared by address. If the queue held the same icon twice, the second insert
        // would fail and the set would end up smaller than the number of copies.
        std::set<const FallingIcon*> handedOut;
        for (const Ref<FallingIcon>& icon : spawner.ActiveIcons()) {
            EXPECT_TRUE(handedOut.insert(icon.Get()).second) << "an icon handed out twice";
            EXPECT_TRUE(icon->Owner().ActiveSelf());
        }
        EXPECT_EQ(handedOut.size(), copies);
    }

    // Members are destroyed in reverse order: the scene first, then the engine, then the host that
    // both were set up with.
    platform::FrameHost host;
    platform::TweenEngine engine;  // outlives the scene, whose teardown may end tweens
    platform::scene::Scene scene;
    SceneObject* popupObject = nullptr;
    SceneObject* parentObject = nullptr;
    SceneObject* templateObject = nullptr;
};

// Checks that creation alone fills the queue, with no frame stepped. The region is -1 until the
// first spawn, a value outside the strips 0 to 2.
TEST_F(FallingIconsTest, TheSpawnerQueuesItsPoolOfHiddenCopiesWhenCreated) {
    FallingIconSpawner& spawner = MakeSpawner();
    const std::vector<FallingIcon*> copies = Copies();
    ASSERT_EQ(copies.size(), 10u);
    for (const FallingIcon* icon : copies) {
        EXPECT_FALSE(icon->Owner().ActiveSelf());
        EXPECT_EQ(icon->Owner().Parent(), parentObject);
    }
    EXPECT_EQ(spawner.PooledIconsCount(), 10u);
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u);
    EXPECT_EQ(spawner.LastSpawnRegion(), -1);

    // An empty queue makes a new copy rather than skipping the spawn.
    FallingIconSpawner::Settings none = SpawnerSettings();
    none.poolSize = 0;
    FallingIconSpawner& lean = MakeSpawner(none);
    lean.SpawnIcon();
    EXPECT_EQ(lean.ActiveIconsCount(), 1u);
    // Both spawners share one parent, so the count is the first one's ten idle copies plus the
    // single icon made on demand.
    EXPECT_EQ(Copies().size(), 11u);
}

// Follows one icon from launch to landing: its random start values, its position at about half
// time, then its return to the queue and the end of its tweens.
TEST_F(FallingIconsTest, ASpawnedIconStartsInItsStripFallsTurningAndReturnsToThePool) {
    FallingIconSpawner& spawner = MakeSpawner();
    spawner.SpawnIcon();
    ASSERT_EQ(spawner.ActiveIconsCount(), 1u);
    EXPECT_EQ(spawner.PooledIconsCount(), 9u);
    FallingIcon& icon = *spawner.ActiveIcons().front();
    platform::scene::RectTransform& rect = *icon.GetRectTransform();
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    EXPECT_TRUE(icon.IsFalling());

    const int strip = spawner.LastSpawnRegion();
    ASSERT_GE(strip, 0);
    ASSERT_LT(strip, 3);
    // The popup's 900 units are cut into three strips of 300 around its centre: strip 0 covers
    // -450 to -150, strip 1 covers -150 to 150 and strip 2 covers 150 to 450.
    const float left = -kPopupWidth / 2 + static_cast<float>(strip) * kPopupWidth / 3;
    const Vector2 start = rect.AnchoredPosition();
    EXPECT_GE(start.x, left);
    EXPECT_LE(start.x, left + kPopupWidth / 3);
    EXPECT_FLOAT_EQ(start.y, kParentY + 50);

    const auto scale = rect.LocalScale();
    // The scale may be negative, which mirrors the icon, so the size range is checked on the
    // absolute value. All three axes share the sign, but z keeps a size of 1: a drawn -0.9 gives
    // (-0.9, -0.9, -1).
    const float s = std::abs(scale.x);
    EXPECT_GE(s, 0.8f);
    EXPECT_LE(s, 1.2f);
    EXPECT_FLOAT_EQ(scale.y, scale.x);
    EXPECT_FLOAT_EQ(scale.z, scale.x < 0 ? -1.0f : 1.0f);
    const std::string& sprite = icon.GetComponent<platform::scene::Image>()->Sprite();
    EXPECT_TRUE(sprite == "money" || sprite == "gold" || sprite == "piggy") << sprite;

    const float duration = icon.FallDuration();
    EXPECT_GE(duration, 6.0f);
    EXPECT_LE(duration, 9.0f);
    EXPECT_GE(icon.RotationSpeed(), -90.0f);
    EXPECT_LE(icon.RotationSpeed(), 90.0f);

    // Steady speed: halfway down at half the time.
    const float endY = -kPopupHeight - 2 * kIconHeight;
    // Half the fall is rounded down to whole frames, and t is worked out from the frames really
    // stepped. A fall of 7.32 s gives 73 frames or 3.65 s, so t is about 0.4986 and the expected
    // height is 650 - 2010 x 0.4986, about -352.
    const auto halfFrames = static_cast<std::uint64_t>(std::floor(duration / 2 / kDelta));
    host.StepFrames(halfFrames);
    const float t = static_cast<float>(static_cast<double>(halfFrames) * kDelta) / duration;
    EXPECT_NEAR(rect.AnchoredPosition().y, start.y + (endY - start.y) * t, 0.5f);
    EXPECT_EQ(spawner.ActiveIconsCount(), 1u);

    // Steps the rest of the fall plus one spare frame, since a landing between two frames is only
    // noticed on the later one.
    host.StepFor(duration - static_cast<double>(halfFrames) * kDelta + kDelta);
    // The end is the popup's height plus two icon heights below zero, -1200 - 160 = -1360. Going
    // back to the pool hides the icon but leaves its position and angle as they were on landing,
    // which is why both can still be read.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, endY);
    // RotationSpeed() is the whole turn of one fall in degrees, not a rate per second: a value of
    // 45 ends at 45 degrees whether the fall took 6 s or 9 s.
    EXPECT_NEAR(rect.LocalEulerAngles().z, icon.RotationSpeed(), 1e-3f);
    EXPECT_FALSE(icon.Owner().ActiveSelf());
    EXPECT_FALSE(icon.IsFalling());
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u);
    EXPECT_EQ(spawner.PooledIconsCount(), 10u);
    // Nothing may keep running on an idle icon, or it would go on moving the icon after its next
    // launch.
    EXPECT_EQ(engine.ActiveCount(), 0u);
}

// Forty seeds with thirty spawns each give 1,200 launches, enough to see every strip come first at
// least once and to catch a strip that is rarely chosen.
TEST_F(FallingIconsTest, NoTwoSpawnsInARowShareAStripAndTheFirstMayUseAny) {
    std::set<int> firstStrips;
    std::vector<int> uses(3, 0);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random::Shared().Seed(seed);
        FallingIconSpawner& spawner = MakeSpawner();
        // Starting at -1 lets the first spawn pass the check below, as no strip has that number.
        int previous = -1;
        // No frames are stepped, so nothing lands: the first ten spawns use up the pool and the
        // other twenty each need a new copy.
        for (int i = 0; i < 30; ++i) {
            spawner.SpawnIcon();
            const int strip = spawner.LastSpawnRegion();
            ASSERT_GE(strip, 0);
            ASSERT_LT(strip, 3);
            if (i == 0) firstStrips.insert(strip);
            EXPECT_NE(strip, previous);
            // New icons are added at the end of the active list, so back() is the one just
            // launched.
            const float x = spawner.ActiveIcons().back()->GetRectTransform()->AnchoredPosition().x;
            const float left = -kPopupWidth / 2 + static_cast<float>(strip) * kPopupWidth / 3;
            EXPECT_GE(x, left);
            EXPECT_LE(x, left + kPopupWidth / 3);
            ++uses[static_cast<std::size_t>(strip)];
            previous = strip;
        }
        // The next seed gets a new spawner, whose last region is -1 again, so its first strip is a
        // free choice.
        spawner.Owner().Destroy();
    }
    EXPECT_EQ(firstStrips, (std::set<int>{0, 1, 2}));
    for (int count : uses) EXPECT_GT(count, 300);  // about a third of 1,200 each
}

// A spawn that can't be carried out must change nothing: no icon leaves the queue and no strip is
// recorded.
TEST_F(FallingIconsTest, SpawningNeedsThePopupTheParentAndPictures) {
    struct Case {
        const char* name;
        std::function<void(FallingIconSpawner::Settings&)> spoil;
    };
    const Case cases[] = {
        {"no popup", [](FallingIconSpawner::Settings& s) { s.popupTransform.Reset(); }},
        {"no spawn parent", [](FallingIconSpawner::Settings& s) { s.spawnParent.Reset(); }},
        {"no pictures", [](FallingIconSpawner::Settings& s) { s.iconSprites.clear(); }},
    };
    // The spawner is made with complete settings so that its queue is full; the broken ones are
    // swapped in afterwards through Values(), which the next spawn reads.
    FallingIconSpawner& spawner = MakeSpawner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from complete settings each time keeps the cases apart, so each lacks exactly
        // one thing.
        FallingIconSpawner::Settings settings = SpawnerSettings();
        c.spoil(settings);
        spawner.Values() = settings;
        spawner.SpawnIcon();
        EXPECT_EQ(spawner.ActiveIconsCount(), 0u);
        EXPECT_EQ(spawner.PooledIconsCount(), 10u);
        EXPECT_EQ(spawner.LastSpawnRegion(), -1);
    }
}

TEST_F(FallingIconsTest, ReturningAnIconThatIsNotFallingQueuesNothing) {
    FallingIconSpawner& spawner = MakeSpawner();
    spawner.SpawnIcon();
    FallingIcon& icon = *spawner.ActiveIcons().front();
    // Only an icon that is falling can be queued. Without that rule the second return would leave
    // nine idle icons plus the same one twice, and two later spawns would share it.
    spawner.ReturnToPool(icon);
    spawner.ReturnToPool(icon);  // a late second return, as a stale fall would make
    EXPECT_FALSE(icon.IsFalling());
    EXPECT_FALSE(icon.Owner().ActiveSelf());
    ExpectEachIconOnce(spawner, 10);
}

// Watches the loop frame by frame for a minute and takes each rise in the active count as a spawn.
TEST_F(FallingIconsTest, TheLoopSpawnsAtOnceThenEveryHalfToTwoSecondsUpToTheCap) {
    FallingIconSpawner::Settings settings = SpawnerSettings();
    settings.fallDurationRange = {1000, 1000};  // nothing lands: every new icon is a spawn
    FallingIconSpawner& spawner = MakeSpawner(settings);
    FallingIconsManager& manager = MakeManager(spawner);
    manager.StartEffect();
    EXPECT_TRUE(manager.IsEffectRunning());
    // The first icon comes out inside StartEffect itself, before any frame is stepped, so the
    // recorded times begin with 0.
    EXPECT_EQ(spawner.ActiveIconsCount(), 1u);

    std::vector<double> spawnTimes{0};
    std::size_t seen = 1;
    constexpr int kFrames = 1200;  // a minute
    for (int frame = 0; frame < kFrames; ++frame) {
        host.Step();
        const std::size_t now = spawner.ActiveIconsCount();
        ASSERT_LE(now, 10u);
        ASSERT_LE(now, seen + 1) << "two spawns in one frame";
        if (now > seen) spawnTimes.push_back(host.Time());
        seen = now;
    }
    // Even with the longest gaps, the nine further spawns are over within 9 x 2.05 = 18.45 s, so
    // for most of the minute the loop is held at the cap.
    ASSERT_EQ(spawnTimes.size(), 10u);
    for (std::size_t i = 1; i < spawnTimes.size(); ++i) {
        const double gap = spawnTimes[i] - spawnTimes[i - 1];
        EXPECT_GE(gap, 0.5 - 1e-9);
        // The upper limit allows one extra frame because a wait of up to 2 s ends on the first
        // frame at or after it; 1e-9 absorbs rounding in the summed time.
        EXPECT_LE(gap, 2 + kDelta + 1e-9);
    }

    // A landed icon makes room for the next spawn.
    spawner.ReturnToPool(*spawner.ActiveIcons().front());
    // Longer than the longest possible wait of 2.05 s, so the loop, still running at the cap, must
    // have tried again.
    host.StepFor(2.1);
    EXPECT_EQ(spawner.ActiveIconsCount(), 10u);
}

TEST_F(FallingIconsTest, StartingTwiceRunsOneLoopAndStoppingWithoutOneOnlyClears) {
    FallingIconSpawner& spawner = MakeSpawner();
    FallingIconsManager& manager = MakeManager(spawner);

    spawner.SpawnIcon();
    spawner.SpawnIcon();
    // Stopping also clears icons that were spawned directly, without the manager having started
    // anything.
    manager.StopEffect();
    EXPECT_FALSE(manager.IsEffectRunning());
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u);
    EXPECT_EQ(spawner.PooledIconsCount(), 10u);
    // Three seconds exceed the longest gap, so a loop started by mistake would have spawned by
    // now.
    host.StepFor(3);
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u);

    manager.StartEffect();
    manager.StartEffect();
    EXPECT_EQ(manager.RoutineCount(), 1u);
    // The second start is ignored altogether: it adds neither a routine nor the immediate first
    // icon.
    EXPECT_EQ(spawner.ActiveIconsCount(), 1u);
}

TEST_F(FallingIconsTest, StopAndRestartNeverHandsAnIconOutTwice) {
    // No icons in advance: after a stop the queue holds only icons whose falls were cut.
    FallingIconSpawner::Settings settings = SpawnerSettings();
    settings.poolSize = 0;
    FallingIconSpawner& spawner = MakeSpawner(settings);
    FallingIconsManager& manager = MakeManager(spawner);
    manager.StartEffect();
    host.StepFor(5);  // a few icons falling, none landed yet (falls take 6 to 9 s)
    const std::size_t falling = spawner.ActiveIconsCount();
    // With gaps of at most 2.05 s, spawns happen by 0, 2.05 and 4.1 s, so three icons are certain
    // after 5 s.
    ASSERT_GE(falling, 3u);
    ASSERT_EQ(Copies().size(), falling);
    const FallingIcon* first = spawner.ActiveIcons().front().Get();

    manager.StopEffect();
    EXPECT_FALSE(manager.IsEffectRunning());
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u);
    EXPECT_EQ(spawner.PooledIconsCount(), falling);
    EXPECT_EQ(engine.ActiveCount(), 0u) << "the cut falls must end";
    for (const FallingIcon* icon : Copies()) EXPECT_FALSE(icon->Owner().ActiveSelf());

    // Restarted at once, the first icon out is the one launched at 0 s: its cut fall would
    // have ended by 9 s and must not end the new one, which lasts until 11 s at least.
    manager.StartEffect();
    // The queue is first in, first out, and stopping returns the icons in launch order, so the
    // oldest one leads again.
    ASSERT_EQ(spawner.ActiveIcons().front().Get(), first);
    // Brings the clock to 9.5 s, between the latest end of the cut fall and the earliest end of
    // the new one.
    host.StepFor(4.5);
    EXPECT_TRUE(std::ranges::any_of(spawner.ActiveIcons(), [&](const Ref<FallingIcon>& i) { return i == first; }));
    EXPECT_TRUE(first->IsFalling());
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_GT(first->GetRectTransform()->AnchoredPosition().y, -kPopupHeight - 2 * kIconHeight);
    EXPECT_EQ(spawner.ActiveIconsCount() + spawner.PooledIconsCount(), Copies().size());

    // Over many cycles of the rain every icon stays in one place only.
    for (int cycle = 0; cycle < 12; ++cycle) {
        // The waits grow from 0 to 7.7 s, so the stops cut falls at different stages, and the
        // later ones come after some icons may have landed by themselves.
        host.StepFor(0.7 * cycle);
        manager.StopEffect();
        host.StepFor(0.3);
        manager.StartEffect();
    }
    // Longer than two full falls of 9 s, so any landing left over from an earlier cycle has had
    // time to happen before the final count.
    host.StepFor(20);
    manager.StopEffect();
    ExpectEachIconOnce(spawner, Copies().size());
}

// Switching the manager's object off ends its routine, and a later start is a fresh one, with its
// own immediate spawn.
TEST_F(FallingIconsTest, DisablingTheManagerEndsTheLoopAndAStartAfterwardsBeginsAgain) {
    FallingIconSpawner& spawner = MakeSpawner();
    FallingIconsManager& manager = MakeManager(spawner);
    manager.StartEffect();
    manager.Owner().SetActive(false);
    EXPECT_FALSE(manager.IsEffectRunning());
    manager.StartEffect();  // refused while inactive
    EXPECT_FALSE(manager.IsEffectRunning());

    manager.Owner().SetActive(true);
    manager.StartEffect();
    EXPECT_TRUE(manager.IsEffectRunning());
    // One icon from each accepted start. Unlike StopEffect, disabling doesn't clear the falling
    // icons, and no time has passed for the first to land.
    EXPECT_EQ(spawner.ActiveIconsCount(), 2u);
}

// The icons are children of the spawn parent, not of the spawner, so they outlive it. With no pool
// to return to, a landing icon must still hide itself.
TEST_F(FallingIconsTest, AnIconStillFallingWhenItsSpawnerGoesIsHiddenWhenItLands) {
    FallingIconSpawner& spawner = MakeSpawner();
    spawner.SpawnIcon();
    FallingIcon& icon = *spawner.ActiveIcons().front();
    spawner.Owner().Destroy();
    host.StepFor(1);
    EXPECT_TRUE(icon.IsFalling());
    EXPECT_TRUE(icon.Owner().ActiveSelf());
    // Ten seconds in all, past the longest fall of 9 s; the single second before was well short of
    // the shortest, 6 s.
    host.StepFor(9);
    EXPECT_FALSE(icon.IsFalling());
    EXPECT_FALSE(icon.Owner().ActiveSelf());
}

// References to objects inside the popup must point to their counterparts in the copy. If they
// kept the old targets, the copy's rain would fall in the original popup.
TEST_F(FallingIconsTest, ACopiedPopupGetsItsOwnRainWiredToItsOwnParts) {
    FallingIconSpawner& spawner = MakeSpawner();
    MakeManager(spawner);
    SceneObject& copy = scene.Instantiate(*popupObject);
    SceneObject& copiedParent = *copy.FindChild("Icons");
    FallingIconSpawner& copiedSpawner = *copy.FindChild("Spawner")->GetComponent<FallingIconSpawner>();
    FallingIconsManager& copiedManager = *copy.FindChild("Manager")->GetComponent<FallingIconsManager>();

    EXPECT_EQ(copiedSpawner.Values().spawnParent.Get(), &copiedParent.GetTransform());
    EXPECT_EQ(copiedSpawner.Values().popupTransform.Get(), copy.GetRectTransform());
    EXPECT_EQ(copiedManager.Values().fallingIconSpawner.Get(), &copiedSpawner);
    // The copy of the parent holds the original's ten idle icons and ten of its own.
    EXPECT_EQ(copiedSpawner.PooledIconsCount(), 10u);
    EXPECT_EQ(copiedParent.GetComponentsInChildren<FallingIcon>(true).size(), 20u);

    copiedManager.StartEffect();
    EXPECT_EQ(copiedSpawner.ActiveIconsCount(), 1u);
    // The original's counts stay untouched, which shows that the copied manager drives the copied
    // spawner only.
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u);
    EXPECT_EQ(copiedSpawner.ActiveIcons().front()->Owner().Parent(), &copiedParent);
}

}  // namespace
}  // namespace tapcast::ui
