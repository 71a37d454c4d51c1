/*
 * Checks that a save model survives being stored and read, and what is kept when the stored data
 * is older, newer or damaged. FullModel supplies a densely filled model, which many tests turn
 * into a JSON tree, edit, and read back. Two routes lead to the binary form and back: a straight
 * one between model and bytes, and one through the JSON tree. The tests hold the two to the same
 * bytes and the same model, and pin the stored names and numbers on which existing saves depend.
 */
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <vector>
#include <string>
#include <tuple>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/logger/PlixLogger.h"
#include "game/shell/models/ModelAchievement.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/models/RewardKinds.h"
#include "platform/console/Console.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/shell/RewardTestSupport.h"

namespace tapcast::shell {
namespace {

using nlohmann::json;

// Every record, collection and optional part filled with values away from the defaults.
ModelsContext FullModel() {
    // The parts of the root are optional, so a part exists once it has been emplaced. A new model
    // field needs a value here that differs from its default; otherwise a serializer that forgets
    // the field still passes the round trips.
    ModelsContext root;
    ModelGame& g = root.Game.emplace();
    g.AbMode = EAbMode::Ab18Reg;
    // A float near 1048576 moves in steps of 0.125, larger than a frame of about 0.0167 seconds.
    // This value therefore survives only if it stays a double on the whole way through the file.
    g.GameSecsFromGameStart = 1048576.0 + 1.0 / 60.0;  // past the point where a float stops at 60 fps
    g.GameSecsFromAreaStart = 3601.25;
    g.RealSecsFromGameStart = 2.5e6 + 1.0 / 3.0;
    g.RealSecsFromAreaStart = 7200.125;
    g.Money = 1.5e12f;
    g.Gold = 345;
    g.AdSkipTicket = 3;
    g.AdSkipTicketTotalGained = 11;
    g.Subs = 0.1f;
    g.SubsStage = 4;
    g.IsStuffsPurchaseBulkMode = true;
    // The id equals the position in the list, which lets a later test look at entry 7 and expect
    // the stored id 7. The varied numbers make neighbouring entries differ, so swapped or repeated
    // entries break equality.
    for (int i = 0; i < 17; ++i) {
        g.Stuffs.push_back({static_cast<EStuffId>(i), i * 3});
        g.StuffDelayedUpgrades.push_back({static_cast<EStuffId>(i), 600 + i, 30 + i, i % 3, i % 2});
    }
    for (int i = 0; i < 16; ++i) g.Upgrades.push_back({static_cast<EUpgradeId>(i), 16 - i});
    for (int i = 0; i < 7; ++i) g.Supplies.push_back({static_cast<ESupplyId>(i), i + 1, 0.5f * i});
    g.Area = 5;
    g.IsRelocateRewardGiven = true;
    g.CurrentRelocateDuration = 900;
    g.CurrentRelocateTimer = 120;
    g.RelocateRVs = 2;

    // Later lines pick rewards by position, and other tests rely on those picks. Entry 0 has to be
    // a RewardMoneyFixed and entry 21 a combined reward with configs, so reordering the helper's
    // list breaks the checks of the stored form and of copied rewards.
    const auto rewards = test::OneRewardOfEachKind();
    ModelTask task;
    task.Type = ETaskType::UpStuffOfType;
    task.CurrProgress = 2;
    task.TargProgress = 5;
    task.AdditionalInfoStuffId = EStuffId::Mic;
    task.AdditionalInfoStuffType = EStuffType::Style;
    task.AdditionalInfoRecordedIncome = 12.5f;
    task.Reward = rewards[0];
    // The middle slot is empty on purpose. It must be stored as a null that holds its place, or
    // the third task would come back as the second.
    g.Tasks = {task, std::nullopt, task};
    // The third task gets the last reward kind in place of the first, so the two filled slots are
    // not interchangeable.
    g.Tasks[2]->Reward = rewards.back();
    g.TasksLvlsMap = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    g.TasksRepeatsMap = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    g.IsFireboostGiftActivated = true;
    g.FireboostSecsLeft = 12.5f;
    g.FireboostMult = 3;
    g.AdPassiveBoostSecsLeft = 100;
    g.AdTapBoostSecsLeft = 200;
    g.AdMoneyDeniesCount = 2;
    g.AdGoldDeniesCount = 1;
    g.AdProgressiveRewardSecsLeft = 33;
    g.AdProgressiveRewardUnlockedCount = 2;
    g.AdProgressiveRewardLastArea = 4;
    ModelAdMultiRv& multi = g.AdMultiRv.emplace();
    multi.State = EAdMultiRvState::AdCooldown;
    multi.SetIdx = 2;
    multi.Rewards = rewards;  // every kind, the fixed combined one included
    multi.UnlockedRewardsCount = 2;
    // The flags run parallel to Rewards, one per reward, so their number is taken from that list.
    // Marking entry 1 shows that positions are kept, not just the number of flags.
    multi.RewardsTakenStatus.assign(rewards.size(), false);
    multi.RewardsTakenStatus[1] = true;
    multi.RefreshCooldown = 3600;
    multi.AdCooldown = 30;
    g.AdNoInterAdsCumulativeProgress = 4;
    g.AdNoAdsCumulativeActiveSecsLeft = 86400;
    g.AdInterWatchedCountTotal = 50;
    g.LastAdGameTime = 1234.5f;
    g.DonatesPurchased = {plix::SafeEnum<EDonateId>(EDonateId::Money1A),
                          plix::SafeEnum<EDonateId>(EDonateId::Triple4_All)};
    g.DonatedUsdTotal = 19.99;
    g.PiggyGoldBase = 120;
    g.PiggyNumber = 3;
    ModelDonateOffer offer;
    offer.OfferId = EOfferId::DonateSpecial;
    offer.DonateId = plix::SafeEnum<EDonateId>(EDonateId::Special3b);
    offer.TriggerToken = 7;
    offer.State = EDonateOfferState::LastChance;
    offer.SecsLeft = 59.5f;
    // Both offers start as copies of one record, and the second then gets another state. A reader
    // that filled the list with the same element twice would be caught by that difference.
    g.DonateOffers = std::vector<ModelDonateOffer>{offer, offer};
    (*g.DonateOffers)[1].State = EDonateOfferState::Going;
    g.IsNoAdsInterPurchased = true;
    g.NoAdsFullOfferSecsLeft = 10;
    g.IsNoAdsFullShown = true;
    g.IsNoAdsFullPurchased = true;
    g.IsNoAdsFullDiscountPrice = true;
    g.ShopGiftMoneySecsLeft = 300;
    g.ShopGiftGoldSecsLeft = 600;
    // Token 7 is the one the offers above refer to, and the next token, 8, lies one past the
    // highest in use. The integer keys mean that the map is stored as a list of pairs and not as a
    // JSON object with text keys.
    g.TriggerByToken = {{0, {1.5, 10}}, {7, {0.25, 1e9 + 0.5}}};
    g.TriggerNextToken = 8;
    g.NarrativeSceneIdx = 12;
    g.IsNarrativeSpeakAudioEnabled = false;
    g.IsNarrativeAutoPlayEnabled = true;
    g.IsRated = true;
    g.RateNextArea = 6;
    g.IsTutorialHoldAtStartShown = true;
    g.IsTutorialHoldSecsFromStartShown = true;
    g.IsTutorialHoldPurchaseWaitShown = true;
    g.TutorialHoldPurchasesCount = 5;
    g.IsTutorialStuffsBulkSwitchDone = true;
    g.TutorialAllStuffsPurchasedCount = 9;
    g.IsTutorialStuffsOpenButtonsAnimShown = true;
    g.IsPrivacyPolicyAccepted = true;
    g.OfflineCachedSecs = 4000;
    g.OfflineIsBoostGiven = true;
    // The first time ends in 123456 microseconds, so storing it in whole seconds or milliseconds
    // would break equality. The second is the smallest value the type has, which is also what a
    // new notification holds, so the extreme must survive storage too.
    g.Notifications = {{"offline_income", LocalDateTime(std::chrono::microseconds(1735689600123456))},
                       {"never_set", LocalDateTime::min()}};
    ModelRace& race = g.ModelRace.emplace();
    race.RaceID = 3;
    race.RaceSource = ERaceSource::main_menu;
    race.State = ERaceState::ActiveRace;
    race.SecsUntilStart = 1;
    race.SecsUntilEnd = 2;
    race.SecsUntilCooldown = 3;
    race.PlayerName = "Tobrin";
    race.PlayerUpgrades = 4;
    race.BotID = 5;
    race.BotName = "Bot";
    race.BotUpgrades = 6;
    race.BotUpgradeIndex = 7;
    race.UpgradeScheduledTimes = {1.5f, 2.5f};
    race.TotalBotUpgrades = 8;
    race.BotDifficulty = BotDifficulty::Hard;
    race.RewardData = rewards[21];  // a combined reward configured from assets
    race.BotLastTimeUpgrade = 9;
    g.IsFirstRaceCreated = true;
    g.RaceID = 3;
    g.PlayerWins = 2;
    g.PlayerLosses = 1;
    g.GlobalBotDifficulty = BotDifficulty::Medium;
    g.PrevGlobalState = ERaceState::Cooldown;
    g.RaceTriggerAreaMax = 6;
    g.RaceTriggerAreaMaxProgress = 0.75f;
    ModelStreamerCompetition& comp = g.ModelStreamerCompetition.emplace();
    comp.CompetitionID = 2;
    comp.CompetitionSource = ECompetitionSource::MainMenu;
    comp.State = ECompetitionState::Ended;
    comp.SecsUntilEnd = 10;
    comp.SecsUntilCooldown = 20;
    comp.PlayerName = "You";
    comp.PlayerPosition = 3;
    comp.PlayerProgress = 100;
    comp.PlayerProgress_Base = 50;
    comp.PlayerLastProgress = 25;
    comp.Competitors = {{0, "You", 3, 4, 100, 1, EBotProgressionType::Steady, true},
                        {1, "Rival", 1, 2, 300, 1.5f, EBotProgressionType::LateSurge, false}};
    comp.LastUpdateTime = 99;
    // Position 2 has an empty reward list, which must come back as an entry with nothing in it and
    // not vanish. Position 10 follows 2 because the keys are ordered as numbers; as text, 10 would
    // come before 2.
    comp.RewardsMappedByPosition = {{1, {rewards[4], rewards[9]}}, {2, {}}, {10, {rewards[22]}}};
    comp.UpgradeScheduledTimes = {0.5f};
    comp.BotUpgradeIndex = 1;
    g.IsFirstCompetitionCreated = true;
    g.CompetitionID = 2;
    g.CompetitionWins = 1;
    g.CompetitionLosses = 1;
    // Zeros are set here on purpose: a field that holds its default is still written, and the test
    // of the stored form looks this one up.
    g.PlayerCompetitionWins = 0;
    g.CompetitionCompleted = 0;

    ModelAnalytics& a = root.Analytics.emplace();
    a.ReportedGameVersion = "1.2.3";
    a.ReportedAbMode = EAbMode::Ab18Main;
    a.SessionsCountTotal = 30;
    a.SessionsCountArea = 3;
    a.OnBoardStep = 19;
    a.SubsRewardsTakenCount = 4;
    a.DonatedUsdSinceGameRestart = 4.99f;
    a.DonatedUsdTotal = 19.99f;
    a.PiggyPurchasesCount = 1;
    a.TasksCompletedCountTotal = 40;
    // Maps keyed by an enum are stored as pairs of the enum's number and the value. The set
    // further down is stored as a plain list of numbers.
    a.TasksCompletedCountMap = {{ETaskType::GetGold, 3}, {ETaskType::UpStuffOfType, 1}};
    a.MoneyBubblesCaughtCount = 8;
    a.GoldenBubblesCaughtCount = 2;
    a.AdWatchedCountArea = 1;
    a.AdWatchedCountSinceGameRestart = 2;
    a.AdWatchedCountTotal = 3;
    a.AdWatchedCountMap = {{EAdId::AdGold, 2}, {EAdId::Interstitial, 1}};
    a.AdSkipTicketUsedTotal = 5;
    a.IsFireboostGiftReported = true;
    a.OffersTotalShownCount = 10;
    a.OffersTotalAcceptedCount = 4;
    a.OffersAcceptsCountMap = {{EAdOfferType::AdMoney, 3}};
    a.OffersDeniesBeforeAcceptMap = {{EAdOfferType::AdGoldenBubble, 2}};
    a.OffersShownAtLeastOnceMap = {EAdOfferType::Gift, EAdOfferType::AdMultiRv};
    a.SuppliesPurchasesTotalCount = 6;
    a.SuppliesPurchasesCountMap = {{ESupplyId::Rewind1, 2}};
    a.SuppliesForAdCountMap = {{ESupplyId::Fireboost, 1}};
    a.GameRestartsCount = 1;
    a.GameRestartLastTimeInGameSecs = 5000;

    // On is the default for the switches, so a switch that is off shows whether the stored value
    // was read. The older-save test removes two of them and expects both on, while the remaining
    // one has to stay off.
    root.Settings = ModelSettings{false, true, false};

    ModelQA& q = root.QA.emplace();
    q.ReportArea = 5;
    q.GiftsCountArea = 1;
    q.GoldEarnedShopGifts = 2;
    q.MoneyEarnedQA = 3.5f;
    q.WatchedAdsCountTotal = 4;
    q.AdWatchedCountMap = {{EAdId::AdMoney, 5}};
    q.DonatedUsdArea = 0.99f;
    q.CompletedTasksCountTotal = 6;
    // The value here is itself a pair, a count and a sum, so the stored form nests one pair inside
    // another.
    q.TasksMoneyRewardMap = {{ETaskType::GetMoney, {2, 100.5f}}};
    q.TasksGoldRewardMap = {{ETaskType::GetGold, {1, 10}}};
    q.SuppliesDurationAreaMap = {{ESupplyId::TapIncomeBoost, 120.5f}};
    q.SuppliesRewardAreaMap = {{ESupplyId::Rewind0, {1, 1000}}};
    return root;
}

TEST(ModelSave, FullModelRoundTripsThroughJson) {
    const ModelsContext original = FullModel();
    const json stored = original;
    const auto restored = stored.get<ModelsContext>();
    // Equality compares the models field by field. Comparing the trees as well does not depend on
    // that operator, so a field the comparison overlooked would still show up as a difference in
    // the stored form.
    EXPECT_TRUE(restored == original);
    EXPECT_EQ(json(restored), stored);
}

TEST(ModelSave, FullModelRoundTripsThroughTheBinarySerializer) {
    const ModelsContext original = FullModel();
    const auto bytes = platform::Serialize(original);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    const auto restored = platform::Deserialize<ModelsContext>(bytes, &error);
    // A null result is the sign of failure and the text tells why. The test must stop here, since
    // the lines below dereference the pointer.
    ASSERT_NE(restored, nullptr) << error;
    EXPECT_TRUE(*restored == original);
    // Checked against the literal on its own: cut to a float, the clock would read exactly 1048576
    // and lose the frame.
    EXPECT_EQ(restored->Game->GameSecsFromGameStart, 1048576.0 + 1.0 / 60.0);
}

// The straight writer and the tree give the same file, byte for byte, so either build reads
// what the other wrote.
TEST(ModelSave, WritingStraightGivesTheTreesBytes) {
    ModelsContext fixed;
    // Gives the root default Game, Settings and Analytics parts but leaves QA unset, so this case
    // covers records full of defaults next to a part that is still null.
    fixed.FixNulls();
    ModelsContext negative = FullModel();
    // MessagePack picks the shortest integer form that fits. -70000 lies below the 16-bit minimum
    // of -32768 and so needs the 32-bit form, which the positive Gold of the full model does not
    // reach.
    negative.Game->Gold = -70000;
    negative.Game->Money = -1.0e-45f;         // a float's smallest step
    negative.Game->DonatedUsdTotal = 0.1;     // no exact float
    // A MessagePack text of up to 31 bytes has its length in the first byte, and one of up to 255
    // uses a single length byte. 300 needs two length bytes, a form that the short names elsewhere
    // do not produce.
    negative.Game->ModelRace->PlayerName = std::string(300, 'n');  // a longer text header
    for (const auto& [name, model] : std::vector<std::pair<const char*, ModelsContext>>{
             {"full", FullModel()}, {"empty", ModelsContext{}}, {"fixed nulls", fixed}, {"wide values", negative}}) {
        SCOPED_TRACE(name);
        // The left side goes from model to bytes directly; the right side first builds the tree.
        // Byte equality is stricter than reading both back, as it also fixes the order of the keys
        // and the width of the numbers.
        const auto straight = platform::Serialize(model);
        ASSERT_FALSE(straight.empty());
        EXPECT_EQ(straight, platform::SerializeBinary(json(model)));
    }
}

// A file as the game writes it is read without the tree, into the same model.
TEST(ModelSave, TheGamesOwnFileIsReadStraight) {
    const ModelsContext original = FullModel();
    const auto bytes = platform::Serialize(original);
    // Removes the frame around the payload, because the straight reader works on the bare
    // MessagePack bytes. The null argument means that no error text is wanted.
    const auto payload = platform::OpenFrame(bytes, nullptr);
    ASSERT_TRUE(payload);
    // Called directly because Deserialize would hide a refusal: it can fall back to the tree and
    // still return a correct model. A null here means the fast route no longer understands the
    // game's own output.
    const auto straight = platform::UnpackPayload<ModelsContext>(*payload);
    ASSERT_NE(straight, nullptr);
    EXPECT_TRUE(*straight == original);
}

// Whatever the straight reader accepts, it reads as the tree does; what it is unsure of, it
// leaves to the tree. Edited saves of the kinds older builds and damage give, then random
// damage past the checksum.
TEST(ModelSave, TheStraightReaderAgreesWithTheTreeOrDeclines) {
    // The answer has three states. Empty means the straight reader declined, true means that both
    // readers gave the same model, and false means it accepted something that the tree rejects or
    // reads differently. Declining is thus not an error in itself; the callers decide whether it
    // was expected.
    const auto agrees = [](const std::vector<std::uint8_t>& payload) -> std::optional<bool> {
        std::string error;
        const auto tree = platform::DecodePayloadTree(payload, &error);
        // A tree that is null is treated like one that failed to decode, so it leaves no model to
        // agree with. If the straight reader still accepted such a payload, the result would be
        // false.
        const auto model = tree && !tree->is_null() ? platform::FromTree<ModelsContext>(*tree, &error) : nullptr;
        const auto straight = platform::UnpackPayload<ModelsContext>(payload);
        if (!straight) return std::nullopt;
        // By their stored form, which a NaN does not upset.
        return model && platform::SerializeBinary(json(*straight)) == platform::SerializeBinary(json(*model));
    };
    // Yields the payload without frame or checksum, so an edit reaches the readers instead of
    // being refused at the frame.
    const auto payloadOf = [](const json& tree) { return json::to_msgpack(tree); };

    // One change to a full save, with the answer expected of the straight reader. The flag tells
    // whether it must accept the result; it does not tell whether the tree can load it.
    struct Edit {
        const char* what;
        std::function<void(json&)> edit;
        bool readStraight;
    };
    // The straight reader accepts missing fields, unknown fields, nulls and an integer for a
    // float, since the outcome is plain. It declines a float for an integer, even 3.0, along with
    // unknown enum or product names, wrong types, reward kinds it cannot resolve, a pair of three
    // and a repeated key. A wrong flag here would mean that the reader has grown more or less
    // strict.
    const std::vector<Edit> edits = {
        {"fields missing", [](json& s) { s["Game"].erase("Money"); s["Game"]["Stuffs"][0].erase("Lvl"); s.erase("QA"); }, true},
        {"a field of a newer build", [](json& s) { s["Game"]["FieldOfANewerBuild"] = json::parse(R"({"a": [1, 2.5, null]})"); }, true},
        {"nulls keep values, empty optionals", [](json& s) { s["Game"]["Gold"] = nullptr; s["Game"]["ModelRace"] = nullptr; }, true},
        {"a float where an integer belongs", [](json& s) { s["Game"]["Gold"] = 3.0; }, false},
        {"an integer where a float belongs", [](json& s) { s["Game"]["Money"] = 7; }, true},
        {"an enum that is no member", [](json& s) { s["Game"]["AbMode"] = 99; }, false},
        {"a purchase name that is no product", [](json& s) { s["Game"]["DonatesPurchased"][0] = "Retired"; }, false},
        {"text where a number belongs", [](json& s) { s["Game"]["Gold"] = "many"; }, false},
        {"an unknown reward kind", [](json& s) { s["Game"]["ModelRace"]["RewardData"]["kind"] = "RewardX"; }, false},
        {"a reward without its kind", [](json& s) { s["Game"]["Tasks"][0]["Reward"].erase("kind"); }, false},
        {"a trigger pair of three", [](json& s) { s["Game"]["TriggerByToken"][0].push_back(1); }, false},
        {"a repeated trigger token", [](json& s) { auto& t = s["Game"]["TriggerByToken"]; t.push_back(t[0]); }, false},
        {"a root that is no object", [](json& s) { s = json::array({1}); }, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        // A new tree for each edit, as the edits work in place and would otherwise pile up.
        json stored = FullModel();
        e.edit(stored);
        const auto result = agrees(payloadOf(stored));
        // Catches both directions: a reader that now accepts doubtful data, and one that now
        // declines a harmless change and so loses the fast route. Agreement can be checked just
        // when there is a result.
        EXPECT_EQ(result.has_value(), e.readStraight);
        if (result) {
            EXPECT_TRUE(*result);
        }
    }

    const auto good = payloadOf(json(FullModel()));
    // A fixed seed makes a failing case repeatable on the same standard library. The engine's
    // numbers are set by the standard, but the distributions may map them differently elsewhere,
    // so a case number is not portable.
    std::mt19937 random(20261228);
    int readStraight = 0;
    for (int i = 0; i < 3000; ++i) {
        auto payload = good;
        // Gives one to four overwritten bytes in turn: case 0 changes one, case 3 changes four and
        // case 4 starts again with one. A new byte may happen to equal the old one, which just
        // makes the case milder.
        const int changes = 1 + i % 4;
        for (int c = 0; c < changes; ++c)
            payload[std::uniform_int_distribution<std::size_t>(0, payload.size() - 1)(random)] = static_cast<std::uint8_t>(random());
        // One case in seven is also cut short, to a length between nothing and the full payload,
        // so that running out of input is tried at many depths, the empty payload being possible
        // too.
        if (i % 7 == 0) payload.resize(std::uniform_int_distribution<std::size_t>(0, payload.size())(random));
        const auto result = agrees(payload);
        // Declining damaged input is allowed. What must not happen is accepting it and giving
        // another model than the tree does.
        if (!result) continue;
        ++readStraight;
        // Stops at the first disagreement and prints the case number, which together with the seed
        // leads back to the damaged bytes.
        ASSERT_TRUE(*result) << "case " << i;
    }
    // Without this check the loop would pass even if the reader declined every damaged payload,
    // since nothing would then have been compared.
    EXPECT_GT(readStraight, 0);
}

TEST(ModelSave, EmptyRootRoundTrips) {
    const ModelsContext empty;
    const json stored = empty;
    // An unset part is written as an explicit null rather than left out. The tree is const, and
    // looking up a missing key in a const tree is not allowed, so this line relies on the key
    // being there.
    EXPECT_TRUE(stored["Game"].is_null());
    const auto restored = stored.get<ModelsContext>();
    EXPECT_FALSE(restored.Game || restored.Analytics || restored.Settings || restored.QA);
}

// The round trips would still pass if writer and reader changed together, for example after
// renumbering an enum or renaming a field. These literal names and numbers catch that, because
// files already on disk keep the old form.
TEST(ModelSave, StoredForm) {
    const json stored = FullModel();
    const json& g = stored["Game"];
    // Enum fields by integer, products by name, empty slots and unset parts as null.
    EXPECT_EQ(g["AbMode"], 15);
    EXPECT_EQ(g["Stuffs"][7]["Id"], 7);
    EXPECT_EQ(g["DonatesPurchased"], json::parse(R"(["Money1A", "Triple4_All"])"));
    EXPECT_EQ(g["DonateOffers"][0]["DonateId"], "Special3b");
    EXPECT_EQ(g["DonateOffers"][0]["State"], 4);
    EXPECT_TRUE(g["Tasks"][1].is_null());
    EXPECT_EQ(g["Tasks"][0]["Reward"]["kind"], "RewardMoneyFixed");
    EXPECT_EQ(g["IsNarrativeSpeakAudioEnabled"], false);
    // A combined reward stores the names of its configs, with null keeping the place of a part
    // that has none, so later parts do not move up.
    EXPECT_EQ(g["ModelRace"]["RewardData"]["_configs"], json::parse(R"(["reward_gold_40", null, "reward_fire_ad"])"));
    // The first index selects an entry of the map and the second its key, so this reads position 1
    // as the key of the first pair.
    EXPECT_EQ(g["ModelStreamerCompetition"]["RewardsMappedByPosition"][0][0], 1);
    // A std::set iterates in ascending order, so the numbers come out sorted, however the values
    // were inserted.
    EXPECT_EQ(stored["Analytics"]["OffersShownAtLeastOnceMap"], json::parse("[0, 8]"));
    EXPECT_EQ(g["PlayerCompetitionWins"], 0);
    // Compares the number of stored keys with the number of fields the record declares. Two fields
    // written under the same name would collapse into one key and make the object smaller. The
    // call stands inside decltype and is not executed, so the null pointer is not used.
    EXPECT_EQ(g.size(), std::tuple_size_v<decltype(TapcastRecordFields(static_cast<const ModelGame*>(nullptr)))>);
}

// The clocks must keep counting 60 fps frames after weeks of play.
TEST(ModelSave, ClocksKeepFrameResolutionAfterLongPlay) {
    // These fail when the test is compiled, before a narrower clock type can reach a running game.
    static_assert(std::is_same_v<decltype(ModelGame::GameSecsFromGameStart), double>);
    static_assert(std::is_same_v<decltype(ModelGame::GameSecsFromAreaStart), double>);
    static_assert(std::is_same_v<decltype(ModelGame::RealSecsFromGameStart), double>);
    static_assert(std::is_same_v<decltype(ModelGame::RealSecsFromAreaStart), double>);
    ModelGame g;
    // 40 days are 3456000 seconds, where a float moves in steps of 0.25. Adding a frame of 0.0167
    // would round back to the same number and the clock would stand still; a double still resolves
    // far less than a microsecond there.
    g.GameSecsFromGameStart = 40.0 * 86400;  // 40 days
    const double before = g.GameSecsFromGameStart;
    g.GameSecsFromGameStart += 1.0f / 60.0f;
    EXPECT_NEAR(g.GameSecsFromGameStart - before, 1.0 / 60.0, 1e-6);
}

TEST(ModelSave, OlderSaveLoadsWithDefaultsForWhatItLacks) {
    json stored = FullModel();
    json& g = stored["Game"];
    // The removed fields cover different shapes: a number, lists, an optional record, an optional
    // switch and an optional list. Each of them falls back to what a newly made record holds.
    for (const char* field : {"Money", "Tasks", "ModelRace", "IsNarrativeAutoPlayEnabled", "Notifications",
                              "CompetitionLosses", "DonateOffers"})
        g.erase(field);
    g["Stuffs"][0].erase("Lvl");
    g["AdMultiRv"].erase("Rewards");
    stored["Settings"].erase("IsMusicOn");
    stored["Settings"].erase("IsVibroOn");
    stored["Analytics"].erase("OffersShownAtLeastOnceMap");
    // A null in place of a map counts like a missing one: the map stays empty and the load goes
    // on. The unknown field set below must likewise be passed over without an error.
    stored["Analytics"]["AdWatchedCountMap"] = nullptr;
    stored.erase("QA");
    stored["Game"]["FieldOfANewerBuild"] = 5;

    const auto restored = stored.get<ModelsContext>();
    const ModelsContext full = FullModel();
    ASSERT_TRUE(restored.Game);
    EXPECT_EQ(restored.Game->Money, 0.0f);
    EXPECT_TRUE(restored.Game->Tasks.empty());
    EXPECT_FALSE(restored.Game->ModelRace);
    // An optional switch that is missing stays unset, which is not the same as false: the reader
    // can still tell that no choice was stored.
    EXPECT_FALSE(restored.Game->IsNarrativeAutoPlayEnabled.has_value());
    EXPECT_TRUE(restored.Game->Notifications.empty());
    EXPECT_EQ(restored.Game->CompetitionLosses, 0);
    EXPECT_FALSE(restored.Game->DonateOffers.has_value()) << "a save without the list has none";
    EXPECT_EQ(restored.Game->Stuffs[0].Lvl, 0);
    // The neighbours of the damaged places must be untouched, so a gap in one record does not
    // shift or reset the records that follow.
    EXPECT_EQ(restored.Game->Stuffs[1], full.Game->Stuffs[1]);
    EXPECT_TRUE(restored.Game->AdMultiRv->Rewards.empty());
    EXPECT_EQ(restored.Game->AdMultiRv->RefreshCooldown, 3600.0f);
    EXPECT_EQ(restored.Game->Gold, full.Game->Gold);
    EXPECT_EQ(restored.Game->ModelStreamerCompetition, full.Game->ModelStreamerCompetition);
    // Switches missing from the file stay on; the one written stays off.
    EXPECT_TRUE(restored.Settings->IsMusicOn);
    EXPECT_TRUE(restored.Settings->IsVibroOn);
    EXPECT_FALSE(restored.Settings->IsSoundsOn);
    EXPECT_TRUE(restored.Analytics->OffersShownAtLeastOnceMap.empty());
    EXPECT_TRUE(restored.Analytics->AdWatchedCountMap.empty());
    EXPECT_EQ(restored.Analytics->OffersAcceptsCountMap, full.Analytics->OffersAcceptsCountMap);
    EXPECT_FALSE(restored.QA);
}

// Readers skip purchases whose name is no longer a product; the save keeps them as written.
TEST(ModelSave, PurchaseNamesThatNoLongerParseSurvive) {
    json stored = FullModel();
    // One name that is a product and one that is not, so the test shows that the bad entry neither
    // drops the list nor disturbs the good one.
    stored["Game"]["DonatesPurchased"] = json::parse(R"(["Money2B", "RetiredPack"])");
    stored["Game"]["DonateOffers"][1]["DonateId"] = "RetiredPack";
    const auto restored = stored.get<ModelsContext>();
    const auto& purchased = restored.Game->DonatesPurchased;
    ASSERT_EQ(purchased.size(), 2u);
    EXPECT_TRUE(purchased[0].IsValid());
    EXPECT_EQ(purchased[0].Val(), EDonateId::Money2B);
    EXPECT_FALSE(purchased[1].IsValid());
    EXPECT_FALSE((*restored.Game->DonateOffers)[1].DonateId.IsValid());
    // Writing the model again must give the original text. If the unknown name were replaced by a
    // default or dropped, loading and saving once would erase the purchase for good.
    EXPECT_EQ(json(restored)["Game"]["DonatesPurchased"], stored["Game"]["DonatesPurchased"]);
    EXPECT_EQ(json(restored)["Game"]["DonateOffers"][1]["DonateId"], "RetiredPack");
}

// A stored enum that names no member (written by a build with more members, or damaged) is
// logged; its field keeps the default, an entry keyed by it is left out, and everything else
// of the save loads as written.
TEST(ModelSave, StoredEnumsThatAreNoMembersTakeTheirDefaultsAndTheRestLoads) {
    plix::PlixLogger::Init({});
    std::vector<std::string> errors;
    // Collects just the errors with the tag of the saves, so that other log lines do not disturb
    // the exact count checked at the end.
    plix::PlixLogger::EvLog.Subscribe([&](const plix::LogItem& item) {
        if (item.Type == plix::ELogType::Error && item.Tag == "DM_LOG:: Saves") errors.push_back(item.Msg);
    });
    platform::ConsoleRecorder console;

    json stored = FullModel();
    json& g = stored["Game"];
    g["AbMode"] = 99;                                   // no such mode
    g["Stuffs"][3]["Id"] = 40;                          // no such item
    g["Supplies"][2]["Id"] = -1;                        // negative
    // The number is 2 to the power of 32 plus 1. A reader that narrows before checking would see 1
    // and take it for a member, so the range has to be tested on the full 64-bit value.
    g["DonateOffers"][0]["State"] = 4294967297LL;       // 1 once cut to 32 bits
    g["DonateOffers"][1]["OfferId"] = 2.5;              // a fraction
    g["ModelRace"]["State"] = "ActiveRace";             // text where a number belongs
    g["PrevGlobalState"] = 1000;
    g["DonatesPurchased"] = json::parse(R"(["Money1A", "12345"])");  // a number no product has
    json& a = stored["Analytics"];
    // The pair with key 2 is good and the one with key 77 is not. A map entry has no default key
    // to fall back to, so the whole pair is dropped, its count of 9 included.
    a["TasksCompletedCountMap"] = json::parse("[[2, 3], [77, 9]]");
    a["OffersShownAtLeastOnceMap"] = json::parse("[0, 500, 8]");

    std::string error;
    // The damaged tree is turned into bytes directly, because a model cannot hold these values.
    // Reading goes through Deserialize, the full route with frame and fallback.
    const auto restored = platform::Deserialize<ModelsContext>(platform::SerializeBinary(stored), &error);
    ASSERT_NE(restored, nullptr) << error;
    const ModelsContext full = FullModel();
    const ModelGame& r = *restored->Game;

    EXPECT_EQ(r.AbMode, EAbMode{});
    EXPECT_EQ(r.Stuffs[3].Id, EStuffId{});
    // The other fields of the same record are compared with the undamaged model, which shows that
    // the bad id costs its own field and not the whole entry.
    EXPECT_EQ(r.Stuffs[3].Lvl, full.Game->Stuffs[3].Lvl);
    EXPECT_EQ(r.Supplies[2].Id, ESupplyId{});
    EXPECT_EQ(r.Supplies[2].Count, full.Game->Supplies[2].Count);
    EXPECT_EQ((*r.DonateOffers)[0].State, EDonateOfferState{});
    EXPECT_EQ((*r.DonateOffers)[0].SecsLeft, (*full.Game->DonateOffers)[0].SecsLeft);
    EXPECT_EQ((*r.DonateOffers)[1].OfferId, EOfferId{});
    EXPECT_EQ(r.ModelRace->State, ERaceState{});
    EXPECT_EQ(r.ModelRace->RaceID, full.Game->ModelRace->RaceID);
    EXPECT_EQ(r.PrevGlobalState, ERaceState{});
    // The purchase list keeps both entries, unlike the map and the set below, since an unknown
    // product keeps its text inside the value.
    ASSERT_EQ(r.DonatesPurchased.size(), 2u);
    EXPECT_TRUE(r.DonatesPurchased[0].IsValid());
    EXPECT_FALSE(r.DonatesPurchased[1].IsValid());
    EXPECT_EQ((std::map<ETaskType, int32_t>{{static_cast<ETaskType>(2), 3}}), restored->Analytics->TasksCompletedCountMap);
    EXPECT_EQ((std::set<EAdOfferType>{static_cast<EAdOfferType>(0), static_cast<EAdOfferType>(8)}),
              restored->Analytics->OffersShownAtLeastOnceMap);

    // The rest as written.
    EXPECT_EQ(r.Money, full.Game->Money);
    EXPECT_EQ(r.Gold, full.Game->Gold);
    EXPECT_EQ(r.Tasks, full.Game->Tasks);
    EXPECT_EQ(r.ModelStreamerCompetition, full.Game->ModelStreamerCompetition);
    EXPECT_TRUE(restored->Settings == full.Settings);
    EXPECT_TRUE(restored->QA == full.QA);

    // One error for each damaged value: seven enum fields, one product name, one map key and one
    // set member. A higher number would mean that a value was reported twice, a lower one that
    // something was lost silently.
    EXPECT_EQ(errors.size(), 10u);
    // Fragments that must each occur in some message. They name the enum type and the stored
    // value, and for several of them also what became of it, since a kept default, a dropped entry
    // and a kept text call for different wording.
    for (const char* part : {"stored EAbMode 99 is no member; the field keeps", "stored EStuffId 40 ",
                             "stored EDonateOfferState 4294967297 ", "stored EOfferId 2.5 ",
                             "stored ERaceState \"ActiveRace\" ", "stored ETaskType 77 is no member; its entry is left out",
                             "stored EAdOfferType 500 is no member; the entry is left out",
                             "stored EDonateId \"12345\" is no member; kept as stored"}) {
        bool found = false;
        for (const auto& e : errors) found = found || e.find(part) != std::string::npos;
        EXPECT_TRUE(found) << "missing: " << part;
    }
    plix::PlixLogger::Init({});
}

// A reward's kind decides which fields follow, so unlike a bad enum it has no default to fall back
// to. The whole save is refused, and the error has to name the kind.
TEST(ModelSave, SaveWithAnUnknownRewardKindFailsToDecode) {
    json stored = FullModel();
    stored["Game"]["ModelRace"]["RewardData"]["kind"] = "RewardFromTheFuture";
    const auto bytes = platform::SerializeBinary(stored);
    std::string error;
    EXPECT_EQ(platform::Deserialize<ModelsContext>(bytes, &error), nullptr);
    EXPECT_NE(error.find("RewardFromTheFuture"), std::string::npos) << error;
}

TEST(ModelSave, DamagedFieldTypeFailsToDecode) {
    json stored = FullModel();
    // Text in place of a list is damage of structure and not of a single value, so the load fails
    // instead of continuing with an empty list.
    stored["Game"]["Stuffs"] = "seventeen";
    std::string error;
    EXPECT_EQ(platform::Deserialize<ModelsContext>(platform::SerializeBinary(stored), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(ModelSave, CopiesOwnTheirRewards) {
    const ModelsContext original = FullModel();
    ModelsContext copy = original;
    EXPECT_TRUE(copy == original);
    // Changes the amount through the copy's own reward. If copies shared the object behind the
    // reward, the original would change as well and the two models would still compare equal.
    copy.Game->Tasks[0]->Reward.As<RewardMoneyFixed>()->Amount = 1;
    EXPECT_FALSE(copy == original);
    EXPECT_EQ(original.Game->Tasks[0]->Reward.As<RewardMoneyFixed>()->Amount, 1250.5f);
}

TEST(ModelSave, FixNullsOnAnEmptyRoot) {
    ModelsContext root;
    // Creates the missing Game, Settings and Analytics parts with their defaults. QA is left
    // alone, so code that runs after this must still test QA before using it.
    root.FixNulls();
    ASSERT_TRUE(root.Game && root.Settings && root.Analytics);
    EXPECT_TRUE(*root.Game == ModelGame{});
    EXPECT_TRUE(root.Settings->IsVibroOn && root.Settings->IsMusicOn && root.Settings->IsSoundsOn);
    EXPECT_TRUE(*root.Analytics == ModelAnalytics{});
    EXPECT_FALSE(root.QA);
}

TEST(ModelSave, FixNullsKeepsWhatWasLoaded) {
    json stored = FullModel();
    // The three changes cover a part stored as null, a part missing altogether, and a part that is
    // present but lacks one field. The first two are created anew; the third keeps the rest of its
    // content.
    stored["Game"] = nullptr;  // a root whose game was never played: a new game
    stored.erase("Settings");
    stored["Analytics"].erase("OffersShownAtLeastOnceMap");
    auto root = stored.get<ModelsContext>();
    root.FixNulls();
    const ModelsContext full = FullModel();
    ASSERT_TRUE(root.Game);
    EXPECT_TRUE(*root.Game == ModelGame{});
    EXPECT_TRUE(root.Settings->IsMusicOn);
    EXPECT_TRUE(root.Analytics->OffersShownAtLeastOnceMap.empty());
    EXPECT_EQ(root.Analytics->TasksCompletedCountMap, full.Analytics->TasksCompletedCountMap);
    EXPECT_EQ(root.Analytics->SessionsCountTotal, 30);
    EXPECT_TRUE(root.QA == full.QA);

    ModelsContext loaded = FullModel();
    // On a complete model the call must change nothing, so it can run after each load.
    loaded.FixNulls();
    EXPECT_TRUE(loaded == full);
}

TEST(ModelSave, NewRecordsHoldZerosExceptTheDocumentedDefaults) {
    const ModelGame g;
    EXPECT_EQ(g.AbMode, EAbMode::Ab16Support);
    EXPECT_TRUE(g.Stuffs.empty() && g.Tasks.empty() && g.DonatesPurchased.empty());
    EXPECT_FALSE(g.AdMultiRv || g.ModelRace || g.ModelStreamerCompetition);
    // Unset differs from a stored false, which FullModel uses for this same field, so the two
    // cases are told apart after loading.
    EXPECT_FALSE(g.IsNarrativeSpeakAudioEnabled.has_value());
    // The smallest time stands for a notification without a schedule. A zero would be a real
    // moment on the calendar.
    EXPECT_EQ(ModelLocalNotification{}.ScheduleTime, LocalDateTime::min());
    EXPECT_EQ(ModelStreamerCompetition{}.State, ECompetitionState::WaitTrigger);
    EXPECT_EQ(ModelRace{}.State, ERaceState::WaitTrigger);
    // The achievement record is not part of the root model, so the round trips above do not reach
    // it and it gets one of its own.
    const json achievement = ModelAchievement{"first", 0.5f};
    EXPECT_EQ(achievement.get<ModelAchievement>(), (ModelAchievement{"first", 0.5f}));
}

}  // namespace
}  // namespace tapcast::shell
