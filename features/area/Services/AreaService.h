#pragma once
// Areas and relocation: the current area and the postponed relocation to the next one.

#include <chrono>
#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::features {

class AreaService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "AreaService";

    // The current area index (saved ModelGame.Area).
    int Area() const;
    // True while the postponed relocation timer (saved, whole seconds) is above 0.
    bool IsPostponedRelocate() const;
    // The relocation time still to wait: the saved timer's seconds.
    std::chrono::seconds PostponedRelocateTimer() const;

protected:
    // Sets ModelGame.IsRelocateRewardGiven while the area is 0.
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;
};

}  // namespace tapcast::features
