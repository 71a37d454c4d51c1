// The game's analytics catalogue over the SDK stand-in: what each operation puts on the wire
// (name, key order, value types), the relocation sequence, the paid impressions with their
// stored counter, the user properties and the refused out-of-range actions.

#include "features/analytics/AnalyticsManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "modules/sdk/SdkFacades.h"
#include "platform/device/AndroidDevice.h"
#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/SdkStandIn.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/support/AnalyticsEventsReader.h"

namespace tapcast::features {
namespace {

using json = nlohmann::ordered_json;  // the order of parameters is part of the format
using A = AnalyticsManager;
using namespace shell;

class AnalyticsManagerTest : public ::testing::Test {
protected:
    AnalyticsManagerTest() {
        platform::SdkStandIn::Install(&sdk);
        modules::SdkFacades::ResetForTests();
        platform::AndroidDevice::Instance().Reset();
        analytics = std::make_unique<AnalyticsManager>(prefs, package);
        analytics->Init(AnalyticsManagerConfig{});
        file.Skip();  // the install properties of the first start
    }
    ~AnalyticsManagerTest() override {
        analytics.reset();
        platform::AndroidDevice::Instance().Reset();
        modules::SdkFacades::ResetForTests();
        platform::SdkStandIn::Install(nullptr);
    }

    // Static because it is called from a member initialiser, while the fixture is still being
    // built; the folder is its only input and must already exist. The events file name has to
    // match the one given to the reader below, or the tests would read a file nobody writes.
    static platform::SdkStandInSettings SdkSettings(const testing::TempDir& folder) {
        platform::SdkStandInSettings s;
        s.eventsFile = folder / "sdk_events.jsonl";
        s.remoteValuesFile = folder / "remote_config.json";
        return s;
    }

    using Sent = testing::SentEvent;
    // The analytics events written to the events file since the last read.
    std::vector<Sent> Events() { return file.Next(); }
    // Every line written since the last read, in order, as "kind name" (the token of an
    // attribution line), with the lines themselves in `lines` when asked.
    std::vector<std::string> Calls(std::vector<json>* lines = nullptr) {
        // Lines of all kinds stay in one list, which lets a test check the order between events,
        // attribution and missions; the events-only read cannot show that.
        std::vector<std::string> calls;
        std::vector<json> read = file.Lines();
        for (const json& line : read) {
            const std::string kind = line.at("kind").get<std::string>();
            std::string name;
            // A line with neither key keeps an empty name, so it comes out as its kind and a
            // trailing space, such as "mission_complete ". Expected lists must include that space.
            if (line.contains("name")) name = line.at("name").get<std::string>();
            else if (line.contains("token")) name = line.at("token").get<std::string>();
            calls.push_back(kind + " " + name);
        }
        // Moved only after the loop, which reads the same vector by reference. The caller's old
        // lines are replaced, not added to, so one vector can serve several reads.
        if (lines != nullptr) *lines = std::move(read);
        return calls;
    }
    // Gives the user properties sent since the last read as key and text, in sending order. Lines
    // of other kinds are skipped but still consumed, so a later read will not see them.
    std::vector<std::pair<std::string, std::string>> Properties() {
        std::vector<std::pair<std::string, std::string>> sent;
        for (const json& line : file.Lines()) {
            if (line.at("kind") != "user_properties") continue;
            const json& properties = line.at("properties");
            // Flattening would hide two properties sent together, so the size is checked here,
            // before the pairs are joined into one list.
            EXPECT_EQ(properties.size(), 1u) << "one property a call";
            // Asking for a string makes the JSON library throw on a number or a boolean, so a
            // property sent with another type fails the test instead of being converted.
            for (auto it = properties.begin(); it != properties.end(); ++it)
                sent.emplace_back(it.key(), it.value().get<std::string>());
        }
        return sent;
    }

    testing::TempDir dir;
    platform::FrameHost host{platform::FrameHostSettings{}};
    platform::SdkStandIn sdk{SdkSettings(dir)};
    testing::AnalyticsEventsReader file{dir / "sdk_events.jsonl"};
    platform::Preferences prefs{dir / "prefs.json"};
    // Takes the preferences, so it has to stay declared after them.
    platform::AppPackage package{prefs, "1.0.0"};
    std::unique_ptr<AnalyticsManager> analytics;
};

// A table test: each row makes one call and gives the exact event expected from it. Renaming a
// key, reordering parameters or changing a number's type fails the row, so a new catalogue event
// needs its own row here.
TEST_F(AnalyticsManagerTest, EveryCatalogueEventHasItsNameKeysAndValueTypes) {
    // The parameters and their types are kept as JSON text and compared as text, which makes key
    // order count. The types are a separate list because the text alone cannot tell a float 5 from
    // an integer 5.
    struct Case {
        std::function<void(A&)> call;
        const char* name;
        const char* params;
        const char* types;
    };
    // Area numbering differs between events. Some add one to the index they are given: time_passed
    // turns 0 into 1, and area_progressed and ad_watched turn 2 into 3. Others send it as it is:
    // area_postponed_upgrade keeps 2, exit_state keeps 3 while its subs_stage goes from 4 to 5,
    // and donate_action keeps 0. An absent optional also varies: "none" for a product or supply,
    // "n/a" for the ad of a used ticket. In the ticket purchase, the source and the 77 do not
    // reach the wire.
    const Case cases[] = {
        {[](A& a) { a.LogTimePassed(30, 0, 55, 4, 25); }, "time_passed",
         R"({"passed_mins":30,"area":1,"progress":55,"ads_total":4,"offers_accept_rate":25})", R"(["int","int","int","int","int"])"},
        {[](A& a) { a.LogAreaProgress(2, 50, 12, 9, 3, 40, 2); }, "area_progressed",
         R"({"area":3,"progress":50,"passed_mins_on_area":12,"ads_total":9,"ads_on_area":3,"offers_accept_rate":40,"sessions_on_area":2})", R"(["int","int","int","int","int","int","int"])"},
        {[](A& a) { a.LogAreaRelocButtonIgnore(17); }, "area_change_ignore",
         R"({"secs":17})", R"(["int"])"},
        {[](A& a) { a.LogAreaPostponedRelocate(2, true, 30, 12, 1); }, "area_postponed_upgrade",
         R"({"area":2,"action":true,"minutesInConfig":30,"minutesActual":12,"rvs":1})", R"(["int","bool","int","int","int"])"},
        {[](A& a) { a.LogExitState(3, 70, 120, 14, 4); }, "exit_state",
         R"({"area":3,"progress":70,"time_to_5lvls":120,"avg_lvl":14,"subs_stage":5})", R"(["int","int","int","int","int"])"},
        {[](A& a) { a.LogSubsRewardTaken(0, 5); }, "subs_reward_taken",
         R"({"total_count":5,"stage":1})", R"(["int","int"])"},
        {[](A& a) { a.LogStuffPurchased(EStuffId::Cam, 12); }, "stuff_purchased",
         R"({"stuff":"Cam","lvl":12})", R"(["text","int"])"},
        {[](A& a) { a.LogStuffPostponedUpgrade(EStuffId::Mic, false, 10, 60, 45, 2); }, "stuff_postponed_upgrade",
         R"({"stuff":"Mic","action":false,"lvl":10,"minutesInConfig":60,"minutesActual":45,"rvs":2})", R"(["text","bool","int","int","int","int"])"},
        {[](A& a) { a.LogUpgradePurchased(EUpgradeId::MoneyGift, 3); }, "upgrade_purchased",
         R"({"upgrade":"MoneyGift","lvl":3})", R"(["text","int"])"},
        {[](A& a) { a.LogSupplyPurchased(ESupplyId::Fireboost, 2, 7, true); }, "supply_purchased",
         R"({"supply":"Fireboost","count_of_supply":2,"total_count":7,"is_bulk":true})", R"(["text","int","int","bool"])"},
        {[](A& a) { a.LogSupplyUseAfterPurchase(ESupplyId::Rewind1); }, "supply_activ_after_purch",
         R"({"supply":"Rewind1"})", R"(["text"])"},
        {[](A& a) { a.LogBulkSwitcher(A::EBulkSwitchType::Supplies, false); }, "bulk_switcher",
         R"({"type":"supplies","is_on":false})", R"(["text","bool"])"},
        {[](A& a) { a.LogTask(ETaskType::TapsCount, A::ETaskAction::RewardTaken, 2, 9); }, "task_action",
         R"({"task":"TapsCount","action":"reward_taken","same_completed":2,"total_completed":9})", R"(["text","text","int","int"])"},
        {[](A& a) { a.LogNarrative(4, A::ENarrativeAction::End, 33); }, "story_action",
         R"({"scene":4,"action":"end","passed_secs":33})", R"(["int","text","int"])"},
        {[](A& a) { a.LogNotif("offline_income", A::ENotifAction::Pressed); }, "local_notif_action",
         R"({"notif":"offline_income","action":"pressed"})", R"(["text","text"])"},
        {[](A& a) { a.LogApm(88); }, "apm",
         R"({"apm":88})", R"(["int"])"},
        {[](A& a) { a.LogSettingsScreenAction(A::ESettingsScreenAction::Vibro, true); }, "settings_action",
         R"({"action":"vibro","is_on":true})", R"(["text","bool"])"},
        {[](A& a) { a.LogScreenOpened(A::EScreenType::Offer, EDonateId::StarterPack); }, "screen_opened",
         R"({"type":"offer","product":"StarterPack"})", R"(["text","text"])"},
        {[](A& a) { a.LogScreenOpened(A::EScreenType::Supplies, std::nullopt); }, "screen_opened",
         R"({"type":"supplies","product":"none"})", R"(["text","text"])"},
        {[](A& a) { a.LogOfflineScreen(A::EOfflineScreenAction::PressedX3); }, "offline_screen_action",
         R"({"action":"pressed_x3"})", R"(["text"])"},
        {[](A& a) { a.LogPromo(A::EPromoAction::Clicked); }, "promo_van",
         R"({"action":"clicked"})", R"(["text"])"},
        {[](A& a) { a.LogPrivacyPolicy(true, 21, 8); }, "privacy_policy",
         R"({"accepted":true,"age":21,"passed_secs":8})", R"(["bool","int","int"])"},
        {[](A& a) { a.LogTapHoldTime(2.5f); }, "tap_hold_time",
         R"({"secs":2.5})", R"(["float"])"},
        {[](A& a) { a.LogGameFirstLaunch("1.2.0", EAbMode::Ab18Main); }, "game_first_launch",
         R"({"game_version":"1.2.0","ab_mode":"Ab18Main"})", R"(["text","text"])"},
        {[](A& a) { a.LogGameUpdate("1.3.0", "", EAbMode::Ab18Reg, EAbMode::Ab17Main); }, "game_update",
         R"({"game_version":"1.3.0","prev_game_version":"","ab_mode":"Ab18Reg","prev_ab_mode":"Ab17Main"})", R"(["text","text","text","text"])"},
        {[](A& a) { a.LogGameRestart(3600, 12, 4.99f, 3); }, "game_restart",
         R"({"secs_since_last":3600,"ads_count_since_last":12,"donated_dollars_since_last":4.99,"game_restarts_count":3})", R"(["int","int","float","int"])"},
        {[](A& a) { a.LogGameRestart(60, 0, 5.0f, 1); }, "game_restart",
         R"({"secs_since_last":60,"ads_count_since_last":0,"donated_dollars_since_last":5,"game_restarts_count":1})",
         R"(["int","int","float","int"])"},
        {[](A& a) { a.LogSavesLost("MainFailedBackupLoaded"); }, "saves_lost",
         R"({"reason":"MainFailedBackupLoaded"})", R"(["text"])"},
        {[](A& a) { a.LogAdWatched(EAdId::AdGold, 14, 0, std::nullopt, 0); }, "ad_watched",
         R"({"ad":"AdGold","total_count":14,"area":1,"supply":"none","count_of_supply":0})", R"(["text","int","int","text","int"])"},
        {[](A& a) { a.LogAdWatched(EAdId::AdSupply, 15, 2, ESupplyId::TapIncomeBoost, 4); }, "ad_watched",
         R"({"ad":"AdSupply","total_count":15,"area":3,"supply":"TapIncomeBoost","count_of_supply":4})", R"(["text","int","int","text","int"])"},
        {[](A& a) { a.LogAdSkipTicketPurchased(EAdSkipTicketId::AdSkipTicket_3, ESource::Donate, 10, 250, 77, 1); },
         "adSkipTicket_purchased",
         R"({"productId":"AdSkipTicket_3","ticketCount":10,"goldCost":250,"area":2})", R"(["text","int","int","int"])"},
        {[](A& a) { a.LogAdSkipTicketUsed(std::nullopt, 5, 0, 3, true, 8); }, "adSkipTicket_used",
         R"({"ad":"n/a","usedTotal":5,"area":1,"currentBalance":3,"isUsed":1,"gainedTotal":8})", R"(["text","int","int","int","int","int"])"},
        {[](A& a) { a.LogAdSkipTicketUsed(EAdId::AdMoney, 6, 1, 2, false, 8); }, "adSkipTicket_used",
         R"({"ad":"AdMoney","usedTotal":6,"area":2,"currentBalance":2,"isUsed":0,"gainedTotal":8})", R"(["text","int","int","int","int","int"])"},
        {[](A& a) { a.LogAdOffer(EAdOfferType::AdGoldenBubble, A::EAdOfferAction::FirstAccepted, 1, -1); }, "ad_offer",
         R"({"offer":"AdGoldenBubble","action":"first_accepted","count_of_accepted":1,"denies_before":-1})", R"(["text","text","int","int"])"},
        {[](A& a) { a.LogRegularBubbleCaught(40); }, "bubble_caught",
         R"({"total_count":40})", R"(["int"])"},
        {[](A& a) { a.LogGoldenBubbleCaught(2); }, "golden_bubble_caught",
         R"({"total_count":2})", R"(["int"])"},
        {[](A& a) { a.LogDonateOfferShown(EDonateId::Special2a); }, "donate_offer_shown",
         R"({"product":"Special2a"})", R"(["text"])"},
        {[](A& a) { a.LogDonateAction(EDonateId::Welcome, A::EDonateAction::Failed, 95, 0); }, "donate_action",
         R"({"product":"Welcome","action":"failed","passed_mins":95,"area":0})", R"(["text","text","int","int"])"},
        {[](A& a) { a.LogPiggyPurchased(2, 1500); }, "donate_done_piggy",
         R"({"total_count":2,"gold_contained":1500})", R"(["int","int"])"},
        {[](A& a) { a.LogRacePopUp(1, "enter"); }, "racePopUp",
         R"({"area":1,"action":"enter"})", R"(["int","text"])"},
        {[](A& a) { a.LogRaceStart(1, "popup", 4, 1, "Medium"); }, "raceStart",
         R"({"area":1,"source":"popup","race_sequence":4,"reward_id":1,"bot_difficulty":"Medium"})", R"(["int","text","int","int","text"])"},
        {[](A& a) { a.LogRaceEnd(1, "main_menu", 4, 1, "Hard", 12, 0); }, "raceEnd",
         R"({"area":1,"source":"main_menu","race_sequence":4,"reward_id":1,"bot_difficulty":"Hard","upgrades_done":12,"is_win":0})", R"(["int","text","int","int","text","int","int"])"},
    };
    // Each round reads the events straight after its call, which also empties the reader for the
    // next row. The count must be exactly one, and it is asserted because the lines below index
    // the first element; a wrong count ends the whole test at that row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*analytics);
        const std::vector<Sent> sent = Events();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.name);
        // The 4.99f row also guards number formatting: the same float widened to double would
        // print as 4.98999977..., not as 4.99.
        EXPECT_EQ(sent[0].params, c.params);
        EXPECT_EQ(sent[0].types, c.types);
    }
}

// Covers the operations that turn an enum into text. A value with no text must stop the call
// before anything is written, so that no event goes out with an empty or made-up action.
TEST_F(AnalyticsManagerTest, AnActionOrTypeOutsideItsEnumThrowsNamingTheParameterAndSendsNothing) {
    struct Case {
        // Only a label for the failure trace; no event name can serve here, since nothing is sent.
        const char* name;
        std::function<void(A&)> call;
        const char* parameter;
    };
    // The casts produce values the enums do not name. Most rows go past the upper end, and "task
    // -1" covers the lower one, which a check of the upper bound alone would let through. The last
    // two rows expect 'type' because that is the parameter those events carry the value in.
    const Case cases[] = {
        {"narrative 2", [](A& a) { a.LogNarrative(1, static_cast<A::ENarrativeAction>(2), 0); }, "'action'"},
        {"ad offer 9", [](A& a) { a.LogAdOffer(EAdOfferType::Gift, static_cast<A::EAdOfferAction>(9), 0, 0); }, "'action'"},
        {"task -1", [](A& a) { a.LogTask(ETaskType::GetMoney, static_cast<A::ETaskAction>(-1), 0, 0); }, "'action'"},
        {"donate 4", [](A& a) { a.LogDonateAction(EDonateId::Welcome, static_cast<A::EDonateAction>(4), 0, 0); }, "'action'"},
        {"notif 2", [](A& a) { a.LogNotif("x", static_cast<A::ENotifAction>(2)); }, "'action'"},
        {"promo 3", [](A& a) { a.LogPromo(static_cast<A::EPromoAction>(3)); }, "'action'"},
        {"offline 5", [](A& a) { a.LogOfflineScreen(static_cast<A::EOfflineScreenAction>(5)); }, "'action'"},
        {"settings 3", [](A& a) { a.LogSettingsScreenAction(static_cast<A::ESettingsScreenAction>(3), true); }, "'action'"},
        {"screen 6", [](A& a) { a.LogScreenOpened(static_cast<A::EScreenType>(6), std::nullopt); }, "'type'"},
        {"bulk 2", [](A& a) { a.LogBulkSwitcher(static_cast<A::EBulkSwitchType>(2), true); }, "'type'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only std::out_of_range is caught. Any other exception leaves the loop and fails the
        // test, so the exception type is part of what is checked.
        try {
            c.call(*analytics);
            // Not a fatal failure, so the check for written events still runs for this row and the
            // remaining rows are still tried.
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            // The message is searched, not compared whole: it must contain "Parameter 'action'" or
            // "Parameter 'type'", and the rest of the wording is free to change.
            EXPECT_NE(std::string(e.what()).find(std::string("Parameter ") + c.parameter), std::string::npos) << e.what();
        }
        // Checked after every row, so an event written before the throw is blamed on the call that
        // sent it.
        EXPECT_TRUE(Events().empty());
    }
}

// Follows one relocation through five calls and checks their order as well as their content, then
// repeats it for an area that has neither a token nor a name entry.
TEST_F(AnalyticsManagerTest, RelocationSendsTheAreaEventsAttributionAndMissionsInOrder) {
    platform::Localization localization;
    localization.MakeCurrent();
    // This is the key for area 2 when there are nine areas, as the key table in the next test
    // shows. It is the only entry set, so the second relocation finds no name.
    localization.SetEntry("en", "TextTable", "area_name_extra", "Garage");
    AnalyticsManagerConfig config;
    config.AreaAttributionTokens = {"tok001", "tok002", "tok003", "tok004", "tok005", "tok006", "tok007"};
    // A second start on the same manager, now with tokens. It must write no lines of its own:
    // nothing is skipped afterwards, and the exact list below begins with the relocation's first
    // event.
    analytics->Init(config);

    // The index 1 is used in two ways. The events and the mission number add one, giving new_area
    // 2, area_achieved_2 and mission 2, while the token is looked up with 1 itself, giving tok001.
    analytics->LogAreaRelocated(1, 250, 9);
    std::vector<json> lines;
    EXPECT_EQ(Calls(&lines), (std::vector<std::string>{"event area_changed", "event area_achieved_2", "attribution tok001",
                                                       "mission_complete ", "mission_started "}));
    // Stops the test before the indexed reads below if a line is missing.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].at("params").dump(), R"({"new_area":2,"gold":250})");
    EXPECT_EQ(lines[0].at("types").dump(), R"(["int","int"])");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(lines[i].at("params").dump(), "{}") << i;
    EXPECT_EQ(lines[4].at("mission"), 2);
    EXPECT_EQ(lines[4].at("params").dump(), R"({"missionName":"Garage"})");
    EXPECT_EQ(lines[4].at("types").dump(), R"(["text"])");

    // Beyond area 7 there is no token, but the attribution call is still made.
    analytics->LogAreaRelocated(8, 0, 9);
    // With index 8 the achieved event is numbered 9 and the token is empty, so the attribution
    // line ends after its space. The sequence keeps its five calls in the same order.
    EXPECT_EQ(Calls(&lines), (std::vector<std::string>{"event area_changed", "event area_achieved_9", "attribution ",
                                                       "mission_complete ", "mission_started "}));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].at("params").dump(), R"({"missionName":""})") << "a missing name goes out as the localisation's text for it";
}

// The tokens come from the data folder's file; a file that is missing or not as wanted is
// refused in one line naming the file and the field, and no area then has a token.
TEST_F(AnalyticsManagerTest, TheAreaTokensAreReadFromTheShippedFileAndABadFileIsRefusedWhole) {
    // Without the variable the path is relative to the working directory, so the test then has to
    // be started from the source root.
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    const std::filesystem::path shipped =
        std::filesystem::path(source != nullptr ? source : ".") / "data" / AnalyticsManagerConfig::kTokensFile;
    AnalyticsManagerConfig config;
    ASSERT_EQ(config.LoadAreaTokens(shipped), "");
    for (const std::string& token : config.AreaAttributionTokens) EXPECT_EQ(token.size(), 6u) << token;
    // The fixture started the manager with a default config, and loading into a separate config
    // object changes nothing in the manager until the next line passes it in.
    EXPECT_EQ(analytics->AreaToken(1), "") << "none before the config is given";
    analytics->Init(config);
    // Area numbers count from 1 and the array from 0, so area 1 reads element 0 and area 7 reads
    // element 6. Numbers outside 1 to 7, negative ones included, give an empty token instead of
    // reading out of bounds.
    EXPECT_EQ(analytics->AreaToken(0), "");
    EXPECT_EQ(analytics->AreaToken(1), config.AreaAttributionTokens[0]);
    EXPECT_EQ(analytics->AreaToken(7), config.AreaAttributionTokens[6]);
    EXPECT_EQ(analytics->AreaToken(8), "");
    EXPECT_EQ(analytics->AreaToken(-1), "");

    struct Case {
        const char* text;  // null: no file
        const char* error;
    };
    // Rows go from the file as a whole down to single tokens: unreadable, not an object, wrong
    // field, wrong count, then one bad element. The index in a message counts from 0, so the
    // upper-case third token is reported as [2]. The number 123456 has six digits but is refused,
    // because a token must be a JSON string.
    const Case cases[] = {
        {nullptr, "AttributionTokens.json: the file cannot be read"},
        {"{\"AreaAttributionTokens\": [", "AttributionTokens.json: not a JSON object"},
        {"[]", "AttributionTokens.json: not a JSON object"},
        {"{\"Tokens\": []}", "AttributionTokens.json: AreaAttributionTokens must be an array of tokens"},
        {R"({"AreaAttributionTokens": ["aaaaa1","aaaaa2","aaaaa3","aaaaa4","aaaaa5","aaaaa6"]})",
         "AttributionTokens.json: AreaAttributionTokens holds 6 tokens, 7 wanted"},
        {R"({"AreaAttributionTokens": ["aaaaa1","aaaaa2","aaaaa3","aaaaa4","aaaaa5","aaaaa6","aaaaa7","aaaaa8"]})",
         "AttributionTokens.json: AreaAttributionTokens holds 8 tokens, 7 wanted"},
        {R"({"AreaAttributionTokens": ["aaaaa1","aaaaa2","AAAAA3","aaaaa4","aaaaa5","aaaaa6","aaaaa7"]})",
         R"(AttributionTokens.json: AreaAttributionTokens[2] must be 6 lowercase letters or digits, not "AAAAA3")"},
        {R"({"AreaAttributionTokens": ["aaaaa1","aaaaa2","aaaaa3","aaaa4","aaaaa5","aaaaa6","aaaaa7"]})",
         R"(AttributionTokens.json: AreaAttributionTokens[3] must be 6 lowercase letters or digits, not "aaaa4")"},
        {R"({"AreaAttributionTokens": ["aaaaa1","aaaaa2","aaaaa3","aaaaa4","aa-aa5","aaaaa6","aaaaa7"]})",
         R"(AttributionTokens.json: AreaAttributionTokens[4] must be 6 lowercase letters or digits, not "aa-aa5")"},
        {R"({"AreaAttributionTokens": ["aaaaa1","aaaaa2","aaaaa3","aaaaa4","aaaaa5","aaaaa6",123456]})",
         "AttributionTokens.json: AreaAttributionTokens[6] must be 6 lowercase letters or digits, not 123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const std::filesystem::path file = dir / "bad" / "AttributionTokens.json";
        // Clears the previous row's file, so the row without text really finds none. Removing a
        // folder that does not exist is not an error, which covers the first round.
        std::filesystem::remove_all(dir / "bad");
        if (c.text != nullptr) {
            std::filesystem::create_directories(file.parent_path());
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the file is loaded below.
            std::ofstream(file) << c.text;
        }
        // Starts from a copy that already holds seven good tokens. Finding them all empty
        // afterwards shows that a refused file clears the old tokens too, and that good tokens
        // ahead of a bad one are not kept.
        AnalyticsManagerConfig bad = config;
        EXPECT_EQ(bad.LoadAreaTokens(file), c.error);
        for (const std::string& token : bad.AreaAttributionTokens) EXPECT_EQ(token, "");
    }

    struct NameCase {
        int id;
        int total;
        const char* key;
    };
    // The extra area exists only when the total is nine. It takes place 2 and pushes later areas
    // back by one: area 3 becomes key 1 and area 9 becomes key 7. With a total of 8 or 10 the key
    // is simply the area number less one, so area 3 of 8 is key 2.
    const NameCase names[] = {{1, 9, "area_name_0"}, {2, 9, "area_name_extra"}, {3, 9, "area_name_1"}, {9, 9, "area_name_7"},
                              {1, 8, "area_name_0"}, {3, 8, "area_name_2"},     {2, 10, "area_name_1"}};
    for (const NameCase& c : names) EXPECT_EQ(A::AreaNameKey(c.id, c.total), c.key) << c.id << " of " << c.total;
}

// Every paid impression sends one event, and the 1st, 10th and 20th send a second one. The count
// is kept in the preferences, so it must survive the manager that wrote it.
TEST_F(AnalyticsManagerTest, PaidImpressionsSendTheSecondPairEventAndMilestonesAtOneTenAndTwenty) {
    modules::AdInfoPaid info;
    info.AdIdentifier = "unit-rv";
    info.Network = "NetA";
    info.Revenue = 0.0125;
    info.Platform = modules::AdInfoPaid::EPlatform::PlayOn;
    info.AdFormat = modules::EAdFormat::Interstitial;
    // Key order is checked here too. The currency is not set on the info above but is still
    // expected, and the revenue goes out as a double, where other events send a float.
    const std::string params =
        R"({"ad_platform":"PlayOn","ad_source":"NetA","ad_unit_name":"unit-rv","ad_format":"Interstitial","value":0.0125,"currency":"USD"})";

    std::vector<std::string> milestones;
    // Runs one past the last milestone, so the 21st impression shows that the count goes on
    // without sending a further second event.
    for (int i = 1; i <= 21; ++i) {
        analytics->LogAdPaid(info);
        const std::vector<Sent> sent = Events();
        ASSERT_GE(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, "ad_impression_1") << "\"ad_impression\" is refused by the SDK";
        // The milestone event must carry the same parameters as the plain one, so both go through
        // the same checks.
        for (const Sent& s : sent) {
            EXPECT_EQ(s.params, params) << s.name;
            EXPECT_EQ(s.types, R"(["text","text","text","text","double","text"])") << s.name;
        }
        // Records the impression number with the name, so a milestone sent at the wrong count
        // shows up in the comparison after the loop.
        if (sent.size() > 1) milestones.push_back(std::to_string(i) + " " + sent[1].name);
        EXPECT_LE(sent.size(), 2u);
    }
    EXPECT_EQ(milestones, (std::vector<std::string>{"1 first_ad_impression", "10 ad_impression_count10",
                                                    "20 ad_impression_count20"}));
    EXPECT_EQ(prefs.GetInt(A::PP_AD_IMPRESSION_COUNT), 21);

    // The counter is the installation's: a new manager goes on from it.
    prefs.SetInt(A::PP_AD_IMPRESSION_COUNT, 9);
    // Built after the stored count is set to 9 and never started with Init, so a paid impression
    // must not depend on it. The skip then drops whatever was written up to here. The next
    // impression makes the count 10 and brings the second event.
    AnalyticsManager next(prefs, package);
    file.Skip();
    next.LogAdPaid(info);
    const std::vector<Sent> sent = Events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].name, "ad_impression_count10");
}

TEST_F(AnalyticsManagerTest, UserPropertiesGoOneByOneAsText) {
    analytics->SetAbMode(EAbMode::Ab18IntersHard);
    analytics->SetSavesLost();
    analytics->SetGameRestartsCount(3);
    // Each setter makes its own line, in call order. Values are text whatever their source: the
    // flag is sent as "True" with a capital, and the number 3 as "3".
    EXPECT_EQ(Properties(), (std::vector<std::pair<std::string, std::string>>{
                                {"ab_mode", "Ab18IntersHard"}, {"saves_lost", "True"}, {"game_restarts_count", "3"}}));
}

// The two names are the manager's own choice, so they are checked both as returned and as written
// to the file; the order of the two events follows the calls.
TEST_F(AnalyticsManagerTest, WarningsAndErrorsGoOutUnderTheGamesNames) {
    EXPECT_EQ(analytics->EventNameWarning(), "warn");
    EXPECT_EQ(analytics->EventNameError(), "err");
    analytics->LogWarning("Saves", "disk low");
    analytics->LogError("Saves", "lost");
    const std::vector<Sent> sent = Events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "warn");
    EXPECT_EQ(sent[1].name, "err");
}

}  // namespace
}  // namespace tapcast::features
