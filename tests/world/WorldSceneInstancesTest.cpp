// The scene instance lists by area, over the shipped templates.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "tests/shell/HelpersLogCapture.h"
#include "tests/world/WorldTestSupport.h"
#include "world/scene/WorldSceneInstances.h"
#include "world/scene/WorldTemplates.h"

namespace tapcast::world {
namespace {

// The name tells apart instances that share an area and a template key, as most here do.
// DebugStr() is what the log lines checked below begin with.
struct TestInstance final : InstanceBase {
    TestInstance(int area, std::string name, std::string key) : InstanceBase(area, std::move(key)), Name(std::move(name)) {}
    std::string DebugStr() const override { return "(" + std::to_string(Area) + ", " + Name + ")"; }
    std::string Name;
};

// The loader reads the repository's data, so these are real templates, while a real frame host
// decides when loads finish.
class WorldSceneInstancesTest : public ::testing::Test {
protected:
    WorldSceneInstancesTest()
        : scene(host),
          loader(host, testing::RepoData()),
          root(scene.CreateObject("Stuffs")),
          instances([this](TestInstance& i) -> WorldSceneObject& {
              // Creates the object under `root` from the loaded asset, so it can be called only
              // once the instance's load has succeeded. The tests count the children of `root` to
              // find objects made twice.
              return WorldTemplates::CreateSceneObject(*i.AssetRef.Asset<platform::ObjectTemplate>(), root);
          }) {
        loader.MakeCurrent();
    }
    void Start(int area, const std::string& name, const std::string& key = "world/templates/area0/box.json") {
        instances.StartLoading(std::make_unique<TestInstance>(area, name, key));
    }
    static auto Named(const std::string& name) {
        // The name is captured by copy, so the predicate stays valid after a temporary argument is
        // gone.
        return [name](const TestInstance& i) { return i.Name == name; };
    }
    static std::vector<std::string> Names(const std::vector<std::unique_ptr<TestInstance>>& list) {
        std::vector<std::string> out;
        for (const auto& i : list) out.push_back(i->Name);
        return out;
    }
    void LoadAll() {
        // Polls before each step and stops at the first true answer. The limit of 20 frames keeps
        // a stuck load from hanging the run; the callers then notice it by the lists they check.
        for (int frame = 0; frame < 20 && !instances.TryLoadPended(); ++frame) host.Step();
    }

    // `instances` comes last and so is destroyed first, while the loader, the scene and the host
    // that its entries depend on still exist.
    platform::FrameHost host;
    platform::scene::Scene scene;
    platform::AssetLoader loader;
    platform::scene::SceneObject& root;
    WorldSceneInstances<TestInstance> instances;
};

TEST_F(WorldSceneInstancesTest, LoadsMoveToLoadedInTheOrderTheyFinish) {
    // With nothing pending the answer is true at once.
    EXPECT_TRUE(instances.TryLoadPended());
    // The latency applies to loads started after it is set, so the first load takes three frames
    // and the second does not wait.
    loader.SetLatencyFrames(3);
    Start(0, "slow");
    loader.SetLatencyFrames(0);
    Start(0, "quick");
    host.Step();
    // The answer stays false while "slow" is pending, yet the same call has already moved "quick"
    // to the loaded list.
    EXPECT_FALSE(instances.TryLoadPended());
    EXPECT_EQ(Names(instances.Loaded()), std::vector<std::string>{"quick"});
    LoadAll();
    EXPECT_EQ(Names(instances.Loaded()), (std::vector<std::string>{"quick", "slow"}));
    EXPECT_EQ(root.ChildCount(), 2u);
}

TEST_F(WorldSceneInstancesTest, ReleasingTakesLoadingBeforeLoadedAndComesBackWithItsObject) {
    Start(1, "a1");
    Start(2, "a2");
    Start(3, "a3");
    host.Step();
    LoadAll();
    // Not stepped or polled after this, so it is still loading when the release begins and must
    // come before the loaded ones.
    Start(1, "a1-loading");
    instances.StartReleasingExcept(2);
    EXPECT_EQ(Names(instances.Releasing()), (std::vector<std::string>{"a1-loading", "a1", "a3"}));
    EXPECT_EQ(Names(instances.Loaded()), std::vector<std::string>{"a2"});
    // Keeping area 1 and asking for it again moves nothing of area 1, and the others stay.
    instances.StartReleasingExcept(1);
    instances.MoveReleasingToLoading(1);
    EXPECT_EQ(Names(instances.Loading()), (std::vector<std::string>{"a1-loading", "a1"}));
    EXPECT_EQ(Names(instances.Releasing()), (std::vector<std::string>{"a3", "a2"}));
    // Finishes "a1" alone and leaves "a1-loading" in the loading list, so the next release again
    // has one entry of each kind.
    TestInstance* a1 = instances.TryForceLoadExisting(Named("a1"));
    ASSERT_NE(a1, nullptr);
    instances.StartReleasingExcept(2);
    instances.MoveReleasingToLoading(1);
    // "a1" went into release after "a1-loading", so it is the last one back. It already has its
    // object, and loading it again must keep that very one.
    WorldSceneObject* before = instances.Loading().back()->GetObj();
    LoadAll();
    EXPECT_EQ(instances.FindLoadedOrReleasingWithObj(Named("a1"))->GetObj(), before);
    EXPECT_EQ(root.ChildCount(), 4u);  // no second object
}

TEST_F(WorldSceneInstancesTest, ReleaseWaitsForHiddenAndSkipsWhatTheEngineDestroyed) {
    Start(0, "shown");
    Start(0, "hidden");
    host.Step();
    LoadAll();
    Start(0, "never-loaded");
    // Only this object is shown, so it alone holds up the release; the hidden one and the one
    // still loading can go at once.
    instances.TryForceLoadExisting(Named("shown"))->GetObj()->PlayShow();
    instances.StartReleasingExcept(1);
    EXPECT_FALSE(instances.TryReleasePended());
    EXPECT_EQ(Names(instances.Releasing()), std::vector<std::string>{"shown"});
    EXPECT_EQ(instances.FindLoadedOrReleasingWithObj(Named("never-loaded")), nullptr);

    int withObj = 0;
    instances.EnumerateAllWithObj([&](const TestInstance&) { ++withObj; });
    EXPECT_EQ(withObj, 1);
    instances.Releasing().front()->GetObj()->Owner().Destroy();
    // The frame lets the destruction take effect. After it the entry is still listed but has no
    // object to wait for, so the release can finish.
    host.Step();
    withObj = 0;
    instances.EnumerateAllWithObj([&](const TestInstance&) { ++withObj; });
    EXPECT_EQ(withObj, 0);
    EXPECT_TRUE(instances.TryReleasePended());
}

// A template that never loads is given up after ten failed loads in a row: ten warnings, one
// error, and the poll answers true; a later forced load starts anew and fails.
TEST_F(WorldSceneInstancesTest, TemplateThatNeverLoadsIsGivenUp) {
    shell::testing::LogCapture log;
    loader.InjectFailure("world/templates/area0/back.json", "corrupt file");
    Start(0, "box");
    Start(0, "back", "world/templates/area0/back.json");
    int polls = 0;
    // The limit of 50 ends the loop should the list never give up. The check below wants exactly
    // ten false answers before the true one.
    while (!instances.TryLoadPended() && polls < 50) {
        ++polls;
        host.Step();
    }
    EXPECT_EQ(polls, 10);
    const std::vector<std::string> lines = log.Take();
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(lines[i], "Warning|DM_LOG:: Stuffs|(0, back) op handle is failed, try reload. corrupt file");
    EXPECT_EQ(lines[10], "Error|DM_LOG:: Stuffs|(0, back) failed to load 10 times in a row, given up");
    EXPECT_EQ(Names(instances.Loaded()), std::vector<std::string>{"box"});
    EXPECT_TRUE(instances.Loading().empty());
    // Giving up must not leave a load running in the background.
    EXPECT_EQ(loader.PendingCount(), 0u);

    const auto make = [] { return std::make_unique<TestInstance>(0, "back", "world/templates/area0/back.json"); };
    // A null result does not mean that nothing was kept: the new instance stays in the loading
    // list, where later polls can go on with it.
    EXPECT_EQ(instances.ForceLoadOrCreate(Named("back"), make), nullptr);
    EXPECT_EQ(instances.Loading().size(), 1u);
}

// Fewer failures than the limit: the load succeeds, and the count starts again.
TEST_F(WorldSceneInstancesTest, FewerFailuresLoadAsBefore) {
    shell::testing::LogCapture log;
    // Nine failures are one below the limit of ten, so the tenth load succeeds. LoadAll() has
    // frames enough for all of them.
    loader.InjectFailure("world/templates/area0/back.json", "busy", 9);
    Start(0, "back", "world/templates/area0/back.json");
    LoadAll();
    EXPECT_EQ(Names(instances.Loaded()), std::vector<std::string>{"back"});
    EXPECT_EQ(instances.Loaded().front()->FailedLoadsInRow, 0);
    // One warning for each failure and no error line.
    EXPECT_EQ(log.Take().size(), 9u);
}

}  // namespace
}  // namespace tapcast::world
