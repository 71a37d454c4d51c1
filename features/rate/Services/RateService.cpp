/*
 * Reads and writes the rating fields directly in the game model and keeps no copy of them.
 * InitImpl must run before the accessors are used.
 */
#include "features/rate/Services/RateService.h"

#include <stdexcept>

#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void RateService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("RateService needs a game model");
    _modelGame = &*models.Game;
}

// The accessors all go through here, so a call before initialisation throws instead of following a
// null pointer.
shell::ModelGame& RateService::Game() const {
    if (_modelGame == nullptr) throw std::logic_error("RateService is not initialised");
    return *_modelGame;
}

bool RateService::IsRated() const { return Game().IsRated; }
void RateService::SetRated() { Game().IsRated = true; }
std::int32_t RateService::RateNextArea() const { return Game().RateNextArea; }
void RateService::SetRateNextArea(std::int32_t area) { Game().RateNextArea = area; }

}  // namespace tapcast::features
