// The fireboost offer screen over the real flow: the screen manager shows it, its buttons add
// their commands, the ad offers' reward system turns a watched video or a take-free into the
// fireboost reward, the reward application starts the fireboost, and the screen closes once
// it is going. A scripted rewarded-video player stands for the ads module.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ad-offers-core/Events/AdOfferDeniedEvent.h"
#include "features/ad-offers-core/Systems/AdOffersRewardSystem.h"
#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ad-boosts/RegisterAdBoosts.h"
#include "features/ads-rewarded/Commands/AdRewardedStartCmd.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/fireboost/Systems/FireboostSystem.h"
#include "features/fireboost/Systems/UiFireboostScreenSystem.h"
#include "features/fireboost/UI/UiAdFireboostScreen.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/no-ads-full/UI/UiNoAdsSwitcher.h"
#include "features/rewards/Configs/ConfigRewardAssets.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Systems/RewardsApplySystem.h"
#include "features/subscribers/RegisterSubscribers.h"
#include "features/supplies/RegisterSupplies.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "tests/features/IncomeTestSupport.h"
#include "tests/features/OfflineIncomeWorld.h"
#include "tests/features/StuffsWorld.h"
#include "tests/support/TestContextForSystems.h"
#include "ui/screens/UiScreensMap.h"
#include "ui/screens/UiScreensSystem.h"

namespace tapcast::features::test {
namespace {

constexpr shell::ScreenType kScreen = shell::ScreenType::Of<UiAdFireboostScreen>();

// A test first sets the saved model, then calls Start, Show, taps a button through its OnClick and
// lets Settle run the frames. Tests read the screen's parts through the pointers and the ad
// requests through the counter.
class FireboostOfferTest : public ::testing::Test {
protected:
    // What one frame reported, copied out of the signals before the frame's end is signalled to
    // them.
    struct FrameResult {
        std::vector<shell::ScreenType> shown;
        std::vector<shell::ScreenType> hidden;
        std::vector<bool> fireboostChanges;
        int denied = 0;
    };

    FireboostOfferTest() : host(Frames()), scene(host) {
        engine.Attach(host);
        // The text component finds its entry through the current tables. With a multiplier of 2
        // and 60 seconds the pattern becomes "x2 for 60 s".
        tables.MakeCurrent();
        tables.SetEntry("en", "TextTable", "fireboost_offer", "x{MULT} for {SECS} s");
        SetIncomeConfigs(Configs());
        // The fireboost upgrades add nothing: the offer is the reward's own x2 for 60 s.
        std::vector<ConfigUpgrade> upgrades(16);
        for (ConfigUpgrade& u : upgrades) {
            u.LvlsCount = 5;
            u.CostBase = 10;
            u.CostDelta = 5;
            u.ValueBase = 1;
        }
        // The list is indexed by upgrade id, so both ids must lie below its 16 entries. With a
        // base value of 0 at these two, the multiplier stays 2 + 0 and the duration 60 + 0.
        for (const shell::EUpgradeId id : {shell::EUpgradeId::FireboostMult, shell::EUpgradeId::FireboostDuration})
            upgrades[static_cast<std::size_t>(id)].ValueBase = 0;
        Configs().Upgrades = std::make_shared<ConfigUpgrades>(std::move(upgrades));
        Configs().Donates = std::make_shared<ConfigDonates>();
        Configs().Donates->UseNoAdsFull = true;
        shell::RewardFireboostAd reward;
        reward.MultBase = 2;
        reward.DurationBase = 60;
        // Well above the 60 seconds of one reward, so the limit does not cut what these tests
        // measure.
        reward.MaxDuration = 600;
        Configs().AdOffers->AdFireboostReward = std::make_shared<ConfigRewardFireboostAd>(reward);
        Game().Stuffs = StuffsHelper::CreateStuffsModel();
        for (shell::ModelStuff& stuff : Game().Stuffs) stuff.Lvl = 3;
        RegisterRewardEconomyServices(registry);
        BuildScreen();
    }
    // The constructor attached the engine to the host; it is detached here while both members are
    // still alive.
    ~FireboostOfferTest() override { engine.Detach(); }

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    shell::ModelGame& Game() { return *contexts.Models().Game; }
    // Usable only after Start, which creates the services.
    FireboostService& Fireboost() { return services->Get<FireboostService>(); }

    // Kept apart from the constructor so that a test can change the game model before the services
    // and the screen first see it. The context is filled before anything is initialised with it.
    void Start() {
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(),
                                                            contexts.Models());
        context.services = services.get();
        context.configs = &Configs();
        context.signals = &signals;
        // The screen has to be in the map before the systems run, because both screen systems look
        // screens up there.
        map.Register(*screen);
        screen->Init(context);
        // Ignores the context passed in and returns the fixture's own map. It captures this, so
        // the systems holding it must not outlive the fixture.
        const UiFireboostScreenSystem::ScreensAccess access = [this](shell::IContextForSystems&) -> ui::IScreensLookup& {
            return map;
        };
        manager = std::make_unique<ui::UiScreensSystem>(access);
        screenSystem = std::make_unique<UiFireboostScreenSystem>(access);
        plix::PlixInjector injector(signals);
        // Each system is given the shared signals before its Init and first Run; the same five
        // systems are run by Frame.
        for (plix::IPlixSystem* s :
             std::initializer_list<plix::IPlixSystem*>{&apply, manager.get(), &adOffers, &fireboost, screenSystem.get()})
            injector.Inject(*s);
        apply.Init(context);
        manager->Init(context);
        adOffers.Init(context);
        fireboost.Init(context);
        screenSystem->Init(context);
    }

    // One frame in main-group order; `before` adds what a tap or an earlier system adds.
    FrameResult Frame(const std::function<void(plix::PlixSignalsContext&)>& before = {}) {
        // The order carries the flow. A tap's commands are there before any system runs, and the
        // ad player answers a request before the ad offers system looks for watched videos. That
        // system runs after the reward application, so a reward it hands over is applied in the
        // next frame at the earliest, which is why a tap needs several frames to settle.
        host.Step();
        if (before) before(signals);
        apply.Run();
        PlayAds();
        manager->Run();
        adOffers.Run();
        fireboost.Run();
        screenSystem->Run();
        // The results must be gathered before OnFrameEnd, which closes the frame for the signals.
        FrameResult out;
        for (const auto& e : signals.Get<shell::ScreenShownEvent>()) out.shown.push_back(e.ScreenType);
        for (const auto& e : signals.Get<shell::ScreenHiddenEvent>()) out.hidden.push_back(e.ScreenType);
        for (const auto& e : signals.Get<shell::FireboostStateChangedEvent>()) out.fireboostChanges.push_back(e.IsGoing);
        // Denials of other offers are not counted.
        for (const auto& e : signals.Get<AdOfferDeniedEvent>())
            if (e.Id == shell::EOfferId::AdFireboost) ++out.denied;
        signals.OnFrameEnd();
        return out;
    }

    // Frames until the screen reports shown (the manager may wait a frame).
    void Show() {
        // The command is added through the hook, so it is present when the screen manager runs in
        // the same frame.
        FrameResult f = Frame([](plix::PlixSignalsContext& s) { s.Get<shell::ScreenShowCmd>().Add().ScreenType = kScreen; });
        // Stops at the first frame that reports a screen and gives up after five more. The fatal
        // check after it needs a function returning void, hence no result from Show.
        for (int i = 0; i < 5 && f.shown.empty(); ++i) f = Frame();
        ASSERT_EQ(f.shown, std::vector{kScreen});
    }

    // Frames after a tap until the fireboost goes; the frames' results merged.
    FrameResult Settle(int frames = 6) {
        // All frames are run even when the fireboost has already started, so a second start or a
        // second closing would appear in the merged lists. Six frames of 0.05 s take 0.3 s of
        // simulated time. Screens shown in the meantime are not merged.
        FrameResult all;
        for (int i = 0; i < frames; ++i) {
            FrameResult f = Frame();
            all.hidden.insert(all.hidden.end(), f.hidden.begin(), f.hidden.end());
            all.fireboostChanges.insert(all.fireboostChanges.end(), f.fireboostChanges.begin(), f.fireboostChanges.end());
            all.denied += f.denied;
        }
        return all;
    }

    // The switcher's state and both objects have to agree, so a layout that is switched only
    // halfway does not count as free.
    bool IsFreeLayout() const { return switcher->IsNoAdsState() && freeObject->ActiveSelf() && !adObject->ActiveSelf(); }

    // Read when a request is played and kept until a test changes it; false stands for a video
    // closed early.
    bool nextAdRewarded = true;
    int adsRequested = 0;

    // Plain pointers to objects and components that belong to the scene; they are set by
    // BuildScreen in the constructor.
    UiAdFireboostScreen* screen = nullptr;
    UiAdButton* ad = nullptr;
    ui::UiButton* takeFree = nullptr;
    ui::UiButton* close = nullptr;
    UiNoAdsSwitcher* switcher = nullptr;
    platform::scene::SceneObject* adObject = nullptr;
    platform::scene::SceneObject* freeObject = nullptr;
    platform::scene::SceneObject* banner = nullptr;
    platform::LocalizedTextComponent* text = nullptr;

private:
    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings s;
        // Fixes the length of each frame, so the time that passes depends on the number of frames
        // and not on the machine.
        s.simulatedDelta = 0.05;
        return s;
    }

    // Makes by hand the objects and references the screen works with. It has to be done before
    // Start, where the screen's Init runs.
    void BuildScreen() {
        platform::scene::SceneObject& root = scene.CreateUiObject("fireboost offer");
        platform::scene::Canvas& canvas = root.AddComponent<platform::scene::Canvas>();
        screen = &root.AddComponent<UiAdFireboostScreen>();
        screen->Shower().AddCanvas(canvas);
        adObject = &scene.CreateUiObject("ad", &root);
        ad = &adObject->AddComponent<UiAdButton>();
        ad->_bodyGO = &scene.CreateUiObject("body", adObject);
        ad->_loadingGO = &scene.CreateUiObject("loading", adObject);
        ad->_btnStateRegular = &scene.CreateUiObject("video", adObject);
        ad->_btnStateAdSkipTicket = &scene.CreateUiObject("ticket", adObject);
        freeObject = &scene.CreateUiObject("take free", &root);
        takeFree = &freeObject->AddComponent<ui::UiButton>();
        close = &scene.CreateUiObject("close", &root).AddComponent<ui::UiButton>();
        switcher = &scene.CreateUiObject("switcher", &root).AddComponent<UiNoAdsSwitcher>();
        // The video button and the take-free button are in opposite lists, so one switch of the
        // state exchanges them. IsFreeLayout checks exactly this pair.
        switcher->_adsOnGOes = {adObject};
        switcher->_adsOffGOes = {freeObject};
        banner = &scene.CreateUiObject("banner", &root);
        banner->AddComponent<UiNoAdsFullBanner>();
        text = &scene.CreateUiObject("text", &root).AddComponent<platform::LocalizedTextComponent>();
        // Must name the same table and key as the entry set in the constructor, or the announced
        // text would not be found.
        text->SetReference("TextTable", "fireboost_offer");
        screen->_adButton = ad;
        screen->_takeFreeButton = takeFree;
        screen->_closeButton = close;
        screen->_noAdsSwitcher = switcher;
        screen->_noAdsFullBanner = banner->GetComponent<UiNoAdsFullBanner>();
        screen->_textLocalize = text;
    }

    void PlayAds() {
        // Plays every request of the frame at once. Only a rewarded one adds a watched event, and
        // it carries the request's id so that the offer it belongs to can be found.
        for (AdRewardedStartCmd& cmd : signals.Get<AdRewardedStartCmd>()) {
            ++adsRequested;
            if (nextAdRewarded) signals.Get<AdWatchedEvent>().Add().Id = cmd.Id;
            // The callback is optional, and it is called whether or not the video was rewarded, so
            // the requester is told of the end of loading in both cases.
            if (cmd.CbVisualLoadingEnd) cmd.CbVisualLoadingEnd();
        }
    }

    // Declared before the scene, which is constructed over it and must be destroyed before it.
    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    platform::Localization tables;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    // Comes after the contexts and the registry it is built from, so it is destroyed before them.
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    OfflineTestContext context;  // a systems and UI context of the tests
    ui::UiScreensMap map;
    RewardsApplySystem apply;
    AdOffersRewardSystem adOffers;
    FireboostSystem fireboost;
    // The two screen systems are created in Start, as their constructors need the access function
    // made there; the other systems are plain members.
    std::unique_ptr<ui::UiScreensSystem> manager;
    std::unique_ptr<UiFireboostScreenSystem> screenSystem;
};

// The first showing ever is the gift: the take-free button even for a player without
// no-ads, the flag saved at once; taking it starts the fireboost the screen announced and
// closes the screen.
TEST_F(FireboostOfferTest, TheFirstShowingGivesTheFireboostWithoutAVideo) {
    Start();
    ASSERT_FALSE(Game().IsFireboostGiftActivated);
    Show();
    // The flag is set by the showing alone: no button has been tapped yet.
    EXPECT_TRUE(Game().IsFireboostGiftActivated);
    EXPECT_TRUE(IsFreeLayout());
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_EQ(text->LastText(), "x2 for 60 s");

    // The tap happens between frames; what it adds waits in the signals for the first frame of
    // Settle.
    takeFree->OnClick().Invoke();
    const FrameResult settled = Settle();
    EXPECT_EQ(adsRequested, 0);
    // Exactly one change, to going: the fireboost neither starts twice nor stops within the
    // settling frames.
    EXPECT_EQ(settled.fireboostChanges, std::vector{true});
    EXPECT_EQ(settled.hidden, std::vector{kScreen});
    EXPECT_TRUE(Fireboost().IsGoing());
    EXPECT_FLOAT_EQ(Fireboost().CurrentMult(), 2);
    // A few frames have already used up some of the 60 seconds, so the check leaves a second of
    // room.
    EXPECT_NEAR(Fireboost().CurrentSecsLeft(), 60, 1);
}

// Later showings offer the video (and the no-ads banner while that product is on sale); a
// watched video starts the fireboost, a closed screen reports the offer denied.
TEST_F(FireboostOfferTest, LaterShowingsAskForAVideoOrReportTheOfferDenied) {
    // Set before the first showing, so the gift is already spent and the ordinary layout must
    // appear.
    Game().IsFireboostGiftActivated = true;
    Start();
    Show();
    EXPECT_FALSE(IsFreeLayout());
    EXPECT_TRUE(adObject->ActiveSelf());
    EXPECT_TRUE(banner->ActiveSelf());

    close->OnClick().Invoke();
    FrameResult settled = Settle();
    // One closing makes one denial, even though several frames run after it.
    EXPECT_EQ(settled.denied, 1);
    EXPECT_EQ(settled.hidden, std::vector{kScreen});
    EXPECT_FALSE(Fireboost().IsGoing());

    // A video closed early pays nothing and leaves the screen open.
    Show();
    // The same screen is opened again, now with a player that answers the request without a
    // watched event.
    nextAdRewarded = false;
    ad->OnClick().Invoke();
    settled = Settle();
    // The counter runs through the whole test: the closing above requested no video, and this tap
    // is the first request.
    EXPECT_EQ(adsRequested, 1);
    EXPECT_TRUE(settled.hidden.empty());
    EXPECT_FALSE(Fireboost().IsGoing());

    nextAdRewarded = true;
    // The screen stayed open after the unrewarded video, so the same button can be tapped again
    // without another showing.
    ad->OnClick().Invoke();
    settled = Settle();
    EXPECT_EQ(adsRequested, 2);
    EXPECT_EQ(settled.fireboostChanges, std::vector{true});
    EXPECT_EQ(settled.hidden, std::vector{kScreen});
    EXPECT_FLOAT_EQ(Fireboost().CurrentMult(), 2);
}

// An owner of the no-ads-full product always gets the take-free button, and no banner.
TEST_F(FireboostOfferTest, AnOwnerOfNoAdsTakesItFreeEveryTime) {
    // With the gift already spent, the free layout can come only from the ownership set on the
    // next line.
    Game().IsFireboostGiftActivated = true;
    Game().IsNoAdsFullPurchased = true;
    Start();
    Show();
    EXPECT_TRUE(IsFreeLayout());
    EXPECT_FALSE(banner->ActiveSelf());
    takeFree->OnClick().Invoke();
    Settle();
    EXPECT_TRUE(Fireboost().IsGoing());
    // The reward came by the take-free path, without a single request to the ad player.
    EXPECT_EQ(adsRequested, 0);
}

}  // namespace
}  // namespace tapcast::features::test
