/*
 * Follows log lines from the logger into logs.txt. Lines gather in a buffer that starts with a
 * session header, and reach the file through SaveToFile or through a periodic task that runs on
 * the host's scaled time. Both the buffer and the file are held to a size cap by keeping the
 * newest lines. Ten host frames make one second and the clock starts at 02:00:00, so expected time
 * stamps follow from the frames stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "LoggerTestSupport.h"
#include "framework/logger/LogTrim.h"
#include "framework/logger/PlixLoggerLinkFile.h"

namespace plix {
namespace {

namespace fs = std::filesystem;
using tapcast::platform::ConsoleKind;
using testing::LoggerTest;

// An interval of 0 turns periodic writing off, which leaves SaveToFile as the way to the file and
// lets a test choose the moment.
PlixLoggerConfig FileConfig(float interval) {
    PlixLoggerConfig c;
    c.IsWriteIntoFile = true;
    c.WriteIntoFileInterval = interval;
    return c;
}

TEST_F(LoggerTest, WithoutAFileLinkNothingIsWritten) {
    PlixLogger::Init(Config());
    EXPECT_EQ(PlixLogger::GetFilePath(), std::nullopt);
    PlixLogger::Info(ELogTag::Saves, "x");
    // Without a file link this call is harmless: it neither throws nor creates the file.
    PlixLogger::SaveToFile();
    EXPECT_FALSE(fs::exists(dir / "logs.txt"));
}

TEST_F(LoggerTest, EachSessionAppendsAnEmptyLineTheHeaderThenItsLines) {
    PlixLogger::Init(FileConfig(0));
    EXPECT_EQ(PlixLogger::GetFilePath(), dir / "logs.txt");
    host.StepFrames(10);  // 02:00:01 local
    PlixLogger::Info(ELogTag::Saves, "first");
    PlixLogger::Err(ELogTag::Startup, "second");
    host.StepFrames(100);  // no periodic writing with a zero interval
    // The header waits in the buffer with the lines, so Init alone creates no file.
    EXPECT_FALSE(fs::exists(dir / "logs.txt"));
    PlixLogger::SaveToFile();
    const std::string session1 =
        "\n---new session---\n"
        "[02:00:01][info][DM_LOG:: Saves] first\n"
        "[02:00:01][error][DM_LOG:: Startup] second\n";
    EXPECT_EQ(LogFileText(), session1);
    PlixLogger::SaveToFile();  // the buffer was cleared: nothing twice
    EXPECT_EQ(LogFileText(), session1);

    PlixLogger::Verb(ELogTag::Race, "never written: dropped by the next Init");
    PlixLogger::Init(FileConfig(0));
    PlixLogger::Warn(ELogTag::Race, "third");
    PlixLogger::SaveToFile();
    // 110 frames have passed, hence 02:00:11. The line logged before the second Init is absent,
    // and the new session is appended after the old text.
    EXPECT_EQ(LogFileText(), session1 + "\n---new session---\n[02:00:11][warning][DM_LOG:: Race] third\n");
}

TEST_F(LoggerTest, TheIntervalWritesOnScaledFrameTimeUntilReleased) {
    PlixLogger::Init(FileConfig(1.0f));
    PlixLogger::Info(ELogTag::Offline, "a");
    host.StepFrames(9);
    // Nine frames are 0.9 s, just short of the interval; the tenth completes it.
    EXPECT_FALSE(fs::exists(dir / "logs.txt"));
    host.Step();  // 1 s
    EXPECT_EQ(LogFileText(), "\n---new session---\n[02:00:00][info][DM_LOG:: Offline] a\n");

    host.SetTimeScale(0);  // scaled time stands: no writing
    PlixLogger::Info(ELogTag::Offline, "b");
    host.StepFrames(30);
    // Thirty frames pass at scale 0, three times the interval in real frames, and still nothing is
    // written.
    EXPECT_EQ(LogFileText().find("] b"), std::string::npos);
    host.SetTimeScale(1);
    host.StepFrames(10);
    // The stamp is the time the line was logged, not the later time it was written.
    EXPECT_NE(LogFileText().find("[02:00:01][info][DM_LOG:: Offline] b\n"), std::string::npos);

    // A re-Init releases the link: its task stops and its unwritten lines are dropped.
    PlixLogger::Info(ELogTag::Offline, "c");
    const std::string before = LogFileText();
    PlixLogger::Init(Config());
    host.StepFrames(30);
    EXPECT_EQ(LogFileText(), before);
    EXPECT_TRUE(console.Texts(ConsoleKind::Error).empty());
    // The periodic task must leave the host's waiters on release; a task left behind would go on
    // using a link that has been let go.
    EXPECT_EQ(host.WaiterCount(), 0u);
}

TEST_F(LoggerTest, TinyIntervalsCountAsZero) {
    // The value is still above zero as a float, so a plain comparison with zero would start a
    // periodic task; the waiter count shows that none was started.
    PlixLogger::Init(FileConfig(1e-45f));  // below 8 times the smallest float
    PlixLogger::Info(ELogTag::Offline, "a");
    host.StepFrames(5);
    EXPECT_FALSE(fs::exists(dir / "logs.txt"));
    EXPECT_EQ(host.WaiterCount(), 0u);
}

TEST_F(LoggerTest, AFailedWriteKeepsTheLinesAndThrows) {
    const fs::path missing = dir / "not-yet";
    PlixLogger::SetLogFolder(missing);
    PlixLogger::Init(FileConfig(0));
    PlixLogger::Info(ELogTag::Saves, "kept");
    // The buffer may be cleared only after a successful write. Here the folder does not exist yet,
    // and the second call still finds both header and line.
    EXPECT_THROW(PlixLogger::SaveToFile(), std::runtime_error);
    fs::create_directory(missing);
    PlixLogger::SaveToFile();
    EXPECT_EQ(tapcast::platform::ReadAllText(missing / "logs.txt"),
              "\n---new session---\n[02:00:00][info][DM_LOG:: Saves] kept\n");
}

TEST_F(LoggerTest, AFailedPeriodicWriteEndsThePeriodicTask) {
    const fs::path missing = dir / "not-yet";
    PlixLogger::SetLogFolder(missing);
    PlixLogger::Init(FileConfig(0.5f));
    PlixLogger::Info(ELogTag::Saves, "kept");
    // Five frames are 0.5 s, so exactly one periodic write is tried, and its failure goes to the
    // console as an error instead of being thrown at the caller.
    host.StepFrames(5);
    const auto errors = console.Texts(ConsoleKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot append"), std::string::npos);
    fs::create_directory(missing);
    // Two more seconds would hold four intervals, and the folder now exists, so a task still alive
    // would have written the file.
    host.StepFrames(20);  // no more tries
    EXPECT_FALSE(fs::exists(missing / "logs.txt"));
    EXPECT_EQ(console.Texts(ConsoleKind::Error).size(), 1u);
    PlixLogger::SaveToFile();  // SaveToFile still writes
    EXPECT_TRUE(fs::exists(missing / "logs.txt"));
}

// Numbered lines "line 0000\n" .. of 10 bytes each.
std::string Lines(int from, int to) {
    std::string text;
    // The upper bound is excluded, so Lines(51, 101) is 50 lines or 500 bytes. Four digits keep
    // each line at 10 bytes, which makes the cut positions below easy to work out.
    for (int i = from; i < to; ++i) text += fmt::format("line {:04}\n", i);
    return text;
}

TEST(LoggerFileCap, KeepsTheNewestLinesFromALineStart) {
    struct Case {
        const char* name;
        std::string content;
        std::uintmax_t cap;
        std::string expected;
    };
    const Case cases[] = {
        {"under the cap: untouched", Lines(0, 100), 1000, Lines(0, 100)},
        {"over the cap: the newest half", Lines(0, 101), 1000, Lines(51, 101)},
        {"cut inside a line: from the next line", Lines(0, 101), 995, Lines(52, 101)},
        {"no cap", Lines(0, 500), 0, Lines(0, 500)},
        {"one endless line: nothing kept", std::string(5000, 'x'), 1000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tapcast::testing::TempDir dir;
        ASSERT_TRUE(tapcast::platform::WriteFileAtomic(dir / "logs.txt", c.content));
        PlixLoggerLinkFile::TrimToCap(dir / "logs.txt", c.cap);
        EXPECT_EQ(tapcast::platform::ReadAllText(dir / "logs.txt"), c.expected);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // no temporary left
    }
}

// The time stamps of log lines are put together by hand; they read as "{:02}" writes them.
TEST(LoggerLineText, TwoDigitNumbersReadAsTheFormatWritesThem) {
    // The range takes in negative and three-digit numbers as well: 5 reads "05", -5 stays "-5" and
    // 150 is not shortened. The leading x shows that the digits are appended to the text already
    // there.
    for (int value = -150; value <= 150; ++value) {
        std::string text = "x";
        AppendTwoDigits(text, value);
        EXPECT_EQ(text, fmt::format("x{:02}", value)) << value;
    }
}

TEST_F(LoggerTest, TheFileIsCappedWhenTheLinkStartsAndAfterWrites) {
    ASSERT_TRUE(tapcast::platform::WriteFileAtomic(dir / "logs.txt", Lines(0, 1000)));  // 10 000 bytes
    PlixLogger::SetFileSizeCap(4000);
    PlixLogger::Init(FileConfig(0));
    // Trimming happens during Init, before anything is saved, so the new session's header is not
    // in the file yet.
    EXPECT_EQ(LogFileText(), Lines(800, 1000));  // the last 2000 bytes

    for (int i = 0; i < 100; ++i) PlixLogger::Info(ELogTag::Debug, "0123456789");
    PlixLogger::SaveToFile();  // 2000 + ~4000 bytes: over the cap again
    const std::string text = LogFileText();
    // A trim leaves at most half the cap, 4000 / 2 = 2000 bytes, and a little less when the cut
    // falls inside a line.
    EXPECT_LE(text.size(), 2000u);
    EXPECT_EQ(text.substr(0, 1), "[");  // from a line start
    const std::string last = "[02:00:00][info][DM_LOG:: Debug] 0123456789\n";
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// A game that never pauses writes nothing for hours; the lines waiting for the write are held
// to the same cap as the file, newest kept, so memory stays flat.
TEST_F(LoggerTest, LinesWaitingForTheWriteStayUnderTheCap) {
    PlixLogger::Init(Config());
    // Built by hand beside a logger that has no file link, so the test can read its buffer. The
    // link picks up the logged lines without being handed to PlixLogger.
    PlixLoggerLinkFile link(0, dir.path(), 4000);
    std::size_t longest = 0;
    for (int i = 0; i < 2000; ++i) {
        PlixLogger::Info(ELogTag::Debug, fmt::format("line {:04}", i));
        // Measured after every line, because a check at the end alone would overlook a buffer that
        // grew past the cap in between.
        longest = std::max(longest, link.Buffer().size());
    }
    EXPECT_LE(longest, 4000u);
    const std::string last = "[02:00:00][info][DM_LOG:: Debug] line 1999\n";
    EXPECT_TRUE(link.Buffer().starts_with("[")) << "from a line start";
    EXPECT_TRUE(link.Buffer().ends_with(last));
    // Each line takes 43 bytes, so the 40 lines from 1960 on need 1720 bytes and fit in the 2000
    // that a trim keeps.
    EXPECT_NE(link.Buffer().find("line 1960"), std::string::npos) << "about half the cap of the newest lines";
    link.Save();
    EXPECT_TRUE(LogFileText().ends_with(last));
    EXPECT_LE(LogFileText().size(), 4000u);
    // Comes after Save, since releasing a link drops the lines it has not written.
    link.Release();
}

}  // namespace
}  // namespace plix
