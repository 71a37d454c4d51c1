#pragma once
// The multi-reward video offer.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AdMultiRvService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AdMultiRvService";

    // Seconds left until the offer refreshes its rewards (saved offer state); 0 or less when
    // no refresh is pending.
    float RefreshCooldown() const;

protected:
    // Creates ModelGame.AdMultiRv when missing.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
