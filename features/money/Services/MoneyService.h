#pragma once
// The money balance (saved ModelGame.Money) and the one way to change it.

#include <string_view>

#include "framework/signals/PlixSignal.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/ESource.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class MoneyService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "MoneyService";

    float Money() const;
    // Adds delta to the balance (no clamping: spenders test the balance first) and announces
    // it in `changed`; a delta of exactly 0 does nothing.
    void Change(float delta, bool isReward, shell::ESource source, plix::PlixSignal<shell::MoneyChangedEvent>& changed);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
