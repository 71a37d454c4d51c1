/*
 * Keeps the phase, timer and length of the bubble cycle. Entering a phase restarts the timer and
 * takes the length from the config; UpdateTimer only reports completion, and the caller has to
 * start the next phase.
 */
#include "features/money-bubble/Services/MoneyBubbleService.h"

#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "game/shell/configs/ConfigsContext.h"

namespace tapcast::features {

void MoneyBubbleService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext&, shell::ServicesContext&) {
    // Without the config the cycle's system stays idle; the state keeps zero lengths.
    _config = configs.MoneyBubble.get();
    SetCooldown();
}

void MoneyBubbleService::SetCooldown() {
    _state = State::Cooldown;
    _timer = 0;
    _duration = _config != nullptr ? _config->IntervalSecs : 0;
}

void MoneyBubbleService::SetActive() {
    _state = State::Active;
    _timer = 0;
    _duration = _config != nullptr ? _config->DurationSecs : 0;
}

void MoneyBubbleService::UpdateTimer(float timeDelta, bool& isStateCompleted) {
    _timer += timeDelta;
    // Reaching the length exactly counts as completed, and a phase of zero length completes at its
    // first update. Time beyond the end is dropped and not carried into the next phase.
    isStateCompleted = _timer >= _duration;
    if (isStateCompleted) _timer = _duration;
}

}  // namespace tapcast::features
