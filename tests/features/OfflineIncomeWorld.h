/*
 * Gives a test a small running game for offline income that it steps by hand. The constructor
 * fills the configs, the registry and the scene; the test may then change configs; Start creates
 * the services and systems, and each Frame runs the systems and returns what was raised. The parts
 * talk through one shared signals context, which Frame reads before it closes the frame. Gains are
 * measured on the money service, so a payout counts when it is applied, not when it is requested.
 * Start has to come before Frame and before the service accessors.
 */
#pragma once
// The offline income flow over real services and systems, frame by frame in their main-group
// order: reward application, a scripted rewarded-video player standing for the ads module,
// the screen manager, the ad offers reward system, the offline income system and the two
// screen systems. The two offline screens are built in a scene with their buttons, so a test
// taps what a player taps.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/ad-offers-core/Systems/AdOffersRewardSystem.h"
#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ads-rewarded/Commands/AdRewardedStartCmd.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/gold/Services/GoldService.h"
#include "features/money/Services/MoneyService.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/offline-income/Events/OfflineIncomeResultEvent.h"
#include "features/offline-income/RegisterOfflineIncome.h"
#include "features/offline-income/Services/OfflineIncomeService.h"
#include "features/offline-income/Systems/OfflineIncomeSystem.h"
#include "features/offline-income/Systems/UiOfflineBoostScreenSystem.h"
#include "features/offline-income/Systems/UiOfflineIncomeScreenSystem.h"
#include "features/offline-income/UI/UiOfflineBoostScreen.h"
#include "features/offline-income/UI/UiOfflineIncomeScreen.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Systems/RewardsApplySystem.h"
#include "features/subscribers/RegisterSubscribers.h"
#include "features/supplies/Commands/SupplyApplyCmd.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/Canvas.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "tests/features/IncomeTestSupport.h"
#include "tests/features/StuffsWorld.h"
#include "tests/support/TestContextForSystems.h"
#include "ui/screens/UiScreensMap.h"
#include "ui/screens/UiScreensSystem.h"
#include "ui/states/StateGroup.h"

namespace tapcast::features::test {

// Systems and screens see the same context, as in the game.
class OfflineTestContext final : public testing::TestContextForSystems, public shell::IContextForUi {
public:
    // Dereferences `signals`, which is null until OfflineWorld::Start sets it. Start passes this
    // one object to the Init of the systems and of the screens.
    plix::PlixSignalsContext& PlixSignals() const override { return *signals; }
    // These four accessors have nothing to return. Missing must not come back, because running off
    // the end of a function with a reference result is undefined, so code under test has to keep
    // away from them.
    shell::AssetsContext& Assets() const override { Missing("Assets"); }
    ui::IScreenHelper& ScreenHelper() const override { Missing("ScreenHelper"); }
    modules::PaymentsManager& PaymentsManager() const override { Missing("PaymentsManager"); }
    features::LocalizationNarrative& LocalizationNarrative() const override { Missing("LocalizationNarrative"); }

    plix::PlixSignalsContext* signals = nullptr;
};

// Pieces {600 s, K 1}, {3000 s, K 0.5}, {3600 s, K 0.25} in every area; the two-hour cap;
// no boost gift unless a test lowers BoostMinSecs.
inline std::shared_ptr<ConfigOffline> OfflineTestConfig(int areas) {
    auto c = std::make_shared<ConfigOffline>();
    ConfigOffline::OfflineForArea area;
    // The lengths add up to 600 + 3000 + 3600 = 7200 s, the two hours of the cap. Weighted by K
    // they come to 600 + 1500 + 900 = 3000.
    area.SecsAndKPairs = {{600, 1}, {3000, 0.5f}, {3600, 0.25f}};
    // Each area gets its own copy, so a test that edits one area leaves the others as they are.
    c->MoneyByArea.assign(static_cast<std::size_t>(areas), area);
    c->MoneyMinSecs = 60;
    c->MoneyMultForAd = 2;
    c->IsBoostAvailable = true;
    // About 31 years, longer than any believable absence. The boost itself is switched on above,
    // so lowering this one field is enough to bring the gift into play.
    c->BoostMinSecs = 1e9f;
    c->BoostDurationSecs = 1800;
    c->IsMoneyMultForGoldAvailable = true;
    c->MoneyMultForGold = 3;
    c->MoneyMultForGoldCost = 2.5f;
    return c;
}

// The `access` lambda and the context hold pointers into this object, so it has to stay at one
// address. The unique_ptr members rule out copying, and the declared destructor means there is no
// implicit move.
class OfflineWorld {
public:
    OfflineWorld() : host(Frames()), scene(host) {
        engine.Attach(host);
        SetIncomeConfigs(Configs());
        Configs().AdOffers->AdBoostPassiveMult = 2;
        Configs().AdOffers->GoldRewardBasePerArea = {{10, 10}, {20, 20}, {40, 40}};
        Configs().Donates = std::make_shared<ConfigDonates>();
        // Reads Area->Count, so the area config must be in place by now. The offline config gets
        // exactly as many areas as that count.
        Configs().Offline = OfflineTestConfig(Configs().Area->Count);
        Game().Stuffs = StuffsHelper::CreateStuffsModel();
        for (shell::ModelStuff& stuff : Game().Stuffs) stuff.Lvl = 3;
        // Only fills the registry. The services context is built from it in Start, so
        // registrations belong here, ahead of that call.
        RegisterRewardEconomyServices(registry);
        RegisterOfflineIncome(registry);
        BuildScreens();
    }
    // Detaches while the engine and the host are both still alive; the members are destroyed only
    // after this body ends.
    ~OfflineWorld() { engine.Detach(); }

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    ConfigOffline& Offline() { return *contexts.Configs().Offline; }
    shell::ModelGame& Game() { return *contexts.Models().Game; }
    shell::ModelsContext& Models() { return contexts.Models(); }

    // `withScreens` false: a scene without the offline screens.
    void Start(bool withScreens = true) {
        // Built here and not in the constructor, so that a test can change configs and models
        // first and the services are constructed from the changed ones.
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, Configs(), Models());
        context.services = services.get();
        context.configs = &Configs();
        context.signals = &signals;
        // The constructor builds the screen objects either way. With false they are just not
        // registered in `map` and not initialised, so a lookup through `access` meets an empty
        // map.
        if (withScreens) {
            map.Register(*income);
            map.Register(*boost);
            income->Init(context);
            boost->Init(context);
        }
        // The four systems that look up screens share this one map. It is returned by reference,
        // and the context argument is not needed.
        const OfflineScreensAccess access = [this](shell::IContextForSystems&) -> ui::IScreensLookup& { return map; };
        manager = std::make_unique<ui::UiScreensSystem>(access);
        offline = std::make_unique<OfflineIncomeSystem>(access);
        incomeScreenSystem = std::make_unique<UiOfflineIncomeScreenSystem>(access);
        boostScreenSystem = std::make_unique<UiOfflineBoostScreenSystem>(access);
        plix::PlixInjector injector(signals);
        // The list type is spelled out because the pointers have different types and could not be
        // deduced from bare braces. All six systems are injected before the first Init below, so
        // no Init runs on a system that still lacks its signals.
        for (plix::IPlixSystem* s : std::initializer_list<plix::IPlixSystem*>{&apply, manager.get(), &adOffers, offline.get(),
                                                                            boostScreenSystem.get(), incomeScreenSystem.get()})
            injector.Inject(*s);
        apply.Init(context);
        manager->Init(context);
        adOffers.Init(context);
        offline->Init(context);
        boostScreenSystem->Init(context);
        incomeScreenSystem->Init(context);
    }

    // What one frame raised.
    struct FrameResult {
        std::vector<shell::ScreenType> shown;
        std::vector<shell::ScreenType> hidden;
        std::vector<OfflineIncomeResultEvent::EResult> results;
        std::vector<SupplyApplyCmd> supplies;
        // The net change of the money balance during the frame, so money spent in the same frame
        // lowers it.
        float moneyGained = 0;
    };

    // `before` adds what the systems ahead of the reward application would have added.
    FrameResult Frame(const std::function<void(plix::PlixSignalsContext&)>& before = {}) {
        host.Step();
        if (before) before(signals);
        // Taken after `before` has run, so a balance that `before` changes directly is not counted
        // as a gain.
        const float moneyBefore = Money().Money();
        // Runs first, so a reward that a later system requests in this frame can be applied by
        // this system in a following frame at the earliest. PaidWithin sums over several frames
        // for that reason.
        apply.Run();
        // Placed ahead of the ad offers and offline systems, so both can see the watched event in
        // the same frame in which the request is answered.
        PlayAds();
        manager->Run();
        adOffers.Run();
        offline->Run();
        incomeScreenSystem->Run();
        FrameResult out;
        // The signals are copied out here, after all systems have run and before OnFrameEnd, so
        // the result stays usable once the frame is closed.
        for (const auto& e : signals.Get<shell::ScreenShownEvent>()) out.shown.push_back(e.ScreenType);
        for (const auto& e : signals.Get<shell::ScreenHiddenEvent>()) out.hidden.push_back(e.ScreenType);
        for (const auto& e : signals.Get<OfflineIncomeResultEvent>()) out.results.push_back(e.Result);
        for (const auto& e : signals.Get<SupplyApplyCmd>()) out.supplies.push_back(e);
        out.moneyGained = Money().Money() - moneyBefore;
        signals.OnFrameEnd();
        return out;
    }

    // The player was away `secs` seconds: the offline system's event, then frames until the
    // pending payout has settled into a screen or a payment.
    FrameResult Away(float secs) {
        // Runs a single Frame, with the event raised before the first system runs. Further frames
        // are for the caller to step, for example with PaidWithin.
        return Frame([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
    }

    // Frames until the money of a payout arrived; the sum of what they gained.
    float PaidWithin(int frames, std::vector<OfflineIncomeResultEvent::EResult>* results = nullptr) {
        float gained = 0;
        // Runs all the frames asked for and does not stop at the first payment, so a payment made
        // twice within the span shows up in the sum.
        for (int i = 0; i < frames; ++i) {
            const FrameResult f = Frame();
            gained += f.moneyGained;
            if (results != nullptr) results->insert(results->end(), f.results.begin(), f.results.end());
        }
        return gained;
    }

    // How the scripted ad player answers the next rewarded requests: true pays, false closes
    // without the reward.
    std::optional<bool> nextAdRewarded = true;
    // Counts each request, with or without a reward, and is not reset between frames.
    int adsRequested = 0;

    // This accessor and the next two dereference `services`, which is null before Start.
    OfflineIncomeService& Service() { return services->Get<OfflineIncomeService>(); }
    MoneyService& Money() { return services->Get<MoneyService>(); }
    IncomeService& Income() { return services->Get<IncomeService>(); }
    plix::PlixSignalsContext& Signals() { return signals; }

    // The money the pieces give for `secs` of plain passive income.
    float PiecesMoney(float secs) { return Service().GetMoneyRewardForSecs(secs); }

    // These pointers do not own anything. BuildScreens sets them to components and objects living
    // in `scene`, so they are valid from the end of the constructor, even before Start.
    UiOfflineIncomeScreen* income = nullptr;
    UiOfflineBoostScreen* boost = nullptr;
    ui::UiButton* collect = nullptr;
    ui::UiButton* close = nullptr;
    ui::UiButton* gold = nullptr;
    ui::UiButton* takeFree = nullptr;
    ui::UiButton* dynamicCollect = nullptr;
    UiAdButton* ad = nullptr;
    UiAdButton* dynamicAd = nullptr;
    ui::UiButton* boostTake = nullptr;
    platform::scene::Label* moneyText = nullptr;
    platform::scene::Label* headText = nullptr;
    platform::scene::Label* dynamicText = nullptr;
    platform::LocalizedTextComponent* adMultText = nullptr;
    platform::LocalizedTextComponent* goldText = nullptr;
    platform::LocalizedTextComponent* boostDesc = nullptr;
    ui::StateGroup* layout = nullptr;
    platform::scene::SceneObject* banner = nullptr;

private:
    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings s;
        // Each Step advances simulated time by a fixed amount, so results do not depend on the
        // speed of the machine: 20 frames add up to 1.
        s.simulatedDelta = 0.05;
        return s;
    }

    template <class T>
    T& Child(platform::scene::SceneObject& parent, const char* name) {
        return scene.CreateUiObject(name, &parent).AddComponent<T>();
    }

    UiAdButton& AdButton(platform::scene::SceneObject& parent, const char* name) {
        platform::scene::SceneObject& object = scene.CreateUiObject(name, &parent);
        UiAdButton& button = object.AddComponent<UiAdButton>();
        // The parts are bare objects that give the button something to refer to; each ad button
        // has its own four.
        button._bodyGO = &scene.CreateUiObject("body", &object);
        button._loadingGO = &scene.CreateUiObject("loading", &object);
        button._btnStateRegular = &scene.CreateUiObject("video", &object);
        button._btnStateAdSkipTicket = &scene.CreateUiObject("ticket", &object);
        return button;
    }

    // Wires the screens' fields by hand. It has to finish before Start, where the screens' Init
    // runs.
    void BuildScreens() {
        platform::scene::SceneObject& root = scene.CreateUiObject("offline income");
        platform::scene::Canvas& canvas = root.AddComponent<platform::scene::Canvas>();
        income = &root.AddComponent<UiOfflineIncomeScreen>();
        income->Shower().AddCanvas(canvas);
        collect = &Child<ui::UiButton>(root, "collect");
        close = &Child<ui::UiButton>(root, "close");
        gold = &Child<ui::UiButton>(root, "gold");
        takeFree = &Child<ui::UiButton>(root, "free");
        dynamicCollect = &Child<ui::UiButton>(root, "dynamic collect");
        ad = &AdButton(root, "ad");
        dynamicAd = &AdButton(root, "dynamic ad");
        moneyText = &Child<platform::scene::Label>(root, "money");
        income->_collectButton = collect;
        income->_closeButton = close;
        income->_goldButton = gold;
        income->_freeButton = takeFree;
        income->_dynamicRv_collectBtn = dynamicCollect;
        // The screen takes lists of ad buttons, head texts and ad multiplier texts; one entry of
        // each is enough here.
        income->_uiAdButtons = {ad};
        income->_dynamicRv_RvBtn = dynamicAd;
        income->_moneyText = moneyText;
        headText = &Child<platform::scene::Label>(root, "head");
        income->_headTexts = {headText};
        dynamicText = &Child<platform::scene::Label>(root, "dynamic text");
        income->_dynamicRv_RvBtnText = dynamicText;
        adMultText = &Child<platform::LocalizedTextComponent>(root, "ad mult");
        // Tests that read these texts must fill the same table and key, as OfflineScreensTest does
        // for `offline_ad`, `offline_gold` and `offline_boost`.
        adMultText->SetReference("TextTable", "offline_ad");
        income->_adButtonTextLocalizes = {adMultText};
        goldText = &Child<platform::LocalizedTextComponent>(root, "gold text");
        goldText->SetReference("TextTable", "offline_gold");
        income->_goldMultTextLocalize = goldText;
        layout = &Child<ui::StateGroup>(root, "layout");
        // One state for each of the layouts the tests name: Base, Gold, DynamicRv and NoAds. The
        // tests compare State() with the enum value cast to int.
        layout->States().resize(4);
        income->_buttonsStateGroup = layout;
        // The object is kept, not only its component, because tests read from it whether the
        // banner is active.
        banner = &scene.CreateUiObject("banner", &root);
        banner->AddComponent<UiNoAdsFullBanner>();
        income->_noAdsFullBanner = banner->GetComponent<UiNoAdsFullBanner>();

        platform::scene::SceneObject& boostRoot = scene.CreateUiObject("offline boost");
        platform::scene::Canvas& boostCanvas = boostRoot.AddComponent<platform::scene::Canvas>();
        boost = &boostRoot.AddComponent<UiOfflineBoostScreen>();
        boost->Shower().AddCanvas(boostCanvas);
        boostTake = &Child<ui::UiButton>(boostRoot, "take");
        boost->_takeButton = boostTake;
        boostDesc = &Child<platform::LocalizedTextComponent>(boostRoot, "desc");
        boostDesc->SetReference("TextTable", "offline_boost");
        boost->_descLocalize = boostDesc;
    }

    // Stands for the rewarded-video runner: each request is answered at once as scripted.
    void PlayAds() {
        for (AdRewardedStartCmd& cmd : signals.Get<AdRewardedStartCmd>()) {
            ++adsRequested;
            // The script is not used up: it answers every request until a test changes it, and an
            // empty value acts like false. The event carries the request's Id, so the answer can
            // be matched to its request.
            if (nextAdRewarded.value_or(false)) signals.Get<AdWatchedEvent>().Add().Id = cmd.Id;
            // Called whether or not the reward was given, since the loading ends in both cases; a
            // request may come without a callback.
            if (cmd.CbVisualLoadingEnd) cmd.CbVisualLoadingEnd();
        }
    }

    // The order of these members matters, as they are destroyed from the bottom up: the systems go
    // before the map, context, signals and services they were given, and the scene goes before the
    // host it was built on.
    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    OfflineTestContext context;
    ui::UiScreensMap map;
    RewardsApplySystem apply;
    AdOffersRewardSystem adOffers;
    std::unique_ptr<ui::UiScreensSystem> manager;
    std::unique_ptr<OfflineIncomeSystem> offline;
    std::unique_ptr<UiOfflineIncomeScreenSystem> incomeScreenSystem;
    std::unique_ptr<UiOfflineBoostScreenSystem> boostScreenSystem;
};

}  // namespace tapcast::features::test
