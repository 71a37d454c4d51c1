#pragma once
// The purchases of the player. The dollar total of every successful purchase is saved in
// the game model and only grows; the purchase flow adds to it.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class DonateService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "DonateService";

    // The sum of the fallback dollar prices of all successful purchases.
    double DonatedUsdTotal() const;

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _modelGame = nullptr;
};

}  // namespace tapcast::features
