// A writer killed at random moments must never leave a save that loads partly: after every
// kill the saver finds a whole model, from the main file or the backup.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "tests/framework/SaverTestSupport.h"
#include "tests/platform/FilesTestSupport.h"

namespace plix {
namespace {

namespace platform = tapcast::platform;
using testing::SaveTestModel;

constexpr int KILLS = 40;
constexpr std::size_t LEDGER = 64;
constexpr std::size_t BLOB = 512u << 10;  // cheap to encode, slow enough to write that kills land inside writes

// Writes ever newer saves (main every time, backup every third) until killed. Tells the
// parent through `ready` once the first save of this run is complete.
[[noreturn]] void WriteUntilKilled(const std::string& base, std::int64_t fromGeneration, int ready) {
    platform::Preferences prefs(std::filesystem::path(base) / "prefs.json");
    PlixSaver saver(base, prefs);
    for (std::int64_t generation = fromGeneration + 1;; ++generation) {
        auto model = SaveTestModel::Make("main", generation, LEDGER);
        model.blob.assign(BLOB, SaveTestModel::BlobByte(generation));
        saver.SaveMain(model);
        if (generation % 3 == 0) saver.SaveBackup(model);
        if (generation == fromGeneration + 1) {
            const char byte = 1;
            if (::write(ready, &byte, 1) != 1) ::_exit(2);
        }
    }
}

TEST(SaverCrashTest, KilledWritersNeverLeaveAPartialSave) {
    tapcast::testing::TempDir dir;
    const std::string base = dir.path().string();
    std::mt19937 random(1226);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    std::int64_t lastGeneration = 0;
    int interruptedWrites = 0;

    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE(kill);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            WriteUntilKilled(base, lastGeneration, fds[1]);
        }
        ::close(fds[1]);
        char byte = 0;
        ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "the writer died before its first save";
        ::close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        if (platform::FileExists(dir / "saves" / ".save.kvd.tmp")) ++interruptedWrites;

        platform::Preferences prefs(dir / "prefs.json");
        PlixSaver saver(base, prefs);
        std::unique_ptr<SaveTestModel> model;
        std::string log;
        const ELoadResult result = saver.Load(model, log);
        ASSERT_TRUE(result == ELoadResult::MainLoaded || result == ELoadResult::BackupNewerLoaded)
            << EnumToString(result) << ": " << log;
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->IsWhole()) << "generation " << model->generation;
        EXPECT_EQ(model->ledger.size(), LEDGER);
        EXPECT_EQ(model->blob.size(), BLOB);
        EXPECT_GT(model->generation, lastGeneration) << "a completed save was lost";
        lastGeneration = model->generation;
    }
    RecordProperty("interrupted_writes", interruptedWrites);
}

}  // namespace
}  // namespace plix
