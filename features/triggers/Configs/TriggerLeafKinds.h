#pragma once
// The trigger kinds measured from one source of the game each (TriggerAreaProgress has a
// header of its own, which remote tuning reads).

#include <string>

#include "features/triggers/Configs/TriggerAreaProgress.h"
#include "features/triggers/Configs/TriggerBase.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"
#include "game/shell/types/EStuffId.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

// Game seconds spent in the current area.
class TriggerAreaSecs final : public TriggerKind<TriggerAreaSecs, ETriggerType::AreaSecs> {
public:
    float Secs = 0;
    std::string DebugStrContent() const override { return platform::Numbers::ToFixed(Secs, 2); }
};

// Real seconds since the game's first start, time away included.
class TriggerRealSecs final : public TriggerKind<TriggerRealSecs, ETriggerType::RealSecs> {
public:
    float Secs = 0;
    std::string DebugStrContent() const override { return platform::Numbers::ToFixed(Secs, 2); }
};

// The screen of an offer of this kind was shown for the first time.
class TriggerOfferShown final : public TriggerKind<TriggerOfferShown, ETriggerType::OfferShown> {
public:
    shell::EOfferId Id{};
    std::string DebugStrContent() const override { return plix::EnumToString(Id); }
};

// The product was bought.
class TriggerDonatePurchased final : public TriggerKind<TriggerDonatePurchased, ETriggerType::DonatePurchased> {
public:
    shell::EDonateId Id{};
    std::string DebugStrContent() const override { return plix::EnumToString(Id); }
};

// Videos watched (rewarded or interstitial) since the trigger started.
class TriggerAdWatchedCount final : public TriggerKind<TriggerAdWatchedCount, ETriggerType::AdsWatchedCount> {
public:
    int Count = 0;
    std::string DebugStrContent() const override { return platform::Numbers::ToString(static_cast<std::int32_t>(Count)); }
};

// The dollars of every purchase together.
class TriggerDonatedSum final : public TriggerKind<TriggerDonatedSum, ETriggerType::DonatedSum> {
public:
    float UsdSum = 0;
    std::string DebugStrContent() const override { return platform::Numbers::ToFixed(UsdSum, 2); }
};

// The item reached the level.
class TriggerItemUpgrade final : public TriggerKind<TriggerItemUpgrade, ETriggerType::ItemUpgrade> {
public:
    shell::EStuffId StuffId{};
    int ItemUnlockLevel = 0;
};

}  // namespace tapcast::features
