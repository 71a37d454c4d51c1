/*
 * Runs a real saver against files in a temporary folder and checks three things together: the
 * returned result, the lines reported through its events, and what is left on disk. The saver
 * tests share a fixture that is built anew for each test, so they start with no save and no
 * preference, but recorded lines pile up within a test until cleared. Failures to encode or write
 * come back as false with an error line, while a folder that cannot be made or a patch that throws
 * leaves as an exception. The last two tests cover the path helper and the event type without a
 * saver.
 */
#include "framework/saves/PlixSaver.h"

#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/saves/PlixSavesHelper.h"
#include "platform/files/AppPaths.h"
#include "tests/framework/SaverTestSupport.h"

namespace plix {
namespace {

namespace fs = std::filesystem;
namespace platform = tapcast::platform;
using testing::SaveTestModel;

// Protected inheritance lets the test bodies use saver, prefs, lines and dir directly. No clock is
// passed, so the stamps in moved-aside names are not fixed here.
class SaverTest : public ::testing::Test, protected testing::SaverSetup {};

TEST_F(SaverTest, SavesGoToTheSavesFolderAndMarkThatASaveExists) {
    EXPECT_TRUE(saver.SaveBackup(SaveTestModel::Make("backup", 2)));
    EXPECT_EQ(prefs.GetInt("SaveFileCreated"), 1) << "a backup write counts too";
    EXPECT_TRUE(saver.SaveMain(SaveTestModel::Make("main", 3)));
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"info:save backup; success;", "info:save main; success;"}));
    EXPECT_TRUE(platform::FileExists(SavesPath("save.kvd")));
    EXPECT_TRUE(platform::FileExists(SavesPath("b_save.kvd")));
    // Opens a second Preferences object on the same file, so the value must come from disk and not
    // from the memory of the first.
    EXPECT_EQ(platform::Preferences(dir / "prefs.json").GetInt("SaveFileCreated"), 1) << "persisted at once";

    std::unique_ptr<SaveTestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainLoaded);
    ASSERT_TRUE(model);
    // The backup was saved with generation 2 and main with 3, so this number tells which file was
    // read.
    EXPECT_EQ(model->generation, 3);
    EXPECT_TRUE(model->IsWhole());
}

struct Unencodable : IPlixSaveModel {};
// The saver's conversion to JSON finds this overload and throws before there is anything to write,
// which is why neither the file nor the preference may appear.
void to_json(nlohmann::json&, const Unencodable&) { throw std::runtime_error("cannot encode this"); }

TEST_F(SaverTest, AnEncodingFailureIsReportedAndTouchesNothing) {
    EXPECT_FALSE(saver.SaveMain(Unencodable{}));
    EXPECT_EQ(lines.lines, std::vector<std::string>{"error:save main; fail: cannot encode this;"});
    EXPECT_FALSE(prefs.HasKey("SaveFileCreated"));
    EXPECT_FALSE(platform::FileExists(SavesPath("save.kvd")));
}

TEST_F(SaverTest, ARealWriteFailureKeepsThePreviousSaveAndIsReportedAsAnError) {
    ASSERT_TRUE(saver.SaveMain(SaveTestModel::Make("main", 1)));
    const auto before = platform::ReadAllBytes(SavesPath("save.kvd"));
    // Makes sure the first read worked; otherwise two failed reads could compare equal at the end
    // and hide a lost save.
    ASSERT_TRUE(before);

    // The new save is larger than the child may write; its write fails with EFBIG.
    const std::string reported = tapcast::testing::RunInChildWithFileSizeLimit(4096, [&] {
        platform::Preferences childPrefs(dir / "prefs.json");
        // The child gets its own saver, preferences and line recorder over the same folder, so the
        // fixture's saver takes no part in the failing write.
        PlixSaver child(dir.path().string(), childPrefs);
        testing::SaverLines childLines;
        childLines.Attach(child);
        const bool ok = child.SaveMain(SaveTestModel::Make("main", 2, 20000));
        // The string is all that comes back from the child, so the return value and the reported
        // lines are folded into it, separated by "|".
        return fmt::format("{}|{}", ok, fmt::join(childLines.lines, "|"));
    });
    EXPECT_EQ(reported, fmt::format("false|error:save main; fail: cannot write '{}': File too large;", SavesPath("save.kvd")));

    EXPECT_EQ(platform::ReadAllBytes(SavesPath("save.kvd")), before);
    // Only the old save may remain, so a partly written temporary file would fail here.
    for (const auto& e : fs::directory_iterator(dir / "saves"))
        EXPECT_EQ(e.path().filename(), "save.kvd") << "left behind: " << e.path();
    std::unique_ptr<SaveTestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainLoaded);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->generation, 1);
}

TEST_F(SaverTest, PatchesRunInOrderOnTheLoadedModelOnly) {
    std::vector<std::string> calls;
    saver.AddPatch("first", [&](IPlixSaveModel& m) {
        calls.push_back("first");
        dynamic_cast<SaveTestModel&>(m).origin = "patched";
        return true;
    });
    // Returning false means the patch changed nothing: it still runs and does not stop the third
    // one, but its name is missing from the "applied" list.
    saver.AddPatch("second", [&](IPlixSaveModel&) {
        calls.push_back("second");
        return false;
    });
    saver.AddPatch("third", [&](IPlixSaveModel&) {
        calls.push_back("third");
        return true;
    });

    std::unique_ptr<SaveTestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::NoSaves);
    EXPECT_TRUE(calls.empty()) << "nothing loaded, nothing patched";

    ASSERT_TRUE(saver.SaveMain(SaveTestModel::Make("main", 5)));
    const auto written = platform::ReadAllBytes(SavesPath("save.kvd"));
    // Drops the lines of the empty load and of SaveMain, so that the comparison below sees one
    // load only.
    lines.lines.clear();
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainLoaded);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(model->origin, "patched");
    EXPECT_EQ(log, "main; success; \npatch; applied first; applied third; done; ");
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"info:load; MainLoaded; main; success; ",
                                                     "info:patch; applied first; applied third; done; "}));
    EXPECT_EQ(platform::ReadAllBytes(SavesPath("save.kvd")), written) << "a patched model is not written back";

    saver.AddPatch("throws", [](IPlixSaveModel&) -> bool { throw std::runtime_error("patch broke"); });
    EXPECT_THROW(saver.Load(model, log), std::runtime_error);
}

TEST_F(SaverTest, AFileThatDecodesToNothingCountsAsFailed) {
    // The file is well formed but holds a JSON null. It is logged as "null" instead of "fail:
    // ...", yet it is moved aside like a file that does not decode.
    ASSERT_TRUE(platform::WriteFileAtomic(MakeSavesFolder(), platform::SerializeBinary(nullptr)).ok);
    std::unique_ptr<SaveTestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainFailedBackupFailed);
    // Only the start of the aside name is compared, because the stamp after it depends on the
    // current time.
    EXPECT_TRUE(log.starts_with("main; null; moved to " + SavesPath("save.kvd.corrupt-"))) << log;
    EXPECT_TRUE(log.ends_with("; no backup; saves lost")) << log;
    EXPECT_FALSE(model);
}

TEST_F(SaverTest, OtherTargetsAreMadeOnDemandAndLoadedRawWithoutPatches) {
    bool patched = false;
    saver.AddPatch("p", [&](IPlixSaveModel&) { return patched = true; });

    // Asking is not free of side effects: the answer is false, but the folder has been made. The
    // file written to "older" below relies on that.
    EXPECT_FALSE(saver.IsSaveExist("older", "sub", "GAME.kvd"));
    EXPECT_TRUE(platform::DirectoryExists(dir / "older" / "sub"));
    EXPECT_FALSE(saver.TryLoadRaw<SaveTestModel>("other", std::nullopt, "GAME.kvd"));
    EXPECT_TRUE(platform::DirectoryExists(dir / "other"));

    ASSERT_TRUE(testing::WriteModelFile((dir / "older" / "b_GAME.kvd").string(), SaveTestModel::Make("older", 4)));
    EXPECT_TRUE(saver.IsSaveExist("older", std::nullopt, "GAME.kvd")) << "the backup alone is enough";
    lines.lines.clear();
    const auto raw = saver.TryLoadRaw<SaveTestModel>("older", std::nullopt, "GAME.kvd");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->origin, "older");
    EXPECT_FALSE(patched);
    // A raw load reports through the info event even when the backup had to stand in, whereas Load
    // sends the same result to the error event.
    EXPECT_EQ(lines.lines, std::vector<std::string>{"info:load raw; MainFailedBackupLoaded; no main; backup; success; "});

    // The next load is the game's own save again.
    std::unique_ptr<SaveTestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::NoSaves);
    EXPECT_EQ(log, "no main; no backup; ");
    EXPECT_EQ(saver.SaveLoad().MainPath(), SavesPath("save.kvd"));
}

TEST_F(SaverTest, AFolderThatCannotBeMadeLeavesTheOperationAsAnException) {
    // A plain file with the folder's name makes creating the directory fail.
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "saves", std::string_view("a file where the folder goes")).ok);
    std::unique_ptr<SaveTestModel> model;
    std::string log;
    EXPECT_THROW(saver.Load(model, log), std::filesystem::filesystem_error);
    EXPECT_THROW(saver.SaveMain(SaveTestModel::Make("m", 1)), std::filesystem::filesystem_error);
}

TEST_F(SaverTest, FreeSpaceIsReportedInMegabytes) {
    const auto bytes = platform::FreeBytes(dir.path());
    ASSERT_TRUE(bytes);
    // The tolerance is 0.1 percent plus 64 MB: with 100000 MB free, the two readings may differ by
    // 164 MB.
    EXPECT_NEAR(saver.GetAvailableSpaceMbOnDisk(), static_cast<double>(*bytes) / 1048576.0,
                static_cast<double>(*bytes) / 1048576.0 * 1e-3 + 64.0);  // the disk may change meanwhile
    EXPECT_EQ(PlixSavesHelper::SpaceMbOf(dir / "missing"), 0.0f);
}

TEST(SavesHelperTest, TheFilesFolderIsTheConfiguredDataFolder) {
    tapcast::testing::TempDir dir;
    platform::SetDataDirectory(dir / "data");
    const std::string path = PlixSavesHelper::GetPath();  // makes the folder
    // fs::canonical needs an existing path, so GetPath has to run first and make the folder.
    EXPECT_EQ(path, fs::canonical(dir / "data").string());
    EXPECT_GT(PlixSavesHelper::GetSpaceMb(), 0.0f);
    // The data folder is a setting outside this test's objects, so it is cleared again before the
    // test ends.
    platform::SetDataDirectory({});
}

TEST(SaverEventTest, HandlersChangedDuringARaiseCountFromTheNextRaise) {
    PlixEvent<std::string> event;
    std::vector<std::string> seen;
    // Declared ahead of both subscriptions because the first handler captures it by reference; it
    // gets its real id before the first Raise.
    PlixEvent<std::string>::HandlerId second = 0;
    const auto first = event.Subscribe([&](const std::string& s) {
        seen.push_back("1:" + s);
        event.Unsubscribe(second);
        event.Subscribe([&](const std::string& t) { seen.push_back("3:" + t); });
    });
    second = event.Subscribe([&](const std::string& s) { seen.push_back("2:" + s); });
    event.Raise("a");
    // Handler 1 removes 2 and adds 3 during this raise, yet 2 is still called and 3 is not.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a", "2:a"}));
    // Handler 1 has to go before the next raise, or it would run again and subscribe another copy
    // of 3.
    EXPECT_TRUE(event.Unsubscribe(first));
    EXPECT_FALSE(event.Unsubscribe(first));
    seen.clear();
    event.Raise("b");
    EXPECT_EQ(seen, std::vector<std::string>{"3:b"});
}

}  // namespace
}  // namespace plix
