/*
 * Checks the preference store through real files in a temporary directory. Values go in through
 * one Preferences object and come back through a second one on the same path, which shows what
 * reached the disk and not just what sits in memory. A set is written at once, so a second object
 * can read it while the first still lives. Damage and write failures show up as console errors,
 * which a ConsoleRecorder collects if it exists before they happen.
 */
#include "platform/prefs/Preferences.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/console/Console.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

namespace fs = std::filesystem;
using tapcast::testing::TempDir;

TEST(PrefsTest, ValuesSurviveAReopenWithTheirTypes) {
    TempDir dir;
    const auto file = dir / "prefs" / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("SaveFileCreated", 1);
        prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
        // Floats near 1.7e9 are 128 apart, so the literal is already 1735200000 before it is
        // stored. The reopened value must match that float exactly.
        prefs.SetFloat("time", 1735200000.5f);
        // The literal rounds to the smallest subnormal float, about 1.4e-45, which a text form
        // with too few digits or a flush to zero would lose.
        prefs.SetFloat("tiny", 1e-45f);
        prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetString("lang", "de");
        prefs.SetString("text", "quote \" backslash \\ newline \n ünï");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("SaveFileCreated"), 1);
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetFloat("time"), 1735200000.5f);
    EXPECT_EQ(prefs.GetFloat("tiny"), 1e-45f);
    EXPECT_EQ(prefs.GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so an equality check would fail on a correct value.
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_EQ(prefs.GetString("lang"), "de");
    EXPECT_EQ(prefs.GetString("text"), "quote \" backslash \\ newline \n ünï");
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST(PrefsTest, MissingKeyOrOtherTypeReadsAsTheDefault) {
    TempDir dir;
    Preferences prefs(dir / "p.json");
    prefs.SetString("s", "12");
    prefs.SetInt("i", 7);
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    // A string of digits is not converted: "12" read as an int gives the default.
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_TRUE(prefs.HasKey("s"));
    prefs.SetFloat("s", 0.25f);  // a key holds one type at a time
    EXPECT_EQ(prefs.GetString("s", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("s"), 0.25f);
}

TEST(PrefsTest, FloatsAreStoredWithoutTheProcessLocale) {
    TempDir dir;
    const auto file = dir / "p.json";
    // German writes 0.5 as "0,5", so number formatting that follows the locale would put a comma
    // in the file. If that locale is not installed, setlocale returns null and changes nothing.
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    {
        Preferences prefs(file);
        prefs.SetFloat("f", 0.5f);
    }
    const auto text = ReadAllText(file).value_or("");
    if (old != nullptr) std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(text.find("\"0.5\""), std::string::npos) << text;
}

TEST(PrefsTest, CorruptFileIsMovedAsideAndReadAsEmpty) {
    // 4294967296 is 2^32, one past the largest unsigned 32-bit value. The last text passes its
    // length, 3, because its leading zero byte would otherwise end the string at once.
    const std::vector<std::string> corruptTexts = {
        "{\"ints\": {\"a\": 1",                   // cut short
        "[1, 2]",                                 // not an object
        "{\"ints\": {\"a\": \"one\"}}",           // wrong type inside
        "{\"ints\": {\"a\": 4294967296}}",        // out of range
        "{\"floats\": {\"f\": \"1,5\"}}",         // not a float text
        std::string("\0\xff\xfe", 3),
    };
    for (const auto& text : corruptTexts) {
        TempDir dir;
        const auto file = dir / "p.json";
        ASSERT_TRUE(WriteFileAtomic(file, text).ok);
        // Must stand before the Preferences object, or the error about the damaged file would go
        // unrecorded.
        ConsoleRecorder console;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("a"));
        const auto errors = console.Texts(ConsoleKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("unreadable"), std::string::npos) << errors[0];

        // The damaged file is kept beside, byte for byte, and the next write starts afresh.
        std::vector<fs::path> aside;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("p.json.corrupt-")) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(ReadAllText(aside[0]), text);
        prefs.SetInt("a", 2);
        EXPECT_EQ(Preferences(file).GetInt("a"), 2);
    }
}

TEST(PrefsTest, UnchangedValuesDoNotRewriteTheFile) {
    TempDir dir;
    const auto file = dir / "p.json";
    Preferences prefs(file);
    prefs.SetInt("k", 1);
    // An hour in the past makes a rewrite show as a clearly different time, however coarse the
    // file system's clock is.
    const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(file, stamp);
    prefs.SetInt("k", 1);
    prefs.SetFloat("n", std::numeric_limits<float>::quiet_NaN());
    // The first NaN is a new value and does rewrite the file, so the old time is put back before
    // the repeat.
    fs::last_write_time(file, stamp);
    // A plain comparison would take the second NaN for a change, since NaN differs from itself.
    prefs.SetFloat("n", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(prefs.Save().ok);
    EXPECT_EQ(LastWriteTime(file), stamp);
}

TEST(PrefsTest, FailedWriteIsRetriedBySave) {
    TempDir dir;
    const auto file = dir / "p.json";
    Preferences prefs(file);
    ConsoleRecorder console;
    FileFaults::FailWrites(true);
    prefs.SetInt("k", 3);
    // The switch is static, so it is turned off before an assertion can leave the test and pass
    // the fault on to later ones.
    FileFaults::FailWrites(false);
    const auto errors = console.Texts(ConsoleKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not written"), std::string::npos) << errors[0];
    EXPECT_EQ(prefs.GetInt("k"), 3) << "kept in memory";
    EXPECT_FALSE(Preferences(file).HasKey("k"));
    // No value has changed since the failed set, yet Save must still write, because the file lacks
    // what memory holds.
    EXPECT_TRUE(prefs.Save().ok);
    EXPECT_EQ(Preferences(file).GetInt("k"), 3);
}

}  // namespace
}  // namespace tapcast::platform
