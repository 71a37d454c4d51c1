#pragma once
// The product that removes interstitials only.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigDonates;

class NoAdsInterService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NoAdsInterService";

    // The product is on sale (ConfigDonates.UseNoAdsInter).
    bool IsAvailable() const;
    // The product has been bought (saved ModelGame.IsNoAdsInterPurchased, never cleared).
    bool IsPurchased() const;
    void SetPurchased(bool purchased);
    void SetPurchased() { SetPurchased(true); }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigDonates* _donates = nullptr;
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
