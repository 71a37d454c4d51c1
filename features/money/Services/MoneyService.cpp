/*
 * Keeps no balance of its own: it reads and writes the game model through a pointer taken at init,
 * which must come before any other call.
 */
#include "features/money/Services/MoneyService.h"
#include "game/shell/models/ModelsContext.h"

#include <stdexcept>

namespace tapcast::features {

void MoneyService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("MoneyService needs a game model");
    _game = &*models.Game;
}

float MoneyService::Money() const { return _game->Money; }

void MoneyService::Change(float delta, bool isReward, shell::ESource source,
                          plix::PlixSignal<shell::MoneyChangedEvent>& changed) {
    if (delta == 0) return;
    _game->Money = _game->Money + delta;
    // Added after the balance is written, so the event describes a change already made.
    shell::MoneyChangedEvent& event = changed.Add();
    event.Delta = delta;
    event.IsReward = isReward;
    event.Source = source;
}

}  // namespace tapcast::features
