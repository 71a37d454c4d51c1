/*
 * Keeps the two gifts' cooldowns in the game model itself, so the service has no timer state of
 * its own, only the pointers that InitImpl sets. The Start methods write a full cooldown, the
 * TryPop methods lower it and the others read it.
 */
#include "features/donate-shop/Services/DonateShopGiftsService.h"

#include <stdexcept>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

namespace {

// True only on the call that reaches the end: with 0.5 s left and 1 s to take off, the value is
// set to 0, not -0.5, and the result is true. The next call stops at the first test and gives
// false.
bool TryPop(float& secsLeft, float secs) {
    if (!(secsLeft > 0)) return false;
    secsLeft -= secs;
    if (secsLeft > 0) return false;
    secsLeft = 0;
    return true;
}

}  // namespace

void DonateShopGiftsService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("DonateShopGiftsService needs a game model");
    _game = &*models.Game;
    // May be null: only the Start methods go through Config(), which throws then. Counting down
    // and reading need the model alone.
    _config = configs.Donates.get();
}

shell::ModelGame& DonateShopGiftsService::Game() const {
    if (_game == nullptr) throw std::logic_error("DonateShopGiftsService is not initialised");
    return *_game;
}

const ConfigDonates& DonateShopGiftsService::Config() const {
    if (_config == nullptr) throw std::logic_error("DonateShopGiftsService has no donates configuration");
    return *_config;
}

void DonateShopGiftsService::StartMoneyCd() { Game().ShopGiftMoneySecsLeft = Config().ShopGiftMoneyCdSecs; }
void DonateShopGiftsService::StartGoldCd() { Game().ShopGiftGoldSecsLeft = Config().ShopGiftGoldCdSecs; }
bool DonateShopGiftsService::TryPopMoneySecsLeft(float secs) { return TryPop(Game().ShopGiftMoneySecsLeft, secs); }
bool DonateShopGiftsService::TryPopGoldSecsLeft(float secs) { return TryPop(Game().ShopGiftGoldSecsLeft, secs); }
bool DonateShopGiftsService::IsGiftMoneyReady() const { return !(Game().ShopGiftMoneySecsLeft > 0); }
bool DonateShopGiftsService::IsGiftGoldReady() const { return !(Game().ShopGiftGoldSecsLeft > 0); }
float DonateShopGiftsService::GiftMoneySecsLeft() const { return Game().ShopGiftMoneySecsLeft; }
float DonateShopGiftsService::GiftGoldSecsLeft() const { return Game().ShopGiftGoldSecsLeft; }

}  // namespace tapcast::features
