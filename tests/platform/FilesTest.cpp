/*
 * Exercises the file helpers on a real file system: atomic replacement, appending, moving aside,
 * folders, timestamps and the data directory. A test works in its own TempDir, which is deleted
 * with its contents when the test ends. Failures come back as values carrying the system's
 * message, and the tests provoke them by wrong paths, by the FileFaults switch, or by a child
 * process under a file-size limit. After a failed replacement they look at both the old content
 * and the folder listing, so a leftover temporary file would be noticed. FileFaults and the data
 * directory are process-wide and must be reset before a test ends.
 */
#include "platform/files/Files.h"

#include <chrono>

#include <gtest/gtest.h>

#include "platform/files/AppPaths.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

namespace fs = std::filesystem;
using tapcast::testing::TempDir;

// Lists the bare names in a folder, sorted because directory_iterator gives no fixed order.
std::vector<fs::path> FolderEntries(const fs::path& dir) {
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesTest, AtomicWriteCreatesAndReplacesLeavingOnlyTheTarget) {
    TempDir dir;
    const auto file = dir / "a.bin";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("first")).ok);
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("second, longer")).ok);
    EXPECT_EQ(ReadAllText(file), "second, longer");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<fs::path>{"a.bin"});

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(WriteFileAtomic(file, bytes).ok);
    EXPECT_EQ(ReadAllBytes(file), bytes);
}

TEST(FilesTest, FailuresAreValuesWithTheSystemReason) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(ReadAllBytes(dir / "missing", &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(ReadAllText(dir.path(), &error)) << "a folder is not a file";

    // An atomic write does not make the missing parent folder, and neither does AppendText below.
    // AppendingFile, tested further down, does.
    const auto result = WriteFileAtomic(dir / "no-folder" / "x", std::string_view("x"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
    EXPECT_FALSE(AppendText(dir / "no-folder" / "x", "x"));
}

TEST(FilesTest, InjectedWriteFailureKeepsThePreviousFile) {
    TempDir dir;
    const auto file = dir / "a.txt";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("previous")).ok);
    // The switch affects later writes too, so it is turned off right after the one call under
    // test.
    FileFaults::FailWrites(true);
    const auto result = WriteFileAtomic(file, std::string_view("replacement that fails"));
    FileFaults::FailWrites(false);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
    EXPECT_EQ(ReadAllText(file), "previous");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<fs::path>{"a.txt"});
}

TEST(FilesTest, RealWriteFailureKeepsThePreviousFileAndRemovesTheTemporary) {
    TempDir dir;
    const auto file = dir / "a.txt";
    const std::string previous(4096, 'p');
    ASSERT_TRUE(WriteFileAtomic(file, previous).ok);

    // The previous file was written by the parent, without a limit. In the child the 8192 new
    // bytes run into the 1024 byte limit, so the write fails part way, after some data has been
    // written. The result travels back as text because an expectation that failed inside the
    // forked process would not be counted here.
    const std::string error = tapcast::testing::RunInChildWithFileSizeLimit(1024, [&] {
        const auto result = WriteFileAtomic(file, std::string(8192, 'n'));
        return result.ok ? std::string("unexpected success") : result.error;
    });
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(ReadAllText(file), previous);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<fs::path>{"a.txt"});
}

TEST(FilesTest, AppendCreatesThenAppends) {
    TempDir dir;
    const auto file = dir / "log.txt";
    EXPECT_TRUE(AppendText(file, "one\n"));
    EXPECT_TRUE(AppendText(file, "two\n"));
    EXPECT_EQ(ReadAllText(file), "one\ntwo\n");
}

// The held file follows what a writer expects of a path: a new path, a deleted file and a
// missing folder are all written where they are named now.
TEST(FilesTest, AnAppendingFileWritesWhereThePathPointsNow) {
    TempDir dir;
    // One object serves the whole test, so whatever it holds from one append is still there when
    // the path changes or the file disappears.
    AppendingFile out;
    const auto first = dir / "new-folder" / "events.jsonl";
    ASSERT_TRUE(out.Append(first, "a\n")) << "the folder is made";
    ASSERT_TRUE(out.Append(first, "b\n"));
    EXPECT_EQ(ReadAllText(first), "a\nb\n");

    const auto second = dir / "other.jsonl";
    ASSERT_TRUE(out.Append(second, "c\n"));
    EXPECT_EQ(ReadAllText(second), "c\n");
    EXPECT_EQ(ReadAllText(first), "a\nb\n");

    // On POSIX a handle opened before the removal would still accept writes, but they would go to
    // a file that no longer has a name. The append must notice this and create the file again.
    fs::remove(second);
    ASSERT_TRUE(out.Append(second, "d\n"));
    EXPECT_EQ(ReadAllText(second), "d\n") << "a deleted file is made again, not written unseen";

    fs::remove_all(dir / "new-folder");
    ASSERT_TRUE(out.Append(first, "e\n"));
    EXPECT_EQ(ReadAllText(first), "e\n");

    FileFaults::FailWrites(true);
    EXPECT_FALSE(out.Append(first, "lost\n"));
    FileFaults::FailWrites(false);
    ASSERT_TRUE(out.Append(first, "f\n"));
    // Only the last two characters are compared, so the test does not fix what the failed append
    // may have left before them.
    EXPECT_EQ(ReadAllText(first)->substr(ReadAllText(first)->size() - 2), "f\n");
    EXPECT_FALSE(out.Append(first / "x", "x")) << "a file cannot be a folder";
}

TEST(FilesTest, MoveAsideNeverOverwritesAnEarlierCopy) {
    TempDir dir;
    const auto file = dir / "s.kvd";
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("1")).ok);
    EXPECT_EQ(MoveAside(file, ".old"), dir / "s.kvd.old");
    ASSERT_TRUE(WriteFileAtomic(file, std::string_view("2")).ok);
    // The name "s.kvd.old" is taken by the first copy, so the second one gets a number after the
    // suffix.
    EXPECT_EQ(MoveAside(file, ".old"), dir / "s.kvd.old.1");
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(ReadAllText(dir / "s.kvd.old"), "1");
    EXPECT_EQ(ReadAllText(dir / "s.kvd.old.1"), "2");
    EXPECT_FALSE(MoveAside(file, ".old")) << "nothing to move";
}

TEST(FilesTest, FoldersTimesAndFreeSpace) {
    TempDir dir;
    const auto nested = dir / "a" / "b";
    EXPECT_FALSE(DirectoryExists(nested));
    EXPECT_TRUE(CreateDirectories(nested).ok);
    EXPECT_TRUE(DirectoryExists(nested));
    EXPECT_FALSE(FileExists(nested));
    EXPECT_TRUE(CreateDirectories(nested).ok) << "an existing folder is fine";

    ASSERT_TRUE(WriteFileAtomic(nested / "f", std::string_view("x")).ok);
    EXPECT_FALSE(CreateDirectories(nested / "f" / "g").ok) << "a file is in the way";
    // Five hours back, so the stamp cannot be mistaken for the moment the file was written.
    const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(5);
    fs::last_write_time(nested / "f", stamp);
    EXPECT_EQ(LastWriteTime(nested / "f"), stamp);
    EXPECT_FALSE(LastWriteTime(nested / "missing"));

    // A failed query turns into 0 here and so fails the comparison.
    EXPECT_GT(FreeBytes(dir.path()).value_or(0), 0u);
    EXPECT_FALSE(FreeBytes(dir / "missing"));
}

TEST(FilesTest, CompactUtcStampIsUtcWithoutSeparators) {
    using namespace std::chrono;
    // 05:33:00.750 becomes "053300": the 750 milliseconds are dropped, not rounded up to the next
    // second.
    const auto time = sys_days{year{2026} / 12 / 26} + hours(5) + minutes(33) + seconds(0) + milliseconds(750);
    EXPECT_EQ(CompactUtcStamp(time), "20261226T053300Z");
}

TEST(AppPathsTest, SetDirectoryIsCreatedOnFirstUse) {
    TempDir dir;
    const auto data = dir / "data" / "tapcast";
    SetDataDirectory(data);
    EXPECT_EQ(DataDirectory(), data);
    EXPECT_TRUE(DirectoryExists(data));
    EXPECT_EQ(FilesDirectory(), data);
    // Undoes the override before the temporary folder is deleted, so later code in this process is
    // not sent to a folder that is gone.
    SetDataDirectory({});
}

}  // namespace
}  // namespace tapcast::platform
