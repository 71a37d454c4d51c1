// A conversion that fails is a loss of the older saves: it is reported as such, and no file
// that decoded is touched, so the next start (while no current save exists) converts again.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/saves/LegacyModelAnalytics.h"
#include "game/shell/saves/LegacyModelGame.h"
#include "game/shell/saves/LegacyModelSettings.h"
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
