#pragma once
// The offer icon and screen bases over a small fixture kind, frame by frame: the life cycle's
// nine systems in their main-group order with the trigger engine, the real screen manager, a
// left offers column holding an offer icon for each offer icon id, the last-chance screen, and
// two fixture kinds (money and special) whose icon systems take icons from a pool and whose
// screen systems fill a fixture screen. The offer kinds' own tests replace the fixtures.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/Systems/DonateOfferIconPool.h"
#include "features/donate-offers-core/Systems/UiDonateOfferIconSystemBase.h"
#include "features/donate-offers-core/Systems/UiDonateOfferScreenSystemBase.h"
#include "features/donate-offers-core/UI/UiDonateOfferIcon.h"
#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/models/ModelGame.h"
#include "modules/payments/PaymentsManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/store/SimulatedStore.h"
#include "platform/tween/TweenEngine.h"
#include "tests/features/TriggersWorld.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/screens/UiScreensMap.h"

namespace tapcast::features::test {

// A kind's screen: what it was filled with and its countdown.
class FixtureOfferScreen : public ui::UiScreenBase {
public:
    DonateOfferDesc Desc;
    int fills = 0;
    std::vector<float> timerSecs;

protected:
    void InitScreen(shell::IContextForUi&) override {}
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}
};
class FixtureMoneyScreen final : public FixtureOfferScreen {};
class FixtureSpecialScreen final : public FixtureOfferScreen {};

// An icon system over a pool taken from its end; an empty pool gives no icon.
class FixtureIconSystem final : public UiDonateOfferIconSystemBase {
public:
    FixtureIconSystem(ui::UiPanelsAccess::MainPanelsAccess panels, shell::EOfferId kind, shell::ScreenType screen,
                      std::vector<shell::EIconId> pool)
        : UiDonateOfferIconSystemBase(std::move(panels)), _kind(kind), _screen(screen), _initialPool(std::move(pool)) {}

    std::vector<DonateOfferDesc> iconsAsked;  // OnBeforeIconShown, in order

protected:
    void InitImpl(shell::IContextForSystems&) override;
    shell::EOfferId OfferId() const override { return _kind; }
    shell::ScreenType ScreenType() const override { return _screen; }
    void OnBeforeIconShown(const DonateOfferDesc& desc) override;
    void OnAfterIconHidden(const DonateOfferDesc& desc) override;
    std::optional<shell::EIconId> GetIcon(const DonateOfferDesc& desc) override;
    std::optional<DonateOfferDesc> FindOfferByIcon(shell::EIconId id) override;

private:
    shell::EOfferId _kind;
    shell::ScreenType _screen;
    std::vector<shell::EIconId> _initialPool;
    DonateOfferIconPool _pool;
};

// A screen system filling a fixture screen; the offer kind it takes (money offers go to the
// special one while UseSpecialOfferUIForDonateMoney is on).
class FixtureScreenSystem final : public UiDonateOfferScreenSystemBase {
public:
    FixtureScreenSystem(ui::UiPanelsAccess::ScreensAccess screens, shell::EOfferId kind, shell::ScreenType type)
        : UiDonateOfferScreenSystemBase(std::move(screens)), _kind(kind), _type(type) {}

    struct Collected {
        std::optional<shell::EOfferId> offerId;
        std::optional<shell::EDonateId> donateId;
        bool screenShown = false;  // the screen still up then
    };
    std::vector<Collected> collected;

protected:
    ui::UiScreenBase* UiScreen() const override { return _screen; }
    shell::ScreenType ScreenType() const override { return _type; }
    DonateOfferDesc ScreenCurrentOffer() const override { return _screen->Desc; }
    void InitImpl(shell::IContextForSystems& context) override;
    void UpdateScreen(const DonateOfferDesc& desc) override;
    void UpdateScreenTimer() override;
    bool IsTargetOffer(const DonateOfferDesc& desc) const override;
    void CollectRewardAnimationData(std::optional<shell::EOfferId> offerId,
                                    std::optional<shell::EDonateId> donateId) override {
        collected.push_back({offerId, donateId, _screen->IsShown()});
    }

private:
    shell::EOfferId _kind;
    shell::ScreenType _type;
    FixtureOfferScreen* _screen = nullptr;
};

// What the screens and icons see of the game.
class KindsUiContext final : public shell::IContextForUi {
public:
    plix::PlixSignalsContext& PlixSignals() const override { return *signals; }
    shell::AssetsContext& Assets() const override { return assets; }
    ui::IScreenHelper& ScreenHelper() const override { throw std::logic_error("no screen helper in these tests"); }
    modules::PaymentsManager& PaymentsManager() const override { return *payments; }
    features::LocalizationNarrative& LocalizationNarrative() const override {
        throw std::logic_error("no narrative texts in these tests");
    }

    plix::PlixSignalsContext* signals = nullptr;
    modules::PaymentsManager* payments = nullptr;
    mutable shell::AssetsContext assets;
};

// Special1 (gold 50), Special2, Special3 in area 0, Money1A, Money1B; each ready half a
// second after start with no delay and running 30 s. Last chance on, no replacement.
std::shared_ptr<ConfigDonates> KindsConfig();

inline const DonateOfferDesc kSpecial1{shell::EOfferId::DonateSpecial, shell::EDonateId::Special1};
inline const DonateOfferDesc kSpecial2{shell::EOfferId::DonateSpecial, shell::EDonateId::Special2};
inline const DonateOfferDesc kSpecial3{shell::EOfferId::DonateSpecial, shell::EDonateId::Special3};
inline const DonateOfferDesc kMoney1A{shell::EOfferId::DonateMoney, shell::EDonateId::Money1A};
inline const DonateOfferDesc kMoney1B{shell::EOfferId::DonateMoney, shell::EDonateId::Money1B};

// The offer icon ids of the left column.
inline constexpr shell::EIconId kOfferIcons[] = {
    shell::EIconId::DonateMoneyA,   shell::EIconId::DonateMoneyB,   shell::EIconId::DonateStarterPack,
    shell::EIconId::DonateWelcome,  shell::EIconId::DonateSpecialA, shell::EIconId::DonateSpecialB,
    shell::EIconId::DonateSpecialC, shell::EIconId::DonateTripleA};

class DonateOfferKindsWorld {
public:
    struct Options {
        std::shared_ptr<ConfigDonates> config = KindsConfig();
        const shell::ModelGame* saved = nullptr;
        // The special fixture's pool, taken from its end.
        std::vector<shell::EIconId> specialPool = {shell::EIconId::DonateSpecialB, shell::EIconId::DonateSpecialA};
    };

    DonateOfferKindsWorld() : DonateOfferKindsWorld(Options{}) {}
    explicit DonateOfferKindsWorld(Options options);
    ~DonateOfferKindsWorld();

    DonateOffersService& Offers() { return world.Service<DonateOffersService>(); }
    shell::EDonateOfferState State(const DonateOfferDesc& d) { return Offers().GetState(d); }
    void Frame(const TriggersWorld::Produce& add = {}, double secs = TriggersWorld::kDelta);
    // Frames until `until`, at most `max`; true when it held.
    bool FramesUntil(const std::function<bool()>& until, int max = 200, double secs = TriggersWorld::kDelta);
    // Frames until the offer's screen is shown (the life cycle asks for it), at most 200.
    bool UntilShown(const DonateOfferDesc& desc);
    // Closes the shown screen as its close button would, and runs the frame.
    void CloseScreen();

    bool IsIconShown(shell::EIconId id) const { return column->IsShown(id); }
    std::string IconTime(shell::EIconId id) const;
    UiDonateOfferIcon& Icon(shell::EIconId id) const { return column->Get<UiDonateOfferIcon>(id); }
    shell::ScreenType Shown() const;

    // What the frame saw.
    std::vector<DonateOfferDesc> shownEvents, hiddenEvents, removed;
    std::vector<shell::ScreenShowCmd> showCmds;

    TriggersWorld world;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    platform::Localization texts;
    platform::SimulatedStore store;
    modules::PaymentsManager payments{&store};
    KindsUiContext ui;
    ui::UiMainPanels panels;
    ui::UiIconsPanel* column = nullptr;
    ui::UiScreensMap screens;
    FixtureMoneyScreen* moneyScreen = nullptr;
    FixtureSpecialScreen* specialScreen = nullptr;
    UiDonateOfferLastChanceScreen* lastChance = nullptr;
    platform::scene::Label* lastChancePrice = nullptr;
    FixtureIconSystem* moneyIcons = nullptr;
    FixtureIconSystem* specialIcons = nullptr;
    FixtureScreenSystem* moneyScreens = nullptr;
    FixtureScreenSystem* specialScreens = nullptr;

private:
    void BuildUi();
};

}  // namespace tapcast::features::test
