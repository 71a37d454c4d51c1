// A conversion that fails is a loss of the older saves: it is reported as such, and no file
// that decoded is touched, so the next start converts again, also when the game played in
// between has written a current save.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/saves/LegacyModelAnalytics.h"
#include "game/shell/saves/LegacyModelGame.h"
#include "game/shell/saves/LegacyModelSettings.h"
#include "game/shell/saves/SavesSetup.h"
#include "tests/shell/SavesSetupTestSupport.h"

namespace tapcast::shell::test {
namespace {

using plix::ELoadResult;
using plix::ELogType;

LegacyModelGame OlderGame(int32_t gold) {
    LegacyModelGame g;
    g.Gold = gold;
    g.SubsStage = 1;
    return g;
}

class LegacySavesFailureTest : public SavesSetupTest {
protected:
    void ExpectLost(const Loaded& loaded, const std::string& error) {
        EXPECT_EQ(loaded.result, ELoadResult::NoSaves);
        EXPECT_TRUE(loaded.isNewGame);
        EXPECT_TRUE(loaded.isSavesLost);
        ASSERT_NE(loaded.root, nullptr);
        EXPECT_EQ(loaded.root->Game->Gold, 0);
        EXPECT_TRUE(HasLogged(ELogType::Error, error)) << "missing error: " << error;
        // Nothing current was written that would hide the older files from the next start.
        EXPECT_FALSE(platform::FileExists(SavesPath("save.kvd")));
        EXPECT_FALSE(platform::FileExists(SavesPath("b_save.kvd")));
    }
};

TEST_F(LegacySavesFailureTest, UnreadableSideFileLosesTheConversionButKeepsTheGameForTheNextStart) {
    struct Case {
        const char* sideFile;
        const char* error;
    };
    for (const Case c : {Case{"SETTINGS.kvd", "legacy: older settings save could not be read"},
                         Case{"ANALYTICS.kvd", "legacy: older analytics save could not be read"}}) {
        SCOPED_TRACE(c.sideFile);
        Wipe();
        PutLegacy("GAME.kvd", OlderGame(42));
        PutGarbage(LegacyPath(c.sideFile));
        const auto gameBytes = platform::ReadAllBytes(LegacyPath("GAME.kvd"));

        ExpectLost(Load(), c.error);
        EXPECT_EQ(platform::ReadAllBytes(LegacyPath("GAME.kvd")), gameBytes);
        EXPECT_FALSE(platform::FileExists(LegacyPath(c.sideFile)));
        EXPECT_EQ(FilesStartingWith(dir / "legacy", std::string(c.sideFile) + ".corrupt-").size(), 1u);

        // The broken file was set aside, so the next start converts the game without it.
        logs.clear();
        Restart();
        const Loaded next = Load();
        EXPECT_EQ(next.result, ELoadResult::MainLoaded);
        EXPECT_FALSE(next.isSavesLost);
        EXPECT_EQ(next.root->Game->Gold, 42);
        EXPECT_EQ(next.root->Game->SubsStage, 2);
        EXPECT_TRUE(HasLogged(ELogType::Info, "legacy save detected"));
    }
}

// The game goes on after a failed conversion and its first pause writes a current save; the
// next start still converts the older files, keeps the save played since beside the new one,
// and never converts again once it succeeded.
TEST_F(LegacySavesFailureTest, AFailedConversionIsRetriedAfterASaveWasWrittenInBetween) {
    for (const char* sideFile : {"SETTINGS.kvd", "ANALYTICS.kvd"}) {
        SCOPED_TRACE(sideFile);
        Wipe();
        PutLegacy("GAME.kvd", OlderGame(42));
        PutGarbage(LegacyPath(sideFile));

        Loaded first = Load();
        ASSERT_TRUE(first.isSavesLost);
        first.root->Game->Gold = 7;  // played as a new game, then paused
        ASSERT_TRUE(saver->SaveMain(*first.root));
        ASSERT_TRUE(saver->SaveBackup(*first.root));

        logs.clear();
        Restart();
        Loaded next = Load();
        EXPECT_EQ(next.result, ELoadResult::MainLoaded);
        EXPECT_FALSE(next.isSavesLost);
        EXPECT_FALSE(next.isNewGame);
        EXPECT_EQ(next.root->Game->Gold, 42);
        EXPECT_EQ(next.root->Game->SubsStage, 2);
        EXPECT_TRUE(HasLogged(ELogType::Info, "legacy save detected"));
        EXPECT_TRUE(HasLogged(ELogType::Info, "converting again"));
        EXPECT_FALSE(prefs.HasKey(SavesSetup::PP_LEGACY_CONVERSION_PENDING));
        // The converted save is what the files hold now; the one played since is kept.
        const auto onDisk = platform::Deserialize<ModelsContext>(*platform::ReadAllBytes(SavesPath("save.kvd")), nullptr);
        ASSERT_NE(onDisk, nullptr);
        EXPECT_EQ(onDisk->Game->Gold, 42);
        for (const std::string name : {"save.kvd", "b_save.kvd"}) {
            const auto kept = FilesStartingWith(dir / "saves", name + ".before-legacy-");
            ASSERT_EQ(kept.size(), 1u) << name;
            const auto played = platform::Deserialize<ModelsContext>(*platform::ReadAllBytes(SavesPath(kept[0])), nullptr);
            ASSERT_NE(played, nullptr) << name;
            EXPECT_EQ(played->Game->Gold, 7) << name;
        }

        // Played on and saved: the older files are still there, and are not converted again.
        next.root->Game->Gold = 100;
        ASSERT_TRUE(saver->SaveMain(*next.root));
        logs.clear();
        Restart();
        const Loaded third = Load();
        EXPECT_EQ(third.result, ELoadResult::MainLoaded);
        EXPECT_EQ(third.root->Game->Gold, 100);
        EXPECT_FALSE(HasLogged(ELogType::Info, "legacy save detected"));
        EXPECT_TRUE(platform::FileExists(LegacyPath("GAME.kvd")));
    }
}

// A current save that never followed a failed conversion is loaded as it is, older files or not.
TEST_F(LegacySavesFailureTest, ASaveWithoutAFailedConversionIsNotConverted) {
    PutLegacy("GAME.kvd", OlderGame(42));
    Loaded first = Load();
    ASSERT_EQ(first.root->Game->Gold, 42);
    first.root->Game->Gold = 5;
    ASSERT_TRUE(saver->SaveMain(*first.root));
    logs.clear();
    Restart();
    const Loaded next = Load();
    EXPECT_EQ(next.root->Game->Gold, 5);
    EXPECT_FALSE(HasLogged(ELogType::Info, "legacy save detected"));
}

TEST_F(LegacySavesFailureTest, UnreadableGameIsLostOnceAndSetAside) {
    PutGarbage(LegacyPath("GAME.kvd"));

    ExpectLost(Load(), "legacy: older game save could not be read");
    EXPECT_FALSE(platform::FileExists(LegacyPath("GAME.kvd")));
    EXPECT_EQ(FilesStartingWith(dir / "legacy", "GAME.kvd.corrupt-").size(), 1u);

    // The loss was reported; with the file aside the next start is a plain first start.
    logs.clear();
    Restart();
    const Loaded next = Load();
    EXPECT_EQ(next.result, ELoadResult::NoSaves);
    EXPECT_TRUE(next.isNewGame);
    EXPECT_FALSE(next.isSavesLost);
    EXPECT_TRUE(Logged(ELogType::Error).empty());
}

TEST_F(LegacySavesFailureTest, UnreadableGameFallsBackToTheSecondName) {
    PutGarbage(LegacyPath("GAME.kvd"));
    PutLegacy("B_GAME.kvd", OlderGame(9));

    const Loaded loaded = Load();
    EXPECT_EQ(loaded.result, ELoadResult::MainLoaded);
    EXPECT_FALSE(loaded.isSavesLost);
    EXPECT_EQ(loaded.root->Game->Gold, 9);
    EXPECT_TRUE(platform::FileExists(LegacyPath("B_GAME.kvd")));
}

TEST_F(LegacySavesFailureTest, FailedWritesKeepTheConvertedStateAndTheOlderFiles) {
    PutLegacy("GAME.kvd", OlderGame(42));
    platform::FileFaults::FailWrites(true);
    const Loaded loaded = Load();
    platform::FileFaults::FailWrites(false);

    // Nothing was lost: the state is in play and the next save writes it.
    EXPECT_EQ(loaded.result, ELoadResult::MainLoaded);
    EXPECT_FALSE(loaded.isNewGame);
    EXPECT_FALSE(loaded.isSavesLost);
    EXPECT_EQ(loaded.root->Game->Gold, 42);
    EXPECT_TRUE(HasLogged(ELogType::Error, "legacy: converted save not written"));
    EXPECT_TRUE(HasLogged(ELogType::Error, "save main; fail: "));
    EXPECT_FALSE(platform::FileExists(SavesPath("save.kvd")));
    EXPECT_TRUE(platform::FileExists(LegacyPath("GAME.kvd")));

    // Had the app ended before any save, the next start converts again.
    Restart();
    const Loaded next = Load();
    EXPECT_EQ(next.result, ELoadResult::MainLoaded);
    EXPECT_EQ(next.root->Game->Gold, 42);
    EXPECT_TRUE(platform::FileExists(SavesPath("save.kvd")));
}

}  // namespace
}  // namespace tapcast::shell::test
