/*
 * Builds a running game around the offer life cycle and gives tests ways to step it and see what
 * came out. The constructor puts configs and services in place, builds the UI tree, places the
 * systems and only then starts the world. The fixture icon systems lend icons from a pool, while
 * the fixture screen systems write offers and seconds left onto their screens. Frame empties the
 * event lists before stepping, and a producer refills them from the signals, so a test reads them
 * right after the step.
 */
#include "tests/features/DonateOfferKindsWorld.h"

#include <algorithm>

#include "features/donate-offers-core/RegisterDonateOffersCore.h"
#include "features/donate-offers-core/Systems/DonateOfferSystems.h"
#include "features/donate-offers-core/Systems/UiDonateOfferLastChanceScreenSystem.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreensService.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "tests/features/DonateOffersTestSupport.h"
#include "tests/features/IncomeTestSupport.h"
#include "tests/features/StuffsWorld.h"
#include "ui/screens/FindScreen.h"
#include "ui/screens/UiScreensSystem.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features::test {

using shell::EIconId;
using shell::EOfferId;

void FixtureIconSystem::InitImpl(shell::IContextForSystems&) {
    // Starts again from the full initial pool, so icons taken before a repeated init don't stay
    // taken.
    _pool.Reset(_initialPool);
    iconsAsked.clear();
}

void FixtureIconSystem::OnBeforeIconShown(const DonateOfferDesc& desc) {
    iconsAsked.push_back(desc);
    // Taking happens here and not in GetIcon, which only looks up the icon this offer already
    // holds. Asking for the icon repeatedly therefore uses up no more of the pool.
    _pool.Take(desc);
}

// Returns the icon to the pool so that another offer can take it; without this a pool of two would
// serve only two offers.
void FixtureIconSystem::OnAfterIconHidden(const DonateOfferDesc& desc) { _pool.GiveBack(desc); }

std::optional<EIconId> FixtureIconSystem::GetIcon(const DonateOfferDesc& desc) { return _pool.IconOf(desc); }

std::optional<DonateOfferDesc> FixtureIconSystem::FindOfferByIcon(EIconId id) { return _pool.OfferOf(id); }

void FixtureScreenSystem::InitImpl(shell::IContextForSystems& context) {
    ui::IScreensLookup* lookup = Screens(context);
    _screen = nullptr;
    // With no lookup the screen stays null and the earlier records are kept. The update methods
    // below dereference the screen unchecked, so they need an init that found one.
    if (lookup == nullptr) return;
    // The type searched for follows from the kind: DonateMoney finds the money screen and any
    // other kind finds the special one.
    if (_kind == EOfferId::DonateMoney) _screen = ui::FindScreen<FixtureMoneyScreen>(*lookup);
    else _screen = ui::FindScreen<FixtureSpecialScreen>(*lookup);
    collected.clear();
}

void FixtureScreenSystem::UpdateScreen(const DonateOfferDesc& desc) {
    // The screen itself holds the current offer: ScreenCurrentOffer and UpdateScreenTimer both
    // read it back from here.
    _screen->Desc = desc;
    ++_screen->fills;
}

// Appends instead of overwriting, so a test can follow the countdown over several updates. The
// time is that of the offer last put in Desc by UpdateScreen.
void FixtureScreenSystem::UpdateScreenTimer() { _screen->timerSecs.push_back(_donateOffersService->GetSecsLeft(_screen->Desc)); }

// Splits the offers between the two fixture systems so that a money offer has one taker. With the
// flag off, Money1A gives true for the money system and false for the special one; with it on, the
// answers swap. Special1 goes to the special system either way.
bool FixtureScreenSystem::IsTargetOffer(const DonateOfferDesc& desc) const {
    const bool moneyAsSpecial = _configDonates->UseSpecialOfferUIForDonateMoney;
    if (_kind == EOfferId::DonateMoney) return desc.OfferId == EOfferId::DonateMoney && !moneyAsSpecial;
    return desc.OfferId == EOfferId::DonateSpecial || (desc.OfferId == EOfferId::DonateMoney && moneyAsSpecial);
}

namespace {

std::shared_ptr<ConfigTrigger> AfterRealSecs(float secs) {
    auto trigger = std::make_shared<ConfigTriggerRealSecs>();
    trigger->_trigger.Secs = secs;
    return trigger;
}

// An offer in area 0 with 50 gold that triggers after half a second, skips the ready delay and
// runs for 30, so tests reach each stage in few frames.
template <class TOffer>
std::shared_ptr<TOffer> Quick(shell::EDonateId id) {
    auto offer = Offer<TOffer>(id, 0, Gold(50));
    offer->_trigger = AfterRealSecs(0.5f);
    offer->DelayBeforeReady = 0;
    offer->Duration = 30;
    return offer;
}

// Only Special1 is in the store's catalog. Its price of 4.99 differs from the 2.5 fallback in
// Products(), so a price on screen tells which of the two it came from.
constexpr const char* kCatalog = R"({
  "defaultCurrency": "USD",
  "currencies": ["USD"],
  "products": [
    {"id": "Special1", "itemId": "tapcast.special1", "name": "Special", "kind": "Consumable", "prices": {"USD": 4.99}}
  ]})";

// Money1A is a known product here but has no catalog entry, which leaves it with just the fallback
// price.
modules::PaymentsManagerConfig Products() {
    modules::PaymentsManagerConfig config;
    for (const char* id : {"Special1", "Money1A"}) {
        modules::GameProduct product;
        product.Id = id;
        product.FallbackPrice = 2.5;
        product.IAPContentType = modules::IAPContentType::SingleReward;
        config.Products.push_back(product);
    }
    config.IsProduction = true;
    return config;
}

}  // namespace

std::shared_ptr<ConfigDonates> KindsConfig() {
    auto c = std::make_shared<ConfigDonates>();
    c->_offers.push_back(Quick<ConfigDonateOfferSpecial>(shell::EDonateId::Special1));
    c->_offers.push_back(Quick<ConfigDonateOfferSpecial>(shell::EDonateId::Special2));
    c->_offers.push_back(Quick<ConfigDonateOfferSpecial>(shell::EDonateId::Special3));
    c->_offers.push_back(Quick<ConfigDonateOfferMoney>(shell::EDonateId::Money1A));
    c->_offers.push_back(Quick<ConfigDonateOfferMoney>(shell::EDonateId::Money1B));
    c->IsLastChanceOn = true;
    c->IsReplaceOffers = false;
    return c;
}

// Members are built in the order the header declares them, so world, and with it the host the
// scene needs, exists before scene.
DonateOfferKindsWorld::DonateOfferKindsWorld(Options options)
    : scene(world.host), store(platform::StoreCatalog::Parse(kCatalog, "catalog"), {.answerAfterFrames = 1}) {
    engine.Attach(world.host);
    texts.MakeCurrent();
    SetIncomeConfigs(world.Configs());
    world.Configs().Donates = std::move(options.config);
    // The saved game is copied in before the systems start, so they begin from it; the caller's
    // object need only live until the constructor returns.
    if (options.saved != nullptr) world.Game() = *options.saved;
    shell::SystemsRegistry systems({kOfferSystemNames});
    RegisterDonateOffersCore(systems, world.registry);
    RegisterRewardEconomyOverStuffs(world.registry);
    // Both pointers must be set before BuildUi, which hands this context to the column and the
    // screens; its getters dereference them unchecked.
    ui.signals = &world.signals;
    ui.payments = &payments;
    payments.Init(Products());
    // The store answers after 1 frame, so 2 frames let its reply arrive before the UI is built.
    world.host.StepFrames(2);
    BuildUi();

    // Both accessors capture this and return its members, so the object must stay at its address
    // while the systems live.
    const ui::UiPanelsAccess::MainPanelsAccess panelsAccess = [this](shell::IContextForSystems&) -> const ui::UiMainPanels& {
        return panels;
    };
    const ui::UiPanelsAccess::ScreensAccess screensAccess = [this](shell::IContextForSystems&) -> ui::IScreensLookup& {
        return screens;
    };
    world.PlaceAllKinds();
    world.Place(std::make_unique<ui::UiScreensSystem>(screensAccess));
    world.Place(std::make_unique<DonateOfferPurchasedSystem>());
    world.Place(std::make_unique<DonateOfferAreaSystem>());
    world.Place(std::make_unique<DonateOfferCreateRemoveSystem>());
    world.Place(std::make_unique<DonateOfferTriggerSystem>());
    world.Place(std::make_unique<DonateOfferDelaySystem>());
    // The pool is taken from its end, so the first money offer gets DonateMoneyA and the second
    // DonateMoneyB.
    auto moneyIconSystem = std::make_unique<FixtureIconSystem>(
        panelsAccess, EOfferId::DonateMoney, shell::ScreenType::Of<FixtureMoneyScreen>(),
        std::vector<EIconId>{EIconId::DonateMoneyB, EIconId::DonateMoneyA});
    // The raw pointer is read before the move, which leaves the unique_ptr null. The world owns
    // the system from then on; the same holds for the other three fixture systems.
    moneyIcons = moneyIconSystem.get();
    world.Place(std::move(moneyIconSystem));
    auto moneyScreenSystem =
        std::make_unique<FixtureScreenSystem>(screensAccess, EOfferId::DonateMoney, shell::ScreenType::Of<FixtureMoneyScreen>());
    moneyScreens = moneyScreenSystem.get();
    world.Place(std::move(moneyScreenSystem));
    // The default pool has two icons for three special offers: while two offers hold
    // DonateSpecialA and DonateSpecialB, a third gets none.
    auto specialIconSystem = std::make_unique<FixtureIconSystem>(
        panelsAccess, EOfferId::DonateSpecial, shell::ScreenType::Of<FixtureSpecialScreen>(), options.specialPool);
    specialIcons = specialIconSystem.get();
    world.Place(std::move(specialIconSystem));
    auto specialScreenSystem = std::make_unique<FixtureScreenSystem>(screensAccess, EOfferId::DonateSpecial,
                                                                     shell::ScreenType::Of<FixtureSpecialScreen>());
    specialScreens = specialScreenSystem.get();
    world.Place(std::move(specialScreenSystem));
    world.Place(std::make_unique<DonateOfferFirstShowSystem>());
    world.Place(std::make_unique<DonateOfferTimeoutSystem>());
    world.Place(std::make_unique<DonateOfferLastShowSystem>());
    world.Place(std::make_unique<UiDonateOfferLastChanceScreenSystem>(screensAccess));
    world.Place(std::make_unique<DonateOfferRemoveOnTimeoutSystem>());
    // Copies the events out of the signals into the test's lists, where they stay readable until
    // the next Frame clears them.
    world.PlaceProducer([this](plix::PlixSignalsContext& s) {
        for (const auto& e : s.Get<DonateOfferScreenShownEvent>()) shownEvents.push_back(e.Desc);
        for (const auto& e : s.Get<DonateOfferScreenHiddenEvent>()) hiddenEvents.push_back(e.Desc);
        for (const auto& e : s.Get<DonateOfferRemovedEvent>()) removed.push_back(e.Desc);
        for (const auto& e : s.Get<shell::ScreenShowCmd>()) showCmds.push_back(e);
    });
    // Comes last, once every config, service, screen and system is in place.
    world.Start();
}

// Runs while all members are still alive: the column is freed before its scene goes, and the
// engine is detached before the host it was attached to is destroyed with world.
DonateOfferKindsWorld::~DonateOfferKindsWorld() {
    column->Free();
    engine.Detach();
}

void DonateOfferKindsWorld::BuildUi() {
    platform::scene::SceneObject& hud = scene.CreateUiObject("hud");
    hud.AddComponent<platform::scene::Canvas>();
    platform::scene::SceneObject& columnObject = scene.CreateUiObject("OffersLeft", &hud);
    column = &columnObject.AddComponent<ui::UiIconsPanel>();
    column->_spaceBetween = 10;
    for (const EIconId id : kOfferIcons) {
        platform::scene::SceneObject& object = scene.CreateUiObject(plix::EnumToString(id).c_str(), &columnObject);
        ui::UiButton& button = object.AddComponent<ui::UiButton>();
        button._isPressAnimOn = false;
        button._isVibrationOn = false;
        auto& icon = object.AddComponent<UiDonateOfferIcon>();
        object.GetRectTransform()->SetSizeDelta({140, 140});
        icon._button = button;
        icon._rtMain = object.GetRectTransform();
        icon._anim._rt = object.GetRectTransform();
        // IconTime reads this label through the icon's timer and requires both links to be set.
        platform::scene::SceneObject& timerObject = scene.CreateUiObject("Timer", &object);
        auto& timer = timerObject.AddComponent<ui::UiTimer>();
        timer._text = &timerObject.AddComponent<platform::scene::Label>();
        icon._timer = &timer;
        platform::scene::SceneObject& badge = scene.CreateUiObject("Discount", &object);
        badge.AddComponent<platform::scene::Label>();
        icon._discountLocalize = &badge.AddComponent<platform::LocalizedTextComponent>();
        object.SetActive(false);
        column->_iconDatas.push_back({id, &icon});
    }
    panels.OffersLeftPanel = column;
    // Init follows the loop so that the column already has its full list of icons.
    column->Init(ui);

    // The screen type is deduced from the pointer passed in, which is also where the new component
    // is stored. The root is returned so that children can be hung under it.
    const auto addScreen = [&]<class TScreen>(const char* name, TScreen*& out) {
        platform::scene::SceneObject& root = scene.CreateUiObject(name);
        platform::scene::Canvas& canvas = root.AddComponent<platform::scene::Canvas>();
        out = &root.AddComponent<TScreen>();
        out->Shower().AddCanvas(canvas);
        return &root;
    };
    addScreen("money", moneyScreen);
    addScreen("special", specialScreen);
    platform::scene::SceneObject* lastChanceRoot = addScreen("last chance", lastChance);
    platform::scene::SceneObject& buy = scene.CreateUiObject("buy", lastChanceRoot);
    auto& button = buy.AddComponent<UiDonateButton>();
    button._isVibrationOn = false;
    button._bodyGO = &scene.CreateUiObject("body", &buy);
    button._loadingGO = &scene.CreateUiObject("loading", &buy);
    // The price sits under the body, so hiding the body hides the price as well.
    lastChancePrice = &scene.CreateUiObject("price", button._bodyGO.Get()).AddComponent<platform::scene::Label>();
    button._priceText = lastChancePrice;
    button._loadingGO->SetActive(false);
    lastChance->_donateButton = &button;
    lastChance->_closeButton = &scene.CreateUiObject("close", lastChanceRoot).AddComponent<ui::UiButton>();
    // The list names the base type because three different pointer types would not deduce to one.
    // Init comes after the last-chance buttons are wired and before the screens are registered.
    for (ui::UiScreenBase* screen : std::initializer_list<ui::UiScreenBase*>{moneyScreen, specialScreen, lastChance})
        screen->Init(ui);
    screens.Register(*moneyScreen);
    screens.Register(*specialScreen);
    screens.Register(*lastChance);
}

void DonateOfferKindsWorld::Frame(const TriggersWorld::Produce& add, double secs) {
    shownEvents.clear();
    hiddenEvents.clear();
    removed.clear();
    showCmds.clear();
    world.Frame(add, secs);
}

// Steps first and tests afterwards, so a condition that already holds still costs one frame. On
// success the event lists are those of the frame that met it; a max of 0 returns false without
// stepping.
bool DonateOfferKindsWorld::FramesUntil(const std::function<bool()>& until, int max, double secs) {
    for (int i = 0; i < max; ++i) {
        Frame({}, secs);
        if (until()) return true;
    }
    return false;
}

// Looks for the shown event and not for the screen's state: an offer whose screen was already up
// before the call isn't found unless it is shown again.
bool DonateOfferKindsWorld::UntilShown(const DonateOfferDesc& desc) {
    return FramesUntil([&] { return std::find(shownEvents.begin(), shownEvents.end(), desc) != shownEvents.end(); });
}

void DonateOfferKindsWorld::CloseScreen() {
    const shell::ScreenType shown = Shown();
    // The type is read before the frame and captured by value, so the command names the screen
    // that was up when the call was made.
    Frame([shown](plix::PlixSignalsContext& s) { s.Get<shell::ScreenHideCmd>().Add().ScreenType = shown; });
}

shell::ScreenType DonateOfferKindsWorld::Shown() const {
    return world.services->Get<shell::ScreensService>().ShownScreenType();
}

std::string DonateOfferKindsWorld::IconTime(EIconId id) const { return Icon(id)._timer.Require()._text.Require().Text(); }

}  // namespace tapcast::features::test
