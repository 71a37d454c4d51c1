#pragma once
// The purchases of the player. The saved list holds one entry per successful purchase and
// the dollar total the fallback prices of them all; both only grow. The list in memory is
// rebuilt at every start from the saved names that are still products (the others stay in
// the save).

#include <string_view>
#include <vector>

#include "game/shell/services/ServiceBase.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class ConfigDonatesProducts;

class DonateService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "DonateService";

    // Records a successful purchase and adds its fallback price to the total; a product
    // without a price is recorded with the error "no fallback price for {0}".
    void AddPurchasedDonate(shell::EDonateId id);
    bool IsPurchasedAtLeastOnce(shell::EDonateId id) const;
    const std::vector<shell::EDonateId>& PurchasedDonates() const { return _purchasedDonates; }

    // The sum of the fallback dollar prices of all successful purchases.
    double DonatedUsdTotal() const;

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    const ConfigDonatesProducts* _configDonatesProducts = nullptr;
    shell::ModelGame* _modelGame = nullptr;
    std::vector<shell::EDonateId> _purchasedDonates;
};

}  // namespace tapcast::features
