/*
 * Binds the other trigger kinds to concrete asset classes, while the area-progress asset comes in
 * through its own header. The classes add no members: ConfigTriggerT supplies the stored
 * configuration and the Inst() that returns a reference to it, so that reference is good only
 * while the asset lives.
 */
#pragma once
// One trigger asset class per kind; each holds its kind's configuration as `_trigger`.

#include "features/triggers/Configs/ConfigTrigger.h"
#include "features/triggers/Configs/ConfigTriggerAreaProgress.h"
#include "features/triggers/Configs/TriggerComposites.h"
#include "features/triggers/Configs/TriggerLeafKinds.h"

namespace tapcast::features {

// Nested assets are held by shared pointers inside `_trigger`.
class ConfigTriggerAnd final : public ConfigTriggerT<TriggerAnd> {};
class ConfigTriggerOr final : public ConfigTriggerT<TriggerOr> {};
class ConfigTriggerAreaSecs final : public ConfigTriggerT<TriggerAreaSecs> {};
class ConfigTriggerOfferShown final : public ConfigTriggerT<TriggerOfferShown> {};
class ConfigTriggerDonatePurchased final : public ConfigTriggerT<TriggerDonatePurchased> {};
class ConfigTriggerAdWatchedCount final : public ConfigTriggerT<TriggerAdWatchedCount> {};
class ConfigTriggerDonatedSum final : public ConfigTriggerT<TriggerDonatedSum> {};
class ConfigTriggerItemUpgrade final : public ConfigTriggerT<TriggerItemUpgrade> {};
class ConfigTriggerRealSecs final : public ConfigTriggerT<TriggerRealSecs> {};

}  // namespace tapcast::features
