#pragma once
// A restart asked for (GameRestartCmd) switches the systems to the restart group; the switch
// comes before the next run, so the main group finishes this one.

#include "features/game-restart/Commands/GameRestartCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::shell {
class IPlixContext;
}

namespace tapcast::features {

class GameRestartBeginSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<GameRestartCmd, plix::Consume> _gameRestartCmd{this};
    shell::IPlixContext* _plix = nullptr;
};

}  // namespace tapcast::features
