#pragma once
// The shop's two free gifts, money and gold: each ready while its saved cooldown
// (ModelGame.ShopGiftMoneySecsLeft, ShopGiftGoldSecsLeft) is at most 0. Taking one starts its
// configured cooldown; the count-down never leaves a value below 0.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigDonates;

class DonateShopGiftsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "DonateShopGiftsService";

    void StartMoneyCd();
    void StartGoldCd();
    // While cooling: takes `secs` off; true when that made the gift ready (the value is then 0).
    // A gift already ready is left alone and gives false.
    bool TryPopMoneySecsLeft(float secs);
    bool TryPopGoldSecsLeft(float secs);
    bool IsGiftMoneyReady() const;
    bool IsGiftGoldReady() const;
    float GiftMoneySecsLeft() const;
    float GiftGoldSecsLeft() const;

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame& Game() const;
    const ConfigDonates& Config() const;

    const ConfigDonates* _config = nullptr;
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
