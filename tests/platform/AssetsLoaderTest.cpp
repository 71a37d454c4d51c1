/*
 * Loads text, JSON, sprites, clips and templates from a temporary data folder and checks when and
 * how each load ends. A load returns a handle at once; stepping the frame host then completes it,
 * unless the key is refused up front or the caller blocks for the result. Handles and asset
 * references look at the same underlying operation, so releasing or replacing it through one shows
 * in the other. The last test checks how the default data folder is chosen.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetKey.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/DataRoot.h"
#include "platform/frame/FrameHost.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

class AssetsLoader : public ::testing::Test {
protected:
    // The loader's root is the "data" subfolder, so secret.txt one level up exists but lies
    // outside it. That way a refused key cannot be confused with a file that is simply absent.
    // broken.json is readable but ends inside its object.
    AssetsLoader() : loader(host, dir.path() / "data") {
        std::filesystem::create_directories(dir.path() / "data" / "configs");
        testing::WritePlain(dir.path() / "data" / "configs" / "money.json", R"({"start": 5})");
        testing::WritePlain(dir.path() / "data" / "hello.txt", "hello");
        testing::WritePlain(dir.path() / "secret.txt", "outside");
        testing::WritePlain(dir.path() / "data" / "broken.json", "{");
    }

    // The order matters: the loader is built from the host and the folder's path, so both must be
    // declared before it, and they are destroyed after it.
    testing::TempDir dir;
    FrameHost host;
    AssetLoader loader;
};

// Frame in which a load started before the first frame completes, by latency.
TEST_F(AssetsLoader, CompletesAfterItsLatencyInFrames) {
    // A load takes one frame more than its latency: with latency 3 it is done when the fourth step
    // ends. The limit of 10 frames leaves room for the slowest case and keeps a load that never
    // finishes from hanging the test.
    for (const int latency : {0, 1, 3}) {
        SCOPED_TRACE(latency);
        loader.SetLatencyFrames(latency);
        const std::uint64_t start = host.FrameCount();
        auto handle = loader.LoadAssetAsync<TextAsset>("hello.txt");
        EXPECT_TRUE(handle.IsValid());
        // Until a step has run, the handle is valid but unfinished, even with latency 0. Callers
        // can rely on a load with an accepted key not completing inside the call that starts it.
        EXPECT_FALSE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
        std::uint64_t doneAt = 0;
        host.StepUntil([&] { return handle.IsDone(); }, 10);
        doneAt = host.FrameCount();
        EXPECT_EQ(doneAt - start, static_cast<std::uint64_t>(latency) + 1);
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
        EXPECT_EQ(handle.Result().text, "hello");
        EXPECT_TRUE(handle.OperationException().empty());
    }
}

// Completion runs in the input phase, so a component's update of that frame sees it.
TEST_F(AssetsLoader, DoneBeforeTheUpdatesOfItsFrame) {
    struct Probe : IFrameComponent {
        AssetHandle<TextAsset>* handle = nullptr;
        std::vector<bool> seen;
        void Update() override { seen.push_back(handle->IsDone()); }
    } probe;
    auto handle = loader.LoadAssetAsync<TextAsset>("hello.txt");
    probe.handle = &handle;
    host.Add(probe);
    host.Step();
    // The probe is a local that the host refers to, so it is taken out before it goes out of
    // scope.
    host.Remove(probe);
    // One step gives exactly one update, and that update must already see the finished handle.
    EXPECT_EQ(probe.seen, std::vector<bool>{true});
}

TEST_F(AssetsLoader, KindsOfAssets) {
    // A clip's length comes from this registration, not from a file. The unregistered clip below
    // still loads, with length 0.
    loader.SetVideoClipLength("promo_video", 12.5);
    auto json = loader.LoadAssetAsync<JsonAsset>("configs/money.json");
    auto sprite = loader.LoadAssetAsync<SpriteAsset>("icon_money");
    auto clip = loader.LoadAssetAsync<VideoClipAsset>("promo_video");
    auto other = loader.LoadAssetAsync<VideoClipAsset>("other_video");
    host.Step();
    EXPECT_EQ(json.Result().json["start"], 5);
    EXPECT_EQ(sprite.Result().id, "icon_money");
    EXPECT_EQ(clip.Result().length, 12.5);
    EXPECT_EQ(other.Result().length, 0);
}

TEST_F(AssetsLoader, FailuresCarryTheirText) {
    struct Case {
        const char* key;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"missing.txt", "cannot be read"},
        {"broken.json", "not valid JSON"},
        {"hello.txt", "not valid JSON"},  // text is not an object template
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The two handle types are converted to their common base so that one variable can hold
        // either. hello.txt is a good text asset and fails here only because it is requested as an
        // object template.
        auto handle = std::string(c.key) == "missing.txt" ? AssetHandleBase(loader.LoadAssetAsync<TextAsset>(c.key))
                                                          : AssetHandleBase(loader.LoadAssetAsync<ObjectTemplate>(c.key));
        host.Step();
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_NE(handle.OperationException().find(c.key), std::string::npos) << handle.OperationException();
        EXPECT_NE(handle.OperationException().find(c.fragment), std::string::npos) << handle.OperationException();
    }
    auto missing = loader.LoadAssetAsync<TextAsset>("missing.txt");
    host.Step();
    // Reading the result of a failed load throws instead of giving an empty asset, so callers must
    // check the status first.
    EXPECT_THROW((void)missing.Result(), std::logic_error);
}

// Keys are never paths: they are refused at once, before any file access.
TEST_F(AssetsLoader, RefusesKeysThatLeaveTheDataFolder) {
    // The explicit length of 11 keeps the embedded null: nine characters of "hello.txt", the null
    // and the "x". Built from the bare literal, the string would stop at the null and become a
    // valid key.
    const std::vector<std::string> keys = {
        "../secret.txt", "configs/../../secret.txt", "..", "/etc/passwd", "~/x", std::string("hello.txt\0x", 11),
        "configs\\..\\..\\secret.txt", "",
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        auto handle = loader.LoadAssetAsync<TextAsset>(key);
        // No frame has been stepped yet, so the refusal must happen within the load call itself.
        // The reference check below has to agree with the loader about the same key.
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_TRUE(handle.OperationException().starts_with("Asset key")) << handle.OperationException();
        EXPECT_FALSE(AssetReference(key).RuntimeKeyIsValid());
    }
    EXPECT_EQ(loader.PendingCount(), 0u);
    // A ".." inside a name is no parent part.
    EXPECT_FALSE(AssetKey::Refusal("configs/a..b.json").has_value());
}

TEST_F(AssetsLoader, ASymbolicLinkOutOfTheDataFolderIsRefused) {
    // The key "link.txt" has no parent part and passes as a name, so the refusal depends on where
    // the link leads.
    std::filesystem::create_symlink(dir.path() / "secret.txt", dir.path() / "data" / "link.txt");
    auto handle = loader.LoadAssetAsync<TextAsset>("link.txt");
    host.Step();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(handle.OperationException().find("outside the data folder"), std::string::npos);
}

TEST_F(AssetsLoader, InjectedFailuresAndTheRestartThroughTheReference) {
    // The count of 1 limits the failure to one load, which is why the second load of the same key
    // succeeds.
    loader.InjectFailure("hello.txt", "disk on fire", 1);
    AssetReference ref("hello.txt");
    auto first = ref.LoadAssetAsync<TextAsset>();
    host.Step();
    EXPECT_EQ(first.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(first.OperationException(), "disk on fire");
    EXPECT_EQ(ref.Asset<TextAsset>(), nullptr);

    // A valid, unfailed handle is given again; a failed one is replaced.
    auto second = ref.LoadAssetAsync<TextAsset>();
    // Replacing the failed load through the reference also ends the caller's old handle, so its
    // status has to be read before loading again.
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(second.IsDone());
    EXPECT_TRUE(ref.LoadAssetAsync<TextAsset>() == second);
    host.Step();
    ASSERT_NE(ref.Asset<TextAsset>(), nullptr);
    EXPECT_EQ(ref.Asset<TextAsset>()->text, "hello");

    // Without a count the failure stays in force for each load of the key until ClearFailures.
    loader.InjectFailure("hello.txt", "always");
    for (int i = 0; i < 3; ++i) {
        auto again = loader.LoadAssetAsync<TextAsset>("hello.txt");
        host.Step();
        EXPECT_EQ(again.OperationException(), "always");
    }
    loader.ClearFailures();
    auto fine = loader.LoadAssetAsync<TextAsset>("hello.txt");
    host.Step();
    EXPECT_EQ(fine.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AssetsLoader, BlockingWaitAndRelease) {
    // A latency of 100 frames shows that the wait does not depend on the test stepping the host:
    // the asset is there as soon as WaitForResult returns, and nothing is left pending.
    loader.SetLatencyFrames(100);
    AssetReference ref("configs/money.json");
    auto handle = ref.LoadAssetAsync<JsonAsset>();
    const JsonAsset* asset = handle.WaitForResult();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->json["start"], 5);
    EXPECT_TRUE(ref.IsDone());
    EXPECT_EQ(loader.PendingCount(), 0u);

    // The release goes through the reference, yet the separate handle becomes invalid too. It then
    // reports not done and status None, and asking for its result throws.
    ref.ReleaseAsset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_THROW((void)handle.Result(), std::logic_error);

    // A released load that was still running never completes.
    auto pending = loader.LoadAssetAsync<TextAsset>("hello.txt");
    pending.Release();
    // With latency 100 the load would have completed in frame 101, so 102 frames are enough to
    // show that it does not.
    host.StepFrames(102);
    EXPECT_FALSE(pending.IsDone());
    EXPECT_EQ(loader.PendingCount(), 0u);
}

TEST_F(AssetsLoader, ResultOfAnotherKindIsRefused) {
    AssetReference ref("hello.txt");
    (void)ref.LoadAssetAsync<TextAsset>();
    host.Step();
    // Asking for the wrong kind gives null and leaves the loaded asset available under its real
    // kind.
    EXPECT_EQ(ref.Asset<JsonAsset>(), nullptr);
    EXPECT_NE(ref.Asset<TextAsset>(), nullptr);
}

TEST_F(AssetsLoader, AwaitedInATask) {
    loader.SetLatencyFrames(2);
    std::string got;
    // The lambda is kept in a variable because the coroutine reaches its captures through the
    // closure object. A temporary closure would be gone by the time the task resumes.
    auto load = [&]() -> Task<> {
        AssetReference ref("hello.txt");
        auto handle = ref.LoadAssetAsync<TextAsset>();
        co_await WaitUntil([&] { return handle.IsDone(); });
        got = handle.Result().text;
    };
    auto task = load();
    task.Start();
    // Latency 2 completes in the third frame, so two steps leave the text empty. The third both
    // finishes the load and resumes the waiting task.
    host.StepFrames(2);
    EXPECT_TRUE(got.empty());
    host.Step();
    EXPECT_EQ(got, "hello");
}

TEST_F(AssetsLoader, LoadsOutlivingTheLoaderFail) {
    // Declared outside the block so that it outlives the loader, whose destruction must turn the
    // unfinished load into a failure instead of leaving the wait hanging.
    AssetHandle<TextAsset> handle;
    {
        AssetLoader other(host, dir.path() / "data");
        handle = other.LoadAssetAsync<TextAsset>("hello.txt");
    }
    EXPECT_FALSE(handle.WaitForCompletion());
    EXPECT_EQ(handle.OperationException(), "The asset loader is gone");
}

TEST(AssetsDataRoot, SetFolderWinsThenTheSourceTree) {
    SetDefaultDataRoot("/tmp/somewhere");
    EXPECT_EQ(DefaultDataRoot(), std::filesystem::path("/tmp/somewhere"));
    // The folder is a process-wide setting, so an empty path clears it again; otherwise later
    // tests would see the made-up folder. The source tree is checked only when TAPCAST_DATA_DIR is
    // unset, because that variable also affects the choice.
    SetDefaultDataRoot({});
    if (std::getenv("TAPCAST_DATA_DIR") == nullptr) {
        EXPECT_TRUE(std::filesystem::exists(DefaultDataRoot() / "localization" / "locales.json")) << DefaultDataRoot();
    }
}

}  // namespace
}  // namespace tapcast::platform
