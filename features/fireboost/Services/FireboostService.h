#pragma once
// The fireboost: a temporary factor of passive income. Its seconds, multiplier and gift flag
// are saved; its state is not, so every start and restart begins in Stop and the fireboost
// system resumes a saved one.

#include <string_view>

#include "game/shell/services/ServiceBase.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class FireboostService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "FireboostService";

    enum class EState { Stop = 0, Going = 1, Pause = 2 };

    EState State() const { return _state; }
    void SetState(EState state) { _state = state; }
    bool IsGoing() const { return _state == EState::Going; }

    float CurrentMult() const;
    void SetCurrentMult(float mult);
    float CurrentSecsLeft() const;
    void SetCurrentSecsLeft(float secs);

    bool IsGiftActivated() const;
    void SetGiftActivated();

    // The higher multiplier wins; the seconds add up.
    void SetOrExtend(float deltaSecs, float mult);
    // Never below 0; true when the seconds ran out with this step.
    bool TryPopSecsLeft(float deltaSecs);
    void ResetMult() { SetCurrentMult(0); }

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    shell::ModelGame& Game() const;

    shell::ModelGame* _game = nullptr;
    EState _state = EState::Stop;
};

}  // namespace tapcast::features
