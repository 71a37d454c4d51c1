#pragma once
// The product that removes all ads, and the state of its offer: the owned flag (set once,
// never cleared), whether its screen has shown, and the current price period (discounted or
// full, with its seconds left). Everything lives in the saved game model.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigDonates;

class NoAdsFullService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NoAdsFullService";

    // The product is on sale (ConfigDonates.UseNoAdsFull; not without purchase settings).
    bool IsAvailable() const;
    // The product has been bought (saved ModelGame.IsNoAdsFullPurchased).
    bool IsPurchased() const;
    void SetPurchased(bool purchased);
    void SetPurchased() { SetPurchased(true); }
    // Its screen has been shown at least once.
    bool IsShown() const;
    void SetShown(bool shown);
    // The current period sells the discounted product.
    bool IsDiscountPrice() const;
    void SetDiscountPrice(bool isDiscount);
    // Seconds left in the current period.
    float SecsLeft() const;
    void SetSecsLeft(float secs);
    void SetDuration(float secs) { SetSecsLeft(secs); }
    // Takes `secs` off the period (not below 0); true when nothing is left of it.
    bool TryPopSecs(float secs);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigDonates* _donates = nullptr;
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
