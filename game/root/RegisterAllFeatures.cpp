/*
 * Fills the systems and services registries by calling the features one after another, and hands
 * them accessors for the parts of the UI they use. The accessors written here are functions of the
 * systems' context, not objects, so registration itself needs no UI. The order of the calls does
 * not decide the order in which systems run, which comes from the group tables by name. It can
 * matter for observers, as those aimed at the same place keep the registry's order. Leaving a call
 * out raises no error when the groups are filled; its systems are just skipped.
 */
#include "game/root/RegisterAllFeatures.h"

#include <stdexcept>

#include "features/ad-boosts/RegisterAdBoosts.h"
#include "features/ad-multi-rv/RegisterAdMultiRv.h"
#include "features/ad-offers-core/RegisterAdOffersCore.h"
#include "features/ad-progressive-gold/RegisterAdProgressiveGold.h"
#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ad-stuff/RegisterAdStuff.h"
#include "features/ad-no-ads-inter/RegisterAdNoAdsInter.h"
#include "features/ads-inters/RegisterAdsInters.h"
#include "features/no-ads-inter/RegisterNoAdsInter.h"
#include "features/analytics/RegisterAnalytics.h"
#include "features/ads-rewarded/RegisterAdsRewarded.h"
#include "features/area/RegisterArea.h"
#include "features/audio/RegisterAudio.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/game-restart/RegisterGameRestart.h"
#include "features/gold/RegisterGold.h"
#include "features/income/RegisterIncome.h"
#include "features/money/RegisterMoney.h"
#include "features/money-bubble/RegisterMoneyBubble.h"
#include "features/narrative/RegisterNarrative.h"
#include "features/no-ads-full/RegisterNoAdsFull.h"
#include "features/offline-income/RegisterOfflineIncome.h"
#include "features/qa-auto-test/RegisterQaAutoTest.h"
#include "features/qa-report/RegisterQaReport.h"
#include "features/rewards/RegisterRewards.h"
#include "features/stuffs/RegisterStuffs.h"
#include "features/subscribers/RegisterSubscribers.h"
#include "features/supplies/RegisterSupplies.h"
#include "features/tap-hold/RegisterTapHold.h"
#include "features/tasks/RegisterTasks.h"
#include "features/tutorial/RegisterTutorial.h"
#include "features/upgrades/RegisterUpgrades.h"
#include "features/donate/RegisterDonate.h"
#include "features/triggers/RegisterTriggers.h"
#include "features/vibration/RegisterVibration.h"
#include "features/world-stuffs/RegisterWorldStuffs.h"
#include "features/boosters-shop/RegisterBoostersShop.h"
#include "features/donate-shop/RegisterDonateShop.h"
#include "features/settings/RegisterSettings.h"
#include "features/rate/RegisterRate.h"
#include "features/privacy-policy/RegisterPrivacyPolicy.h"
#include "game/root/startup/ILoadingSplash.h"
#include "features/game-stats/RegisterGameStats.h"
#include "features/random-offers/RegisterRandomOffers.h"
#include "features/short-offers/RegisterShortOffers.h"
#include "features/donate-offers-core/RegisterDonateOffersCore.h"
#include "features/donate-offer-money/RegisterDonateOfferMoney.h"
#include "features/donate-offer-special/RegisterDonateOfferSpecial.h"
#include "features/donate-offer-starterpack/RegisterDonateOfferStarterPack.h"
#include "features/donate-offer-triple/RegisterDonateOfferTriple.h"
#include "features/donate-offer-welcome/RegisterDonateOfferWelcome.h"
#include "features/race/RegisterRace.h"
#include "game/root/notifications/NotificationService.h"
#include "features/streamer-competition/RegisterStreamerCompetition.h"
#include "game/root/notifications/RegisterNotifications.h"
#include "features/gift/RegisterGift.h"
#include "features/promo/RegisterPromo.h"
#include "game/root/ui/GameUiPanelsAccess.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/services/ShellServices.h"
#include "game/shell/startup/RegisterShellStartup.h"
#include "game/shell/time/ShellSystems.h"
#include "ui/panels/RegisterUiPanels.h"
#include "ui/screens/RegisterUiScreens.h"
#include "ui/screens/UiScreenLocker.h"

namespace tapcast::root {

// Has to run before a PlixContext is built from `systems`, because that constructor creates the
// system objects from what is registered by then. A new system also needs its name in one of the
// group tables, as the registry from CreateRegistry accepts no other names.
void RegisterAllFeatures(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    const ui::UiPanelsAccess panels = GameUiPanelsAccess();
    // Captures nothing, so copies kept by the features stay valid after this function returns. The
    // UI is looked up on each call and comes back as the screens interface; while a GameContext
    // has no UI yet, its Ui() throws.
    const auto screens = [](shell::IContextForSystems& context) -> ui::IScreensLookup& { return context.Ui(); };
    shell::RegisterShellServices(services);
    shell::RegisterShellSystems(systems);
    shell::RegisterShellScreens(services);
    shell::RegisterShellStartup(systems);
    RegisterNotifications(systems, services);
    features::RegisterAudio(systems);
    features::RegisterVibration(systems);
    features::RegisterRewards(systems, services);
    features::RegisterMoney(systems, services);
    features::RegisterSubscribers(systems, services, screens);
    features::RegisterStuffs(systems, services, panels.MainPanels, screens);
    // The ad-for-equipment offer is registered in two parts: this call gets the services registry
    // alone, and RegisterAdStuffSystems further down gets the systems. A change to the feature has
    // to look at both places.
    features::RegisterAdStuff(services);
    features::RegisterNarrative(systems, services, screens);
    features::RegisterArea(systems, services, panels.MainPanels, screens);
    features::RegisterFireboost(systems, services, panels.MainPanels, screens);
    // Upgrades, and the supplies after them, are split as well: these calls get no UI accessor,
    // while RegisterUpgradesUi and RegisterSuppliesUi below get the screens, and the supplies the
    // main panels too.
    features::RegisterUpgrades(systems, services);
    features::RegisterSupplies(systems, services);
    features::RegisterIncome(systems, services);
    features::RegisterGold(systems, services);
    // Gets the services alone; RegisterAdBoostsSystems below gets the systems and the UI
    // accessors.
    features::RegisterAdBoosts(services);
    features::RegisterAdMultiRv(systems, services, panels.MainPanels, screens);
    features::RegisterAdsRewarded(systems);
    features::RegisterAdOffersCore(systems, screens);
    features::RegisterOfflineIncome(systems, services, screens);
    features::RegisterAdSkipTickets(systems, services, panels.MainPanels);
    features::RegisterWorldStuffs(systems);
    features::RegisterTapHold(systems, services, panels.MainPanels);
    features::RegisterDonate(systems, services);
    features::RegisterTriggers(systems, services);
    features::RegisterMoneyBubble(systems, services, panels.MainPanels, screens);
    // The no-ads-full product's offer, purchase, banners and screen.
    features::RegisterNoAdsFull(systems, services, screens);
    // The boosters shop with its upgrades and supplies tabs, the supplies' side icons, and the
    // donation shop.
    features::RegisterUpgradesUi(systems, screens);
    features::RegisterSuppliesUi(systems, panels.MainPanels, screens);
    features::RegisterBoostersShop(systems, panels.MainPanels, screens);
    features::RegisterDonateShop(systems, services, panels.MainPanels, screens);
    // Gathers the tutorial's UI lookups in one value. It is a local, so whatever has to outlast
    // RegisterTutorial must be a copy of it or of its members, not a pointer to it; the lambdas
    // themselves capture nothing and can be copied freely.
    features::UiTutorialAccess tutorialUi;
    tutorialUi.TutorialOverlay = [](shell::IContextForSystems& context) -> features::UiTutorialOverlay& {
        return context.Ui().TutorialOverlay();
    };
    tutorialUi.HoldHint = [](shell::IContextForSystems& context) -> features::UiHoldHint& { return context.Ui().HoldHint(); };
    tutorialUi.ScreenLocker = [](shell::IContextForSystems& context) -> ui::UiScreenLocker& {
        // UiContext gives the locker as a pointer that may be null, while this accessor promises a
        // reference, so null has to be caught before the dereference. A missing locker therefore
        // shows up when the accessor is first called, not during registration.
        ui::UiScreenLocker* locker = context.Ui().ScreenLocker();
        if (locker == nullptr) throw std::logic_error("UiContext: the screen locker is not set.");
        return *locker;
    };
    tutorialUi.Screens = screens;
    features::RegisterTutorial(systems, services, tutorialUi);
    features::RegisterSettings(systems, services, screens);
    features::RegisterQaAutoTest(systems);
    // The id is read from the services of the context passed in, at the time of the call. Keeping
    // the NotificationService itself would tie analytics to one game initialisation, as
    // SetServices brings in a new services context at each one.
    features::RegisterAnalytics(systems, services, [](shell::IContextForSystems& context) {
        return context.Services().Get<NotificationService>().GetShownNotificationsId();
    });
    features::RegisterRate(systems, services);
    features::RegisterPrivacyPolicy(systems, services, [](shell::IContextForSystems& context, float secs) {
        // Without a splash the request is dropped and the caller is not told, unlike the missing
        // screen locker above, which throws.
        if (ILoadingSplash* splash = context.Ui().LoadingSplash()) splash->StartShowFor(secs);
    });
    // Gets the main panels, which RegisterSubscribers above is not given.
    features::RegisterSubscribersBar(systems, panels.MainPanels);
    features::RegisterPiggyNotif(systems, panels.MainPanels);
    features::RegisterGameRestart(systems, services, panels.MainPanels, screens);
    // Here, and for the race and the streamer competition, the screens come before the main
    // panels; the other calls that take both have them the other way round. Check the order when
    // copying a line.
    features::RegisterTasks(systems, services, screens, panels.MainPanels);
    // The timed side-icon offers and their random generator.
    features::RegisterShortOffers(systems, panels.MainPanels);
    features::RegisterRandomOffers(systems);
    // The game time of the last watched ad.
    features::RegisterGameStats(systems, services);
    features::RegisterDonateOffersCore(systems, services, screens);
    // The ad boosts' count-down, their side icons and offer screens.
    features::RegisterAdBoostsSystems(systems, panels.MainPanels, screens);
    features::RegisterRace(systems, services, screens, panels.MainPanels);
    // The ad-for-equipment offer's start, states and free raise.
    features::RegisterAdStuffSystems(systems);
    // Interstitial pacing, the no-interstitials product and the cumulative offer that earns a
    // period without interstitials.
    features::RegisterAdsInters(systems, services);
    features::RegisterNoAdsInter(systems, services, panels.MainPanels, screens);
    features::RegisterAdNoAdsInter(systems, services, panels.MainPanels, screens);
    features::RegisterStreamerCompetition(systems, services, screens, panels.MainPanels);
    // The free gift and the end-of-content promo.
    features::RegisterGift(systems, screens);
    features::RegisterPromo(systems, panels.MainPanels);
    // The welcome, starter pack and triple purchase offers' icons and screens.
    features::RegisterDonateOfferWelcome(systems, panels.MainPanels, screens);
    features::RegisterDonateOfferStarterPack(systems, panels.MainPanels, screens);
    features::RegisterDonateOfferTriple(systems, panels.MainPanels, screens);
    // The progressive gold chain that stands in for the gold offer.
    features::RegisterAdProgressiveGold(systems, services, screens);
    ui::RegisterUiScreens(systems, screens);
    // Gets the whole panels access, where the feature calls pass its MainPanels part alone.
    ui::RegisterUiPanels(systems, panels);
    // The special and money offers' icons and screens.
    features::RegisterDonateOfferSpecial(systems, panels.MainPanels, screens);
    features::RegisterDonateOfferMoney(systems, panels.MainPanels, screens);
    // The QA report of test builds.
    features::RegisterQaReport(systems, services);
}

}  // namespace tapcast::root
