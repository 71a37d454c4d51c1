#include "features/subscribers/Services/SubsService.h"

#include <stdexcept>

#include "game/shell/models/ModelGame.h"

namespace tapcast::features {

void SubsService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("SubsService needs a game model");
    _game = &*models.Game;
}

float SubsService::Subs() const { return _game->Subs; }

int SubsService::Stage() const { return _game->SubsStage; }

void SubsService::Change(float delta, bool /*isReward: the count and the event are the same either way*/,
                         plix::PlixSignal<SubsChangedEvent>& changed) {
    _game->Subs = _game->Subs + delta;
    changed.Add().delta = delta;
}

}  // namespace tapcast::features
