/*
 * Turns presses on the debug console into game commands and service calls. Setup walks a constant
 * table of rows, making a tab for each group and a button for each row, then hooks up the
 * notifications page. A pressed button reaches its QaSetup method through a weak reference, and
 * the method asks Context for the running game before it touches anything. From there it either
 * adds a signal for the systems to pick up later or changes a service directly, so effects within
 * one action may arrive at different moments.
 */
#include "features/qa/QaSetup.h"

#include <utility>

#include "features/area/Commands/AreaRelocateCmd.h"
#include "features/area/Services/AreaService.h"
#include "features/game-restart/Commands/GameRestartCmd.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/Commands/QaNarrativeSkipCmd.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/Commands/SubsForceStageCompleteCmd.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "ui/icons/IconTappedEvent.h"
#include "features/qa/QAFpsCounter.h"
#include "features/qa-auto-test/QaAutoTest.h"
#include "features/short-offers/Commands/ShortOfferCreateCmd.h"
#include "features/race/Commands/RaceForceFinish.h"
#include "features/race/Commands/RaceForceSkipCooldown.h"
#include "features/race/Services/RaceService.h"
#include "features/streamer-competition/Commands/CompetitionForceFinishCmd.h"
#include "features/streamer-competition/Commands/CompetitionForceSkipCooldownCmd.h"
#include "features/streamer-competition/Commands/CreateFirstCompetitionCmd.h"
#include "game/shell/services/ServicesContext.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IPlixContext.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "game/shell/time/TimeService.h"
#include "framework/signals/PlixSignalsContext.h"
#include "platform/console/Console.h"
#include "platform/scene/Scene.h"
#include "ui/console/UiConsole.h"
#include "ui/icons/IconTappedEvent.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;

// One console button. The handler is a plain function pointer, which lambdas without captures
// convert to, so the whole table can be constexpr. Rows that share a tab must stand next to each
// other, because Setup starts a new tab whenever the name changes.
struct ActionRow {
    const char* tab;
    const char* label;
    const char* hotKey;  // "" for none
    void (*run)(QaSetup&);
};

// The autoplay bot's switch; the bot is in every build that has the console.
void Autoplay(void (QaAutoTest::*act)()) {
    // The bot is looked up at each press and not kept, so a press with no bot around ends in a
    // warning. The member pointer lets the Run and Stop rows share this check.
    if (QaAutoTest* bot = QaAutoTest::Inst())
        (bot->*act)();
    else
        PlixLogger::Warn(ELogTag::Debug, "QaSetup: Autoplay -> no autoplay bot in the scene");
}

// The console's action pages, in the order the buttons are added.
constexpr ActionRow kActions[] = {
    {"Actions", "+Money [0.01]", "", [](QaSetup& q) { q.AddMoney(0.01); }},
    {"Actions", "+Money [0.05]", "", [](QaSetup& q) { q.AddMoney(0.05); }},
    {"Actions", "+Money [0.1]", "", [](QaSetup& q) { q.AddMoney(0.1); }},
    {"Actions", "+Money [0.2]", "", [](QaSetup& q) { q.AddMoney(0.2); }},
    {"Actions", "+Money [0.5]", "", [](QaSetup& q) { q.AddMoney(0.5); }},
    {"Actions", "Purchase all stuffs once", "", [](QaSetup& q) { q.BuyAllStuffsOnce(); }},
    {"Actions", "Purchase all stuffs tier", "T", [](QaSetup& q) { q.BuyAllStuffsToNextTier(); }},
    {"Actions", "Next area", "A", [](QaSetup& q) { q.ToNextArea(); }},
    {"Actions", "Skip going narrative", "N", [](QaSetup& q) { q.SkipGoingNarrative(); }},
    {"Actions", "Offline 1 hour", "Q", [](QaSetup& q) { q.SkipTimeOffline(3600); }},
    {"Actions", "Offline 24 hours", "W", [](QaSetup& q) { q.SkipTimeOffline(86400); }},
    {"Actions", "Subs Force Stage Complete", "", [](QaSetup& q) { q.SubsForceStageComplete(); }},
    {"Actions", "Restart", "", [](QaSetup& q) { q.Restart(); }},
    {"Add Time", "Add Game Delta 60 sec", "", [](QaSetup& q) { q.AddGameDeltaSecs(60); }},
    {"Add Time", "Add Game Delta 3600 sec [1h]", "", [](QaSetup& q) { q.AddGameDeltaSecs(3600); }},
    {"Add Time", "Add Game Delta 43200 sec [12h]", "", [](QaSetup& q) { q.AddGameDeltaSecs(43200); }},
    {"Add Time", "Add Game Delta 86400 sec [24h]", "", [](QaSetup& q) { q.AddGameDeltaSecs(86400); }},
    {"Offers", "Show progressive gold offer", "", [](QaSetup& q) { q.ShowProgressiveGoldOffer(); }},
    {"Offers", "Show supply for ad offer", "", [](QaSetup& q) { q.ShowAdSupplyOffer(); }},
    {"Offers", "Show gift offer", "", [](QaSetup& q) { q.ShowGiftOffer(); }},
    {"Race", "Race Win", "", [](QaSetup& q) { q.RaceWin(); }},
    {"Race", "Race Lose", "", [](QaSetup& q) { q.RaceLose(); }},
    {"Race", "Race Finish", "", [](QaSetup& q) { q.RaceFinish(); }},
    {"Race", "Race Skip Cooldown", "", [](QaSetup& q) { q.RaceSkipCooldown(); }},
    {"StreamerCompetition", "IconTapped", "", [](QaSetup& q) { q.IconTapped(); }},
    {"StreamerCompetition", "ForceStart", "", [](QaSetup& q) { q.ForceStart(); }},
    {"StreamerCompetition", "ForceEnd", "", [](QaSetup& q) { q.ForceEnd(); }},
    {"StreamerCompetition", "SkipCooldown", "", [](QaSetup& q) { q.SkipCooldown(); }},
    {"Autoplay", "Run", "", [](QaSetup&) { Autoplay(&QaAutoTest::Run); }},
    {"Autoplay", "Stop", "", [](QaSetup&) { Autoplay(&QaAutoTest::Stop); }},
};

}  // namespace

// Both arguments are taken by value and moved in, so the component owns its callbacks. Whatever
// they capture by reference must live as long as they can be called.
QaSetup::QaSetup(ContextLookup findContext, QaNotificationsHooks notifications)
    : _findContext(std::move(findContext)), _notifications(std::move(notifications)) {}

void QaSetup::Setup() {
    platform::scene::Scene& scene = GetScene();
    // The counter is optional: a scene without it still gets its console, whereas a missing
    // console ends the set-up below.
    if (auto* fps = scene.FindComponent<QAFpsCounter>(true)) fps->Owner().SetActive(true);

    ui::UiConsole* console = scene.FindComponent<ui::UiConsole>(true);
    if (console == nullptr) {
        PlixLogger::Err(ELogTag::Debug, "QaSetup: Setup -> no debug console in the scene");
        return;
    }
    // Runs before the first tab or hook is added.
    console->Init();

    // The console may outlive this component; an action of a destroyed one does nothing.
    const platform::scene::Ref<QaSetup> self(this);
    plix::PlixConsoleTab* tab = nullptr;
    std::string_view tabName;
    for (const ActionRow& row : kActions) {
        // Compares with the row before by text, not by pointer. The first row always opens a tab;
        // the thirteen "Actions" rows then share it, and the first "Add Time" row opens the next.
        // A row placed apart from its group would call AddTab again with the same name.
        if (tab == nullptr || tabName != row.tab) {
            tab = &console->AddTab(row.tab);
            tabName = row.tab;
        }
        // The button keeps its own copies of the weak reference and the function pointer, so it
        // depends on neither the loop variable nor this object staying alive.
        tab->AddAction(row.label, row.hotKey, [self, run = row.run] {
            if (QaSetup* qa = self.Get()) run(*qa);
        });
    }

    plix::PlixConsoleTabNotifications& notifications = console->TabNotifications();
    // This hook has to return something even when the component is gone, so it falls back to an
    // empty list; the two hooks after it simply return.
    notifications.SetGenerationFunc([self]() -> plix::PlixConsoleNotificationList {
        QaSetup* qa = self.Get();
        return qa != nullptr ? qa->GenerateNotificationsSchedule() : plix::PlixConsoleNotificationList{};
    });
    notifications.SetForceUpdateAction([self](const plix::PlixConsoleNotificationList& rows) {
        if (QaSetup* qa = self.Get()) qa->ForceUpdateNotificationsSchedule(rows);
    });
    notifications.SetClearScheduleAction([self] {
        if (QaSetup* qa = self.Get()) qa->ClearNotificationSchedule();
    });
}

shell::IContextForSystems* QaSetup::Context(std::string_view action) {
    // An empty lookup is treated like one that returns null, since calling an empty std::function
    // would throw. The result is fetched anew for each action and should not be stored, because a
    // restart may replace what it points to.
    shell::IContextForSystems* context = _findContext ? _findContext() : nullptr;
    if (context == nullptr) PlixLogger::Warn(ELogTag::Debug, "QaSetup: {0} -> no game context", action);
    return context;
}

void QaSetup::NoNotificationsHook(std::string_view action) {
    PlixLogger::Warn(ELogTag::Debug, "QaSetup: {0} -> no notifications hook", action);
}

// ---- money and equipment ----

namespace {

// The money of a QA action: the fraction of the current area's whole price, as a reward.
void AddAreaMoney(shell::IContextForSystems& context, double fraction) {
    // The amount scales with the area being played: a fraction of 0.05 in an area whose total is
    // 2000 gives 100. The product is narrowed to float for the money service.
    auto& area = context.Services().Get<AreaService>();
    const float money = static_cast<float>(fraction * area.GetTotalMoneyInArea(area.Area()));
    // The QA source is the tag that QAReportSystem::CountMoney matches, which keeps this money
    // apart from what play earned.
    context.Services().Get<MoneyService>().Change(money, true, shell::ESource::QA,
                                                  context.Plix().Signals().Get<shell::MoneyChangedEvent>());
}

// One purchase command per item, with the level count `count` gives it.
template <class Count>
void BuyEveryStuff(shell::IContextForSystems& context, Count count) {
    plix::PlixSignal<StuffPurchaseCmd>& purchases = context.Plix().Signals().Get<StuffPurchaseCmd>();
    // Casts every number from 0 to IdsCount - 1 to an item id, so the ids must run without gaps.
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
        const auto id = static_cast<shell::EStuffId>(i);
        // Each command is filled in right after it is added and before the next Add, so no
        // reference is used across a later Add.
        StuffPurchaseCmd& cmd = purchases.Add();
        cmd.Id = id;
        cmd.LvlCount = count(id);
        cmd.isIAPPurchase = false;
    }
}

}  // namespace

void QaSetup::AddMoney(double fraction) {
    if (shell::IContextForSystems* context = Context("AddMoney")) AddAreaMoney(*context, fraction);
}

void QaSetup::BuyAllStuffsOnce() {
    if (shell::IContextForSystems* context = Context("BuyAllStuffsOnce"))
        BuyEveryStuff(*context, [](shell::EStuffId) { return 1; });
}

void QaSetup::BuyAllStuffsToNextTier() {
    shell::IContextForSystems* context = Context("BuyAllStuffsToNextTier");
    if (context == nullptr) return;
    // The lambda holds this reference only while BuyEveryStuff runs; the level counts are worked
    // out here, when the commands are added, not when they are handled.
    const StuffsService& stuffs = context->Services().Get<StuffsService>();
    BuyEveryStuff(*context, [&stuffs](shell::EStuffId id) {
        // An item still at level 0 asks for its first level only. One already owned asks for what
        // the service reports as missing: with 3 levels to the next tier, LvlCount is 3.
        return stuffs.GetStuffLvl(id) == 0 ? 1 : stuffs.GetStuffLvlCountToNextTier(id);
    });
}

void QaSetup::ToNextArea() {
    shell::IContextForSystems* context = Context("ToNextArea");
    if (context == nullptr) return;
    // A fraction of 1 grants the current area's whole price. It comes before the relocation
    // command, so the amount is worked out for the area being left and the money is there when the
    // command is handled.
    AddAreaMoney(*context, 1);
    context->Plix().Signals().Get<AreaRelocateCmd>().Add();
}

void QaSetup::SkipGoingNarrative() {
    if (shell::IContextForSystems* context = Context("SkipGoingNarrative"))
        context->Plix().Signals().Get<QaNarrativeSkipCmd>().Add();
}

void QaSetup::SubsForceStageComplete() {
    if (shell::IContextForSystems* context = Context("SubsForceStageComplete"))
        context->Plix().Signals().Get<SubsForceStageCompleteCmd>().Add();
}

void QaSetup::ShowProgressiveGoldOffer() {
    shell::IContextForSystems* context = Context("ShowProgressiveGoldOffer");
    if (context == nullptr) return;
    // Asks for the offer directly by id with a fixed stay of kQaOfferSecs, that is 20.
    ShortOfferCreateCmd& cmd = context->Plix().Signals().Get<ShortOfferCreateCmd>().Add();
    cmd.Id = shell::EOfferId::AdGoldProgressive;
    cmd.Duration = kQaOfferSecs;
}

void QaSetup::ShowGiftOffer() {
    // The gift is opened by imitating a tap on its icon, not by a create command, so no duration
    // is set here.
    if (shell::IContextForSystems* context = Context("ShowGiftOffer"))
        context->Plix().Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::Gift;
}

// ---- the competition ----

// The competition's actions act in any state, as the competition's own commands do.
void QaSetup::IconTapped() {
    // Uses the same signal as the gift action above; the icon id alone tells the two apart.
    if (shell::IContextForSystems* context = Context("IconTapped"))
        context->Plix().Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::StreamerCompetition;
}

void QaSetup::ForceStart() {
    if (shell::IContextForSystems* context = Context("ForceStart"))
        context->Plix().Signals().Get<CreateFirstCompetitionCmd>().Add();
}

void QaSetup::ForceEnd() {
    if (shell::IContextForSystems* context = Context("ForceEnd"))
        context->Plix().Signals().Get<CompetitionForceFinishCmd>().Add();
}

void QaSetup::SkipCooldown() {
    if (shell::IContextForSystems* context = Context("SkipCooldown"))
        context->Plix().Signals().Get<CompetitionForceSkipCooldownCmd>().Add();
}

// ---- the game ----

void QaSetup::Restart() {
    // Logged before the context is looked up, so the line appears even when there is no game to
    // restart and no command follows.
    platform::Console::Log(RESTART_LOG);
    shell::IContextForSystems* context = Context("Restart");
    if (context == nullptr) return;
    context->Plix().Signals().Get<GameRestartCmd>().Add();
}

// ---- offers ----

void QaSetup::ShowAdSupplyOffer() {
    shell::IContextForSystems* context = Context("ShowAdSupplyOffer");
    if (context == nullptr) return;
    ShortOfferCreateCmd& cmd = context->Plix().Signals().Get<ShortOfferCreateCmd>().Add();
    cmd.Id = shell::EOfferId::AdSupply;
    cmd.Duration = kQaOfferSecs;
}

// ---- the race ----

RaceService* QaSetup::RaceIn(shell::ERaceState state, std::string_view action, shell::IContextForSystems*& context) {
    // The context goes out through the parameter even when the state check then fails, so callers
    // must test the returned pointer first. A non-null result guarantees that both are usable.
    context = Context(action);
    if (context == nullptr) return nullptr;
    auto& race = context->Services().Get<RaceService>();
    // With the race in Cooldown, for example, RaceWin gets null here and leaves the upgrade counts
    // untouched.
    if (race.GetState() != state) {
        PlixLogger::Warn(ELogTag::Debug, "QaSetup: {0} -> the race is not in {1}", action, plix::EnumToString(state));
        return nullptr;
    }
    return &race;
}

void QaSetup::RaceWin() {
    shell::IContextForSystems* context = nullptr;
    RaceService* race = RaceIn(shell::ERaceState::ActiveRace, "RaceWin", context);
    if (race == nullptr) return;
    // Puts the player ten above the bots before asking for the finish: a bot total of 40 makes the
    // player's count 50. The count is set directly while the finish waits as a command, so the
    // finish is handled with the new figures.
    race->SetPlayerUpgrades(race->GetTotalBotUpgrades() + 10);
    context->Plix().Signals().Get<RaceForceFinish>().Add();
}

void QaSetup::RaceLose() {
    shell::IContextForSystems* context = nullptr;
    RaceService* race = RaceIn(shell::ERaceState::ActiveRace, "RaceLose", context);
    if (race == nullptr) return;
    // The mirror of RaceWin: a player at 40 leads to a bot value of 50, and the player's own count
    // is not changed.
    race->SetBotUpgrades(race->GetPlayerUpgrades() + 10);
    context->Plix().Signals().Get<RaceForceFinish>().Add();
}

void QaSetup::RaceFinish() {
    shell::IContextForSystems* context = nullptr;
    // Ends the race with the counts as they stand, so the outcome is not forced either way.
    if (RaceIn(shell::ERaceState::ActiveRace, "RaceFinish", context) == nullptr) return;
    context->Plix().Signals().Get<RaceForceFinish>().Add();
}

void QaSetup::RaceSkipCooldown() {
    shell::IContextForSystems* context = nullptr;
    // The one race action that needs Cooldown; during an active race it only warns.
    if (RaceIn(shell::ERaceState::Cooldown, "RaceSkipCooldown", context) == nullptr) return;
    context->Plix().Signals().Get<RaceForceSkipCooldown>().Add();
}

// ---- time ----

void QaSetup::SkipTimeOffline(float secs) {
    shell::IContextForSystems* context = Context("SkipTimeOffline");
    if (context == nullptr) return;
    // Only the event is added and no clock is moved here, so the effect comes from whatever
    // handles offline time.
    context->Plix().Signals().Get<shell::OfflineTimePassedEvent>().Add().Secs = secs;
}

void QaSetup::AddGameDeltaSecs(double secs) {
    // Two routes in one action: the stage completion is added as a command for a later run, while
    // the time is passed straight to the service below. Without a game context both calls warn, so
    // one press logs two lines.
    SubsForceStageComplete();
    shell::IContextForSystems* context = Context("AddGameDeltaSecs");
    if (context == nullptr) return;
    context->Services().Get<shell::TimeService>().AddGameDeltaSecs(secs);
}

// ---- the notifications page ----

plix::PlixConsoleNotificationList QaSetup::GenerateNotificationsSchedule() {
    // The hook is tested before the context, so when both are absent only the hook's warning is
    // logged. The empty list keeps the page usable, and the same order holds in the two methods
    // below.
    if (!_notifications.Generate) {
        NoNotificationsHook("GenerateNotificationsSchedule");
        return {};
    }
    shell::IContextForSystems* context = Context("GenerateNotificationsSchedule");
    return context != nullptr ? _notifications.Generate(*context) : plix::PlixConsoleNotificationList{};
}

void QaSetup::ForceUpdateNotificationsSchedule(const plix::PlixConsoleNotificationList& rows) {
    // Calling an empty std::function would throw into the console, hence the early return with a
    // warning. The rows are passed on by reference, so they need to live only for this call.
    if (!_notifications.ForceUpdate) return NoNotificationsHook("ForceUpdateNotificationsSchedule");
    if (shell::IContextForSystems* context = Context("ForceUpdateNotificationsSchedule"))
        _notifications.ForceUpdate(*context, rows);
}

void QaSetup::ClearNotificationSchedule() {
    // Each hook is tested on its own, so a set with only some of them filled still works for
    // those.
    if (!_notifications.Clear) return NoNotificationsHook("ClearNotificationSchedule");
    if (shell::IContextForSystems* context = Context("ClearNotificationSchedule")) _notifications.Clear(*context);
}

}  // namespace tapcast::features
