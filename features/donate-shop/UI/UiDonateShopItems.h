#pragma once
// The rows of the donation shop's views: a gold pack, a supply bought for gold, a free gift
// and a ticket pack.

#include <string_view>

#include "features/ad-skip-tickets/Commands/AdSkipTicketPurchaseCmd.h"
#include "features/ad-skip-tickets/UI/UiDonateShopAdSkipTicketItemButton.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "features/donate-shop/Commands/DonateShopScrollCmd.h"
#include "features/donate-shop/Commands/DonatesShopGiftTakeCmd.h"
#include "features/donate/UI/UiDonateButton.h"
#include "features/supplies/Commands/SupplyPurchaseCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/types/EAdSkipTicketId.h"
#include "game/shell/types/EDonateId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiIndicator.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class ConfigDonates;

// A discount label's "VAL": the fraction as whole percents (0.3 shows 30).
void SetDiscountValue(platform::LocalizedTextComponent& label, float discount);

class UiDonateShopGoldItem final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _goldText;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;  // may be absent
    platform::scene::Ref<UiDonateButton> _donateButton;

    void Init(const shell::IContextForUi& context);
    // The product on the buy button, the gold it pays and the discount badge.
    void Set(shell::EDonateId id, int gold, float discount);
    void OnScreenShown();
    void OnScreenHidden();
};

class UiDonateShopSupplyItem final : public platform::scene::Component {
public:
    static constexpr int kMultPercent = 130;

    // Scene fields.
    platform::scene::Ref<platform::scene::Label> _nameText;
    platform::scene::Ref<platform::scene::Label> _costText;
    platform::scene::Ref<platform::scene::Label> _multText;
    platform::scene::Ref<platform::scene::Label> _durationText;
    platform::scene::Ref<ui::UiButton> _button;

    // The item's supply is its position in the view.
    void Init(const shell::IContextForUi& context, int id);
    void SetInfo(float value, float duration, float cost);
    void SetPurchaseReady(bool isReady) { _isPurchaseReady = isReady; }
    bool IsPurchaseReady() const { return _isPurchaseReady; }
    // Buys one and uses it when the gold pays for it; otherwise scrolls to the gold packs.
    void OnTap();

    shell::ESupplyId Id() const { return _id; }
    bool IsRewind() const;
    bool IsIncomeBoost() const;

private:
    plix::PlixSignal<DonateShopScrollCmd>* _shopScrollCmd = nullptr;
    plix::PlixSignal<SupplyPurchaseCmd>* _purchaseCmd = nullptr;
    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    shell::ESupplyId _id{};
    bool _isPurchaseReady = false;
};

class UiDonateShopGiftItem final : public platform::scene::Component {
public:
    // Scene fields.
    bool _isGoldGift = false;
    platform::scene::Ref<platform::scene::SceneObject> _takeButtonGO;
    platform::scene::Ref<platform::scene::SceneObject> _timerGO;
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<ui::UiIndicator> _indicator;
    platform::scene::Ref<ui::UiButton> _button;

    void Init(const shell::IContextForUi& context);
    // The take button while ready, the timer while cooling; the badge shows 1 while ready.
    void SetReadyState(bool isReady);
    void SetTimer(float secs);
    void OnTakeTap();

private:
    plix::PlixSignal<DonatesShopGiftTakeCmd>* _takeCmd = nullptr;
};

class UiDonateShopAdSkipTicketItem final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::RectTransform> _rt;
    platform::scene::Ref<platform::scene::Label> _adSkipTicketText;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;  // may be absent
    platform::scene::Ref<UiDonateShopAdSkipTicketItemButton> _purchaseButton;
    platform::scene::Ref<UiDonateButton> _donateButton;

    // Sold for money (the ticket products) when the configuration says so, else for gold.
    void Init(const shell::IContextForUi& context, int id, const ConfigDonates& configDonates);
    void SetDiscount(float discount);
    void SetReward(int tickets);
    void SetPurchaseState(bool isReady, int cost);
    void OnScreenShown();
    void OnScreenHidden();
    void OnPurchaseTap();

    shell::EAdSkipTicketId Id() const { return _id; }
    bool IsSoldForMoney() const { return _isSoldForMoney; }

private:
    plix::PlixSignal<AdSkipTicketPurchaseCmd>* _adSkipTicketPurchaseCmd = nullptr;
    const ConfigDonates* _configDonates = nullptr;
    shell::EAdSkipTicketId _id{};
    bool _isSoldForMoney = false;
};

}  // namespace tapcast::features
