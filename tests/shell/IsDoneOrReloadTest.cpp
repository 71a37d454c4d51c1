/*
 * Checks a helper that is polled until an asset is ready. A call answers true once the load is
 * done; on a failed or invalid handle it logs a warning, starts a new load and answers false.
 * Frames advance only through host.Step(), so each test decides when a load ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/helpers/IsDoneOrReload.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::shell {
namespace {

class IsDoneOrReloadTest : public ::testing::Test {
protected:
    IsDoneOrReloadTest() : loader(host, dir.path()) {
        loader.MakeCurrent();
        tapcast::testing::WritePlain(dir.path() / "area.json", R"({"name": "Area0"})");
    }
    // The order matters: the loader is built from the host and the folder, so both must be
    // declared before it and outlive it.
    tapcast::testing::TempDir dir;
    platform::FrameHost host;
    platform::AssetLoader loader;
    testing::LogCapture log;
};

TEST_F(IsDoneOrReloadTest, FalseWhileLoadingThenTrue) {
    // With one frame of latency the load is still pending after the first step and done after the
    // second.
    loader.SetLatencyFrames(1);
    platform::AssetReference ref("area.json");
    (void)ref.LoadAssetAsync<platform::ObjectTemplate>();
    EXPECT_FALSE(IsDoneOrReload<platform::ObjectTemplate>(ref, "area 0", plix::ELogTag::Stuffs));
    host.Step();
    EXPECT_FALSE(IsDoneOrReload<platform::ObjectTemplate>(ref, "area 0", plix::ELogTag::Stuffs));
    host.Step();
    EXPECT_TRUE(IsDoneOrReload<platform::ObjectTemplate>(ref, "area 0", plix::ELogTag::Stuffs));
    EXPECT_EQ(ref.Asset<platform::ObjectTemplate>()->Root().name, "Area0");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(IsDoneOrReloadTest, AFailedLoadIsLoggedAndStartedAgain) {
    // The failure is injected once, so the reload started by the helper succeeds on the next step.
    loader.InjectFailure("area.json", "no disk", 1);
    platform::AssetReference ref("area.json");
    (void)ref.LoadAssetAsync<platform::ObjectTemplate>();
    host.Step();
    EXPECT_FALSE(IsDoneOrReload<platform::ObjectTemplate>(ref, "area 0", plix::ELogTag::Stuffs));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Warning|DM_LOG:: Stuffs|area 0 op handle is failed, try reload. no disk"});
    EXPECT_FALSE(ref.IsDone());  // the new load runs
    host.Step();
    EXPECT_TRUE(IsDoneOrReload<platform::ObjectTemplate>(ref, "area 0", plix::ELogTag::Stuffs));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(IsDoneOrReloadTest, AnInvalidHandleIsLoggedAndLoaded) {
    platform::AssetReference ref("area.json");  // never loaded
    EXPECT_FALSE(IsDoneOrReload<platform::ObjectTemplate>(ref, "person 3", plix::ELogTag::Narrative));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Warning|DM_LOG:: Narrative|person 3 op handle is invalid, try reload"});
    // The call that answered false has already started the load, which is why the reference is
    // valid now and one step is enough.
    EXPECT_TRUE(ref.IsValid());
    host.Step();
    EXPECT_TRUE(IsDoneOrReload<platform::ObjectTemplate>(ref, "person 3", plix::ELogTag::Narrative));

    ref.ReleaseAsset();  // released: invalid again
    EXPECT_FALSE(IsDoneOrReload<platform::ObjectTemplate>(ref, "person 3", plix::ELogTag::Narrative));
    // One new line shows that a released reference takes the same path as one that was never
    // loaded.
    EXPECT_EQ(log.Take().size(), 1u);
}

}  // namespace
}  // namespace tapcast::shell
