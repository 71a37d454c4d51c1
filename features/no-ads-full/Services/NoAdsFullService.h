#pragma once
// The product that removes all ads.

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

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigDonates* _donates = nullptr;
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
