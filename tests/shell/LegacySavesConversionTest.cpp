/*
 * Checks how save files of the older format become the current root. The tests write older models
 * with PutLegacy, run Load and compare the returned root with what the older values should turn
 * into. The first test goes on to the files on disk and to a second start. The table tests call
 * Wipe before each case, so that files of one case cannot decide the next. One test also calls the
 * conversion directly, to see the mode before the later steps of Load change it.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/saves/LegacyModelAnalytics.h"
#include "game/shell/saves/LegacyModelGame.h"
#include "game/shell/saves/LegacyModelSettings.h"
#include "game/shell/saves/LegacySavesCarry.h"
#include "tests/shell/SavesSetupTestSupport.h"

namespace tapcast::shell::test {
namespace {

using plix::ELoadResult;
using plix::ELogType;
using Purchases = std::vector<plix::SafeEnum<EDonateId>>;

// Keeps the order given, which matters because the result is compared with DonatesPurchased
// element by element.
Purchases PurchasesOf(std::initializer_list<EDonateId> ids) {
    Purchases out;
    for (const EDonateId id : ids) out.emplace_back(id);
    return out;
}

// An older game with every carried field away from its default, dropped fields set as
// well, and records the current model has no place for.
LegacyModelGame OlderGame() {
    LegacyModelGame g;
    g.Money = 1.25e9f;
    g.Gold = 77;
    g.Subs = 4321.5f;
    g.SubsStage = 2;
    g.GoldGainedOnArea = 9;
    g.StuffsPurchaseModeBulk = true;
    // The list has a hole and two ids just outside the 17 current entries: 17 is one past the last
    // index and -1 is below the first. Their levels, 99 and 98, must appear nowhere in the
    // converted list.
    g.Stuffs = {LegacyModelStuff{ELegacyStuffId::House, 25}, std::nullopt, LegacyModelStuff{ELegacyStuffId::Mic, 4},
                LegacyModelStuff{ELegacyStuffId::Skill4, 60}, LegacyModelStuff{static_cast<ELegacyStuffId>(17), 99},
                LegacyModelStuff{static_cast<ELegacyStuffId>(-1), 98}};
    // VanEventBank is the record without a current place: its level 5 must not land on any of the
    // 16 current upgrades.
    g.Upgrades = {LegacyModelUpgrade{ELegacyUpgradeId::TapIncome0, 3}, LegacyModelUpgrade{ELegacyUpgradeId::PiggyMax, 2},
                  LegacyModelUpgrade{ELegacyUpgradeId::VanEventBank, 5}};
    // Id 7 is one past the last of the 7 current supplies, so this entry has to be skipped and not
    // written beyond the list.
    g.Supplies = {LegacyModelSupply{ELegacySupplyId::Rewind2, 4, 12.5f},
                  LegacyModelSupply{ELegacySupplyId::IncomeTapMult, 1, 30},
                  LegacyModelSupply{static_cast<ELegacySupplyId>(7), 8, 8}};
    // One list here, separate fields in the current model. Fire supplies a multiplier of 3.5 and
    // 15 seconds, while the two long boosts are checked by their seconds alone, 45 and 30. The
    // entry with id 3 matches none of the checked fields, so its 99 seconds must not show up.
    g.Boosts = {LegacyModelBoost{LegacyBoostId::Fire, 3.5f, 2, 15}, LegacyModelBoost{LegacyBoostId::LongPassive, 2, 1, 45},
                LegacyModelBoost{LegacyBoostId::LongTap, 1, 2, 30}, LegacyModelBoost{static_cast<LegacyBoostId>(3), 9, 9, 99}};
    g.Area = 4;
    g.AreaCurrPurchsCount = 13;
    g.AreaRewardGiven = true;
    g.Tasks = {LegacyModelTask{true, false, ELegacyTaskType::TapsCount, 3, 10, 100, 2, 0, 1}, std::nullopt};
    g.TasksLvlsMap = {1, 2, 3};
    g.TasksRepeatsMap = {4, 5};
    g.IsFireboostGiftActivated = true;
    g.FireboostGiftNextSecs = 100;
    g.AdInterWatchedCountTotal = 21;
    g.StuffPurchaseForAdSecsBeforeNext = 5;
    g.NoAdsCumulativeWatchedCount = 6;
    g.NoAdsCumulativeActiveSecsLeft = 600;
    g.ProgressiveRewardSecsLeft = 120;
    g.ProgressiveRewardUnlockedCount = 3;
    g.ProgressiveRewardLastArea = 2;
    // Of the piggy amounts only the pure 150 is expected in PiggyGoldBase. Adding the bonus of 50
    // would give 200 and fail the check.
    g.PiggyGoldPure = 150;
    g.PiggyGoldBonus = 50;
    g.PiggyGoldPureMax = 500;
    g.PiggyNumber = 2;
    g.DonateOffers = {LegacyModelDonateOffer{{true, false}, ELegacyDonateOfferState::Shown, 30}};
    g.NoAdsFullOfferSecsLeft = 86400;
    g.IsNoAdsFullShown = true;
    g.IsNoAdsFullPriceRotation = true;
    g.ShopGiftMoneyCdSecs = 300;
    g.ShopGiftGoldCdSecs = 900;
    g.StarterPackSecsLeft = 10;
    g.StoryNextId = 5;
    g.Prestige = 1;
    g.IsRated = true;
    g.RateNextArea = 6;
    g.TutorialHoldFirstShowFlag = true;
    g.TutorialHoldPurchasesCount = 7;
    g.TutorialHoldSecsFromStartFlag = true;
    g.TutorialHoldSecsToPurchaseFlag = true;
    g.TutorialBotPanelShowFlag = true;
    g.TutorialAllWasPurchasedCount = 11;
    g.TutorialStuffsBulkSwitchDone = true;
    g.DeviceId = "device-1";
    g.RfaRewardsTakenStatus = {true, false, true};
    g.RfaCachedRewards = {1.5f, 2.5f};
    return g;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class LegacySavesConversionTest : public SavesSetupTest {};

// Follows one conversion from the older file to the root in memory, then to both current files,
// then through a restart that must load the result without converting again.
TEST_F(LegacySavesConversionTest, OlderGameIsCarriedFieldByFieldAndWrittenAtOnce) {
    PutLegacy("GAME.kvd", OlderGame());

    const Loaded loaded = Load();
    // No current save exists at this point, yet a conversion that worked is reported like an
    // ordinary load of the main file, neither new nor lost.
    EXPECT_EQ(loaded.result, ELoadResult::MainLoaded);
    EXPECT_FALSE(loaded.isNewGame);
    EXPECT_FALSE(loaded.isSavesLost);
    EXPECT_TRUE(HasLogged(ELogType::Info, "legacy save detected"));
    EXPECT_TRUE(Logged(ELogType::Error).empty());

    const ModelGame& g = *loaded.root->Game;
    EXPECT_EQ(g.AbMode, EAbMode::Ab18Support);
    EXPECT_EQ(g.Money, 1.25e9f);
    EXPECT_EQ(g.Gold, 77);
    EXPECT_EQ(g.Subs, 4321.5f);
    // The stage is not copied as it stands: it moves up by one, so the older 2 becomes 3.
    EXPECT_EQ(g.SubsStage, 3);
    EXPECT_TRUE(g.IsStuffsPurchaseBulkMode);

    // First-start equipment with the older levels over it; ids out of range skipped.
    ASSERT_EQ(g.Stuffs.size(), 17u);
    // Index and id must agree, so the list is complete and ordered by id. The expected level
    // starts from first-start equipment, 0 for Mic, Light and Watch and 1 for the others, and the
    // three carried levels then replace it. Mic shows this best: 0 on a first start, 4 here.
    for (std::size_t i = 0; i < g.Stuffs.size(); ++i) {
        const auto id = static_cast<EStuffId>(i);
        EXPECT_EQ(g.Stuffs[i].Id, id);
        int expected = (id == EStuffId::Mic || id == EStuffId::Light || id == EStuffId::Watch) ? 0 : 1;
        if (id == EStuffId::House) expected = 25;
        if (id == EStuffId::Mic) expected = 4;
        if (id == EStuffId::Skill4) expected = 60;
        EXPECT_EQ(g.Stuffs[i].Lvl, expected) << plix::EnumToString(id);
    }
    ASSERT_EQ(g.Upgrades.size(), 16u);
    // Upgrades are also complete and ordered by id, but they start at 0, so only the two carried
    // levels differ.
    for (std::size_t i = 0; i < g.Upgrades.size(); ++i) {
        const auto id = static_cast<EUpgradeId>(i);
        EXPECT_EQ(g.Upgrades[i].Id, id);
        EXPECT_EQ(g.Upgrades[i].Lvl, id == EUpgradeId::TapIncome0 ? 3 : id == EUpgradeId::PiggyMax ? 2 : 0);
    }
    ASSERT_EQ(g.Supplies.size(), 7u);
    for (std::size_t i = 0; i < g.Supplies.size(); ++i) EXPECT_EQ(g.Supplies[i].Id, static_cast<ESupplyId>(i));
    // Carried supplies move to the slot of their current id: Rewind2 to 6, and the older
    // IncomeTapMult to 1 as TapIncomeBoost. Slot 0 had no older record and must still exist, with
    // zero values.
    EXPECT_EQ(g.Supplies[6], (ModelSupply{ESupplyId::Rewind2, 4, 12.5f}));
    EXPECT_EQ(g.Supplies[1], (ModelSupply{ESupplyId::TapIncomeBoost, 1, 30}));
    EXPECT_EQ(g.Supplies[0], (ModelSupply{ESupplyId::UnlimitedHold, 0, 0}));

    EXPECT_EQ(g.FireboostSecsLeft, 15);
    EXPECT_EQ(g.FireboostMult, 3.5f);
    EXPECT_EQ(g.AdPassiveBoostSecsLeft, 45);
    EXPECT_EQ(g.AdTapBoostSecsLeft, 30);

    EXPECT_EQ(g.Area, 4);
    EXPECT_TRUE(g.IsRelocateRewardGiven);
    EXPECT_TRUE(g.IsFireboostGiftActivated);
    EXPECT_EQ(g.AdInterWatchedCountTotal, 21);
    EXPECT_EQ(g.AdNoInterAdsCumulativeProgress, 6);
    EXPECT_EQ(g.AdNoAdsCumulativeActiveSecsLeft, 600);
    EXPECT_EQ(g.AdProgressiveRewardSecsLeft, 120);
    EXPECT_EQ(g.AdProgressiveRewardUnlockedCount, 3);
    EXPECT_EQ(g.AdProgressiveRewardLastArea, 2);
    EXPECT_EQ(g.PiggyGoldBase, 150);
    EXPECT_EQ(g.PiggyNumber, 2);
    EXPECT_FALSE(g.DonateOffers.has_value()) << "the older offers are not carried: the first fill is due";
    // OlderGame sets none of the purchase flags, so these flags and the purchase list stay empty
    // here; PurchasesAndThePayerMark covers the filled cases.
    EXPECT_FALSE(g.IsNoAdsInterPurchased);
    EXPECT_EQ(g.NoAdsFullOfferSecsLeft, 86400);
    EXPECT_TRUE(g.IsNoAdsFullShown);
    EXPECT_FALSE(g.IsNoAdsFullPurchased);
    EXPECT_TRUE(g.IsNoAdsFullDiscountPrice);
    EXPECT_TRUE(g.DonatesPurchased.empty());
    EXPECT_EQ(g.ShopGiftMoneySecsLeft, 300);
    EXPECT_EQ(g.ShopGiftGoldSecsLeft, 900);
    EXPECT_EQ(g.NarrativeSceneIdx, 5);
    EXPECT_TRUE(g.IsRated);
    EXPECT_EQ(g.RateNextArea, 6);
    EXPECT_TRUE(g.IsTutorialHoldAtStartShown);
    EXPECT_EQ(g.TutorialHoldPurchasesCount, 7);
    EXPECT_TRUE(g.IsTutorialHoldSecsFromStartShown);
    EXPECT_TRUE(g.IsTutorialHoldPurchaseWaitShown);
    EXPECT_TRUE(g.IsTutorialStuffsOpenButtonsAnimShown);
    EXPECT_EQ(g.TutorialAllStuffsPurchasedCount, 11);
    EXPECT_TRUE(g.IsTutorialStuffsBulkSwitchDone);
    // OlderGame sets nothing for this field, so the true value is not one of the carried settings
    // above.
    EXPECT_TRUE(g.IsPrivacyPolicyAccepted);
    // Dropped: tasks and the rest stay as a first start has them.
    EXPECT_TRUE(g.Tasks.empty());
    EXPECT_TRUE(g.TasksLvlsMap.empty());
    // No older settings file was written, so the settings must equal a default-built model.
    EXPECT_EQ(*loaded.root->Settings, ModelSettings{});

    // Both current files hold the converted root, the older files are left in place, and the
    // next start loads the main file as an ordinary save.
    for (const char* name : {"save.kvd", "b_save.kvd"}) {
        const auto bytes = platform::ReadAllBytes(SavesPath(name));
        ASSERT_TRUE(bytes) << name;
        // The files are decoded and compared as models, so the check covers every field that the
        // model's equality compares, not the exact bytes.
        const auto written = platform::Deserialize<ModelsContext>(*bytes, nullptr);
        ASSERT_NE(written, nullptr) << name;
        EXPECT_EQ(*written, *loaded.root) << name;
    }
    EXPECT_TRUE(platform::FileExists(LegacyPath("GAME.kvd")));

    // Without clearing, the message of the first load would still be in the logs and the last
    // check of this test would fail.
    logs.clear();
    Restart();
    const Loaded again = Load();
    EXPECT_EQ(again.result, ELoadResult::MainLoaded);
    EXPECT_FALSE(again.isSavesLost);
    EXPECT_EQ(*again.root, *loaded.root);
    EXPECT_FALSE(HasLogged(ELogType::Info, "legacy save detected"));
}

// The older purchase flags become entries in DonatesPurchased, and any donated total above zero
// adds ShopGoldA as the mark of a payer. Full no-ads and boost forever share one entry, so owning
// both must not list it twice.
TEST_F(LegacySavesConversionTest, PurchasesAndThePayerMark) {
    struct Case {
        const char* name;
        bool noAdsFull;
        bool boostForever;
        bool noAdsInter;
        std::optional<float> donated;  // no analytics file when empty
        // Order counts: full no-ads first, then no interstitials, then the payer mark.
        Purchases expected;
    };
    const std::vector<Case> cases = {
        {"nothing bought", false, false, false, std::nullopt, {}},
        {"no-ads and boost forever: one entry", true, true, false, 0.0f, PurchasesOf({EDonateId::NoAdsFullNew})},
        {"boost forever alone", false, true, false, std::nullopt, PurchasesOf({EDonateId::NoAdsFullNew})},
        {"no interstitials", false, false, true, std::nullopt, PurchasesOf({EDonateId::NoAdsInterNew})},
        {"everything and a payer", true, false, true, 4.99f,
         PurchasesOf({EDonateId::NoAdsFullNew, EDonateId::NoAdsInterNew, EDonateId::ShopGoldA})},
        {"a few cents make a payer", false, false, false, 0.01f, PurchasesOf({EDonateId::ShopGoldA})},
        {"nothing donated", false, false, false, 0.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wipe();
        LegacyModelGame old;
        old.IsNoAdsFullPurchased = c.noAdsFull;
        old.IsBoostForeverPurchased = c.boostForever;
        old.IsNoAdsInterPurchased = c.noAdsInter;
        PutLegacy("GAME.kvd", old);
        // With no value the analytics file is not written at all, and the conversion must still
        // succeed. A total of 0 writes the file but adds no entry. The watched ads do not affect
        // the expected purchases.
        if (c.donated) {
            LegacyModelAnalytics analytics;
            analytics.DonatedCurrencyTotal = *c.donated;
            analytics.AdWatchedCountMap = {{ELegacyAdType::Audio, 3}};
            PutLegacy("ANALYTICS.kvd", analytics);
        }
        const Loaded loaded = Load();
        // A failed ASSERT leaves the whole test, so later cases do not run; the EXPECT lines let
        // them go on.
        ASSERT_EQ(loaded.result, ELoadResult::MainLoaded);
        EXPECT_EQ(loaded.root->Game->DonatesPurchased, c.expected);
        // The flag follows its own older flag, not the list: boost forever alone puts NoAdsFullNew
        // in the list while this stays false.
        EXPECT_EQ(loaded.root->Game->IsNoAdsFullPurchased, c.noAdsFull);
        EXPECT_EQ(loaded.root->Game->IsNoAdsInterPurchased, c.noAdsInter);
    }
}

// The older models are found under several file names, and a game converts without any settings
// file.
TEST_F(LegacySavesConversionTest, OlderFileNamesAndTheirCopies) {
    LegacyModelSettings settings;
    // Music and vibration are turned off while sounds keep their default, so the checks can tell
    // carried switches from untouched ones.
    settings.IsMusicOn = false;
    settings.IsVibroOn = false;
    LegacyModelGame old;
    old.Gold = 5;
    struct Case {
        const char* name;
        std::vector<std::string> gameFiles;
        std::vector<std::string> settingsFiles;
        bool musicOn;
    };
    // Capital B_ is part of the second name, while small b_ is the prefix of a copy, as in
    // b_save.kvd beside save.kvd. So b_B_SETTINGS.kvd is the copy of the second name.
    const std::vector<Case> cases = {
        {"main names", {"GAME.kvd"}, {"SETTINGS.kvd"}, false},
        {"second names", {"B_GAME.kvd"}, {"B_SETTINGS.kvd"}, false},
        {"saver copies only", {"b_GAME.kvd"}, {"b_B_SETTINGS.kvd"}, false},
        {"no settings file: switches stay on", {"GAME.kvd"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wipe();
        for (const auto& name : c.gameFiles) PutLegacy(name, old);
        for (const auto& name : c.settingsFiles) PutLegacy(name, settings);
        const Loaded loaded = Load();
        ASSERT_EQ(loaded.result, ELoadResult::MainLoaded);
        EXPECT_EQ(loaded.root->Game->Gold, 5);
        EXPECT_EQ(loaded.root->Settings->IsMusicOn, c.musicOn);
        // Both switches were turned off together, so one expected value serves for both.
        EXPECT_EQ(loaded.root->Settings->IsVibroOn, c.musicOn);
        EXPECT_TRUE(loaded.root->Settings->IsSoundsOn);
    }
}

TEST_F(LegacySavesConversionTest, GameModeChoosesTheModeBeforeTheChain) {
    struct Case {
        std::optional<int32_t> gameMode;
        EAbMode beforeChain;
    };
    // Only 47 to 50 choose a mode of their own. The neighbours 46 and 51, zero, a negative number
    // and a missing preference all give support. The missing case comes first, before any case has
    // stored the key.
    const std::vector<Case> cases = {
        {std::nullopt, EAbMode::Ab16Support}, {0, EAbMode::Ab16Support},   {-3, EAbMode::Ab16Support},
        {46, EAbMode::Ab16Support},           {47, EAbMode::Ab16Main},     {48, EAbMode::Ab16Rv},
        {49, EAbMode::Ab16Reg},               {50, EAbMode::Ab16IntersHard}, {51, EAbMode::Ab16Support},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameMode ? std::to_string(*c.gameMode) : "missing");
        EXPECT_EQ(LegacySavesCarry::AbModeFromGameMode(c.gameMode), c.beforeChain);

        Wipe();
        // Stored before the conversion, which receives these preferences and takes the mode from
        // them.
        if (c.gameMode) prefs.SetInt(SavesSetup::PP_GAME_MODE, *c.gameMode);
        PutLegacy("GAME.kvd", LegacyModelGame{});
        // Called directly because Load returns the root only after the chain, where the chosen
        // mode can no longer be seen.
        const auto converted = SavesSetup::ConvertLegacySaves(*saver, prefs);
        ASSERT_NE(converted, nullptr);
        EXPECT_EQ(converted->Game->AbMode, c.beforeChain);
        // Whatever the older mode, a converted save ends in support.
        EXPECT_EQ(Load().root->Game->AbMode, EAbMode::Ab18Support);
    }
}

// The older game file decides whether there is anything to convert; without it the start is a
// plain first start and not a loss.
TEST_F(LegacySavesConversionTest, NoOlderGameMeansNothingToConvert) {
    LegacyModelSettings settings;
    settings.IsMusicOn = false;
    PutLegacy("SETTINGS.kvd", settings);  // settings alone are not a save

    const Loaded loaded = Load();
    EXPECT_EQ(loaded.result, ELoadResult::NoSaves);
    EXPECT_TRUE(loaded.isNewGame);
    EXPECT_FALSE(loaded.isSavesLost);
    // The older file has music off, so true here shows that its settings were not taken over.
    EXPECT_TRUE(loaded.root->Settings->IsMusicOn);
    // Shows that the load did log something, so the missing message below is not just an empty
    // capture.
    EXPECT_TRUE(logs.size() > 0);
    EXPECT_FALSE(HasLogged(ELogType::Info, "legacy save detected"));
    // Starting a new game does not write a save during the load.
    EXPECT_FALSE(platform::FileExists(SavesPath("save.kvd")));
}

}  // namespace
}  // namespace tapcast::shell::test
