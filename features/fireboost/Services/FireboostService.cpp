/*
 * Works straight on the game model, so the multiplier, seconds and gift flag have no second copy
 * here. InitImpl takes the model's address, and the accessors reach it through Game(), which
 * throws until then.
 */
#include "features/fireboost/Services/FireboostService.h"

#include <stdexcept>

#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void FireboostService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("FireboostService needs a game model");
    _game = &*models.Game;
    _state = EState::Stop;
}

shell::ModelGame& FireboostService::Game() const {
    if (_game == nullptr) throw std::logic_error("FireboostService is not initialised");
    return *_game;
}

float FireboostService::CurrentMult() const { return Game().FireboostMult; }
void FireboostService::SetCurrentMult(float mult) { Game().FireboostMult = mult; }
float FireboostService::CurrentSecsLeft() const { return Game().FireboostSecsLeft; }
void FireboostService::SetCurrentSecsLeft(float secs) { Game().FireboostSecsLeft = secs; }
bool FireboostService::IsGiftActivated() const { return Game().IsFireboostGiftActivated; }
void FireboostService::SetGiftActivated() { Game().IsFireboostGiftActivated = true; }

// With 2 for 30 seconds stored, adding 3 for 10 gives 3 for 40. A lower multiplier still adds its
// seconds, which then run at the higher one.
void FireboostService::SetOrExtend(float deltaSecs, float mult) {
    shell::ModelGame& game = Game();
    if (mult > game.FireboostMult) game.FireboostMult = mult;
    game.FireboostSecsLeft += deltaSecs;
}

// 5 seconds left minus 2 stores 3 and returns false; 2 minus 5 stores 0 and returns true, as does
// an exact 0.
bool FireboostService::TryPopSecsLeft(float deltaSecs) {
    shell::ModelGame& game = Game();
    const float secs = game.FireboostSecsLeft - deltaSecs;
    game.FireboostSecsLeft = secs > 0 ? secs : 0;
    return !(secs > 0);
}

}  // namespace tapcast::features
