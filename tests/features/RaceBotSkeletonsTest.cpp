// The bots' skeleton data resolved from their keys when the mode's configs load: the data
// joins each bot, and a key without data or a name of a bot's lists that its data lacks is
// refused in one line naming the file and the field.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "features/race/Configs/ConfigRace.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::features::test {
namespace {

// Used for the head of the error lines. The fixture writes no file under this path, as the config
// is handed over as an object.
constexpr const char* kFile = "configs/Ab18Main/ConfigRace.json";

class RaceBotSkeletonsTest : public ::testing::Test {
protected:
    // Writes a single skeleton with the animations "idle" and "pose" and no slots. The loader
    // takes its root from the temporary directory, so the directory has to be declared before it.
    // The skeleton cache is static and outlives a test, so it is cleared before each one.
    RaceBotSkeletonsTest() : host(Settings()), loader(host, dir.path()) {
        std::filesystem::create_directories(dir.path() / "world" / "skeletons");
        tapcast::testing::WritePlain(dir.path() / "world" / "skeletons" / "bot_a.json",
                                     R"({"animations": [{"name": "idle", "duration": 1}, {"name": "pose", "duration": 0}],
                                         "slots": []})");
        platform::skeleton::SkeletonAsset::ClearCache();
    }
    // Clears the cache again, so no data read from this temporary directory stays behind for other
    // tests in the same process.
    ~RaceBotSkeletonsTest() override { platform::skeleton::SkeletonAsset::ClearCache(); }
    static platform::FrameHostSettings Settings() {
        platform::FrameHostSettings s;
        s.simulatedDelta = 1.0 / 60;
        return s;
    }
    // A bot that passes the checks when its key is "bot_a": its lists use only names the skeleton
    // has. The empty lose list is accepted too.
    static std::shared_ptr<ConfigRaceBotEasy> Bot(const std::string& key) {
        auto bot = std::make_shared<ConfigRaceBotEasy>();
        bot->_bot.BotSkeletonDataAsset = key;
        bot->_bot.StartAnimations = {"idle", "pose"};
        bot->_bot.ActiveRaceAnimations = {"idle"};
        bot->_bot.WinAnimations = {"pose"};
        bot->_bot.LoseAnimations = {};
        return bot;
    }

    tapcast::testing::TempDir dir;
    platform::FrameHost host;
    platform::AssetLoader loader;
};

// An empty result means success. The short key "bot_a" becomes the full asset key
// world/skeletons/bot_a.json, and the second bot gets the same pointer as the first, not another
// copy of the data.
TEST_F(RaceBotSkeletonsTest, EachBotTakesTheDataOfItsKey) {
    ConfigRace config;
    config.AvailableBots = {{Bot("bot_a")}, {Bot("bot_a")}};
    EXPECT_EQ(ConfigRace::ResolveBotSkeletons(config, loader, kFile), "");
    const auto& first = config.AvailableBots[0].Bot->Inst().BotSkeletonData;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Key(), "world/skeletons/bot_a.json");
    EXPECT_EQ(config.AvailableBots[1].Bot->Inst().BotSkeletonData, first) << "one data per key";
}

// Each row starts from two good bots and spoils the second, so the index in the error has to be 1,
// not just the first position. The name rows also check the place inside the list: "dance" comes
// second, hence StartAnimations[1].
TEST_F(RaceBotSkeletonsTest, AKeyWithoutDataOrANameTheDataLacksIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(RaceBotBase&)> spoil;
        const char* error;  // the head of the one line
    };
    const Case cases[] = {
        {"no data", [](RaceBotBase& b) { b.BotSkeletonDataAsset = "bot_none"; },
         "configs/Ab18Main/ConfigRace.json: AvailableBots[1].Bot._bot.BotSkeletonDataAsset: no skeleton data for \"bot_none\""},
        {"no key", [](RaceBotBase& b) { b.BotSkeletonDataAsset.clear(); },
         "configs/Ab18Main/ConfigRace.json: AvailableBots[1].Bot._bot.BotSkeletonDataAsset: a skeleton key is expected"},
        {"a start name", [](RaceBotBase& b) { b.StartAnimations = {"idle", "dance"}; },
         "configs/Ab18Main/ConfigRace.json: AvailableBots[1].Bot._bot.StartAnimations[1]: \"dance\" is not an animation of "
         "world/skeletons/bot_a.json"},
        {"a lose name", [](RaceBotBase& b) { b.LoseAnimations = {"cry"}; },
         "configs/Ab18Main/ConfigRace.json: AvailableBots[1].Bot._bot.LoseAnimations[0]: \"cry\" is not an animation of "
         "world/skeletons/bot_a.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigRace config;
        config.AvailableBots = {{Bot("bot_a")}, {Bot("bot_a")}};
        c.spoil(config.AvailableBots[1].Bot->Inst());
        const std::string error = ConfigRace::ResolveBotSkeletons(config, loader, kFile);
        // rfind from position 0 matches only at the start, so this is a prefix test: the error
        // must begin with the expected text and may say more after it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // The error has to stay on one line, whatever follows the head.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tapcast::features::test
