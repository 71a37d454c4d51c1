#pragma once
// The hold battery as other features read it. TapHoldSystem writes both values; nothing is
// saved, so every start begins with a full battery.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::features {

class TapHoldService final : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "TapHoldService";

    float CurrSecs = 0;  // battery seconds used; 0 is a full battery
    float MaxSecs = 0;   // battery capacity in seconds

    // 0 full, 1 empty. A battery without capacity counts as empty rather than dividing by 0.
    float Ratio() const { return MaxSecs > 0 ? CurrSecs / MaxSecs : 1.0f; }

protected:
    void InitImpl(shell::ConfigsContext&, shell::ModelsContext&, shell::ServicesContext&) override {}
};

}  // namespace tapcast::features
