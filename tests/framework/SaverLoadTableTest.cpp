// Which file the saver loads, what it reports, and what happens to files that do not decode,
// over every combination of main file, backup file and the "SaveFileCreated" preference.

#include <chrono>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/framework/SaverTestSupport.h"

namespace plix {
namespace {

namespace fs = std::filesystem;
namespace platform = tapcast::platform;
using testing::SaveTestModel;

// The order of these values, and of Age below, serves as an array index in the trace names, so a
// new or moved value needs the same change in FILE_NAMES or AGE_NAMES.
enum class File { Valid, Corrupt, Absent };
enum class Age { Older, Equal, Newer };  // of the backup against the main file

constexpr std::string_view CORRUPT = "garbage that is not a save file";
// Must spell the instant that fixedClock returns, 2026-12-26 05:33:00 UTC, because the expected
// names of moved-aside files are built from it.
constexpr std::string_view STAMP = "20261226T053300Z";

// Filled in by position, so the field order matters to the table. When either file is Absent the
// age has no effect, and such rows just say Older.
struct Row {
    File main;
    File backup;
    Age age;
    std::optional<int> onlyPref;  // the row holds for this preference only; else for 0 and 1
    ELoadResult result;
    // Picks the event that must carry the load line: error if true, info if false. Loading from
    // the backup succeeds but still counts as an error.
    bool onError;
    std::string log;  // {M}, {B}: the two paths; {F}: the decode failure; {AM}, {AB}: moved-aside texts
    std::string loaded;  // origin of the loaded model; empty: none
    bool changed = false;  // a present, undecodable file with the preference 0 used to read as NoSaves
};

std::string Expand(std::string text, const std::string& mainPath, const std::string& backupPath) {
    const auto replace = [&](std::string_view key, const std::string& value) {
        // Each search restarts at the beginning, so a value must not contain its own key or the
        // loop would never end.
        for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    };
    replace("{F}", "fail: not a serialized object (bad magic); ");
    replace("{AM}", fmt::format("moved to {}.corrupt-{}; ", mainPath, STAMP));
    replace("{AB}", fmt::format("moved to {}.corrupt-{}; ", backupPath, STAMP));
    return text;
}

const std::vector<Row>& Rows() {
    using enum File;
    using enum Age;
    using R = ELoadResult;
    // Logs list the attempts in the order they are made. With both files corrupt and the backup
    // newer, the backup is tried and moved aside first, then main, and the backup is not tried
    // again. The preference matters only when both files are absent: 0 gives NoSaves, 1 means the
    // saves were lost.
    static const std::vector<Row> rows = {
        {Valid, Valid, Older, {}, R::MainLoaded, false, "main; success; ", "main"},
        {Valid, Valid, Equal, {}, R::MainLoaded, false, "main; success; ", "main"},
        {Valid, Valid, Newer, {}, R::BackupNewerLoaded, true, "backup newer; success; ", "backup"},
        {Valid, Corrupt, Older, {}, R::MainLoaded, false, "main; success; ", "main"},
        {Valid, Corrupt, Newer, {}, R::BackupNewerFailedMainLoaded, true, "backup newer; {F}{AB}main; success; ", "main"},
        {Valid, Absent, Older, {}, R::MainLoaded, false, "main; success; ", "main"},
        {Corrupt, Valid, Older, {}, R::MainFailedBackupLoaded, true, "main; {F}{AM}backup; success; ", "backup"},
        {Corrupt, Valid, Newer, {}, R::BackupNewerLoaded, true, "backup newer; success; ", "backup"},
        {Corrupt, Corrupt, Older, {}, R::MainFailedBackupFailed, true, "main; {F}{AM}backup; {F}{AB}saves lost", "", true},
        {Corrupt, Corrupt, Newer, {}, R::MainFailedBackupFailed, true, "backup newer; {F}{AB}main; {F}{AM}saves lost", "", true},
        {Corrupt, Absent, Older, {}, R::MainFailedBackupFailed, true, "main; {F}{AM}no backup; saves lost", "", true},
        {Absent, Valid, Older, {}, R::MainFailedBackupLoaded, true, "no main; backup; success; ", "backup"},
        {Absent, Corrupt, Older, {}, R::MainFailedBackupFailed, true, "no main; backup; {F}{AB}saves lost", "", true},
        {Absent, Absent, Older, 0, R::NoSaves, false, "no main; no backup; ", ""},
        {Absent, Absent, Older, 1, R::MainFailedBackupFailed, true, "no main; no backup; saves lost", ""},
    };
    return rows;
}

// Returns void because the ASSERT macros need it; a failure inside leaves this function only, not
// the calling test.
void PlaceFile(File kind, const std::string& path, const std::string& origin) {
    if (kind == File::Valid) {
        ASSERT_TRUE(testing::WriteModelFile(path, SaveTestModel::Make(origin, 7)));
    } else if (kind == File::Corrupt) {
        ASSERT_TRUE(tapcast::testing::WritePlain(path, CORRUPT));
    }
}

TEST(SaverLoadTableTest, EveryCombinationLoadsReportsAndKeepsWhatItShould) {
    const auto fixedClock = [] {
        using namespace std::chrono;
        return system_clock::time_point(sys_days{year{2026} / 12 / 26} + hours(5) + minutes(33));
    };
    int checked = 0;
    for (const Row& row : Rows()) {
        for (int pref : {0, 1}) {
            // Asks first whether the optional is set, so a stored 0 is a real restriction and is
            // not taken for "no restriction".
            if (row.onlyPref && *row.onlyPref != pref) continue;
            constexpr const char* FILE_NAMES[] = {"valid", "corrupt", "absent"};
            constexpr const char* AGE_NAMES[] = {"older", "equal", "newer"};
            const std::string name = fmt::format("main {}, backup {} {}, pref {}{}", FILE_NAMES[static_cast<int>(row.main)],
                                                 FILE_NAMES[static_cast<int>(row.backup)],
                                                 AGE_NAMES[static_cast<int>(row.age)], pref,
                                                 row.changed && pref == 0 ? " (once read as NoSaves)" : "");
            SCOPED_TRACE(name);
            testing::SaverSetup setup(fixedClock);
            auto& prefs = setup.prefs;
            auto& saver = setup.saver;
            auto& lines = setup.lines;
            prefs.SetInt(PlixSaveLoad::PP_SAVE_FILE_CREATED, pref);
            // Has to come before BackupPath and PlaceFile, which rely on the saver's target being
            // chosen and its folder existing.
            const std::string mainPath = setup.MakeSavesFolder();
            const std::string backupPath = saver.SaveLoad().BackupPath();
            PlaceFile(row.main, mainPath, "main");
            PlaceFile(row.backup, backupPath, "backup");
            const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
            // Times are set after both files are written, since writing would stamp them again.
            // The fixed 10 second gap keeps the age independent of how fast the files were
            // written.
            if (row.main != File::Absent) fs::last_write_time(mainPath, base);
            if (row.backup != File::Absent && row.main != File::Absent) {
                const auto shift = row.age == Age::Older ? -std::chrono::seconds(10)
                                   : row.age == Age::Newer ? std::chrono::seconds(10)
                                                           : std::chrono::seconds(0);
                fs::last_write_time(backupPath, base + shift);
            }

            std::unique_ptr<SaveTestModel> model;
            std::string loadLog;
            const ELoadResult result = saver.Load(model, loadLog);

            const std::string log = Expand(row.log, mainPath, backupPath);
            EXPECT_EQ(result, row.result);
            // The events and loadLog carry the same outcome differently: the load event adds the
            // result name and patching arrives as a second event, while loadLog joins the two
            // texts with a line break.
            std::vector<std::string> expected = {
                fmt::format("{}:load; {}; {}", row.onError ? "error" : "info", EnumToString(row.result), log)};
            if (!row.loaded.empty()) {
                expected.push_back("info:patch; done; ");
                EXPECT_EQ(loadLog, log + "\npatch; done; ");
                ASSERT_TRUE(model);
                EXPECT_EQ(model->origin, row.loaded);
            } else {
                EXPECT_EQ(loadLog, log);
                EXPECT_FALSE(model);
            }
            EXPECT_EQ(lines.lines, expected);

            // The game's next writes must not reach a file that failed to decode.
            ASSERT_TRUE(saver.SaveMain(SaveTestModel::Make("new", 1)));
            ASSERT_TRUE(saver.SaveBackup(SaveTestModel::Make("new", 1)));
            for (const auto& path : {mainPath, backupPath}) {
                const std::string aside = fmt::format("{}.corrupt-{}", path, STAMP);
                // Derived from the expanded log, so the table needs no extra column. A corrupt
                // backup older than a valid main is not tried, so for that row the check below
                // demands that no aside file exists.
                const bool wasMovedAside = log.find("moved to " + aside) != std::string::npos;
                EXPECT_EQ(platform::FileExists(aside), wasMovedAside) << aside;
                if (wasMovedAside) {
                    EXPECT_EQ(platform::ReadAllText(aside), std::string(CORRUPT));
                }
            }
            EXPECT_EQ(prefs.GetInt(PlixSaveLoad::PP_SAVE_FILE_CREATED), 1);
            ++checked;
        }
    }
    // 13 rows run for both preferences and 2 for one each: 13 * 2 + 2 = 28. The number must change
    // with the table.
    EXPECT_EQ(checked, 28);
}

}  // namespace
}  // namespace plix
