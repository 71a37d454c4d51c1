#pragma once
// The product that removes all ads.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::features {

class NoAdsFullService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "NoAdsFullService";

    // The product has been bought (saved ModelGame.IsNoAdsFullPurchased).
    bool IsPurchased() const;

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;
};

}  // namespace tapcast::features
