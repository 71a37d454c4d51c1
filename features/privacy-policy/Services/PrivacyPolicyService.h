#pragma once
// Whether the player has accepted the privacy policy at the age gate, read and written
// straight in the saved game (the next save keeps it).

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class PrivacyPolicyService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "PrivacyPolicyService";

    bool IsAccepted() const;
    void SetAccepted();

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame& Game() const;

    shell::ModelGame* _modelGame = nullptr;
};

}  // namespace tapcast::features
