#pragma once
// The subscriber count (saved ModelGame.Subs) and its stage (ModelGame.SubsStage). Holds the
// one way to change the count; the stage bounds and the gain per tick come with the stage
// systems.

#include <string_view>

#include "features/subscribers/Events/SubsChangedEvent.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class SubsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "SubsService";

    float Subs() const;
    int Stage() const;
    // Adds delta to the count and announces it in `changed`, reward or tick alike.
    void Change(float delta, bool isReward, plix::PlixSignal<SubsChangedEvent>& changed);

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame* _game = nullptr;
};

}  // namespace tapcast::features
