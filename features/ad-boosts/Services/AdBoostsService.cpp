/*
 * Holds no boost time of its own: each read and change goes straight to two second counters in the
 * game model, whose address InitImpl takes, so InitImpl must run before the other methods.
 */
#include "features/ad-boosts/Services/AdBoostsService.h"

#include <stdexcept>

#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void AdBoostsService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("AdBoostsService needs a game model");
    _game = &*models.Game;
}

bool AdBoostsService::IsPassiveBoostGoing() const { return _game->AdPassiveBoostSecsLeft > 0; }
bool AdBoostsService::IsTapBoostGoing() const { return _game->AdTapBoostSecsLeft > 0; }
float AdBoostsService::PassiveBoostSecsLeft() const { return _game->AdPassiveBoostSecsLeft; }
float AdBoostsService::TapBoostSecsLeft() const { return _game->AdTapBoostSecsLeft; }
// Adding to what is left makes start and extension one operation: 0 plus 60 starts a minute, 20
// plus 60 leaves 80.
void AdBoostsService::StartOrExtendPassiveBoost(float duration) { _game->AdPassiveBoostSecsLeft += duration; }
void AdBoostsService::StartOrExtendTapBoost(float duration) { _game->AdTapBoostSecsLeft += duration; }
bool AdBoostsService::TryPopPassiveBoostSecs(float delta) { return TryPop(_game->AdPassiveBoostSecsLeft, delta); }
bool AdBoostsService::TryPopTapBoostSecs(float delta) { return TryPop(_game->AdTapBoostSecsLeft, delta); }

bool AdBoostsService::TryPop(float& secsLeft, float delta) {
    // With a delta of 1, 2.5 seconds become 1.5 and the result is false; 0.5 would become -0.5, so
    // 0 is stored and the result is true. A counter already at 0 gives true as well.
    const float left = secsLeft - delta;
    if (left > 0) {
        secsLeft = left;
        return false;
    }
    secsLeft = 0;
    return true;
}

}  // namespace tapcast::features
