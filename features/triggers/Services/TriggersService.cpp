/*
 * Does the bookkeeping of trigger tokens. The counter and the progress table live in the game
 * model and are saved with it, while live counts and claimed tokens are held only in memory.
 * InitImpl must run first, since it sets the model pointer the saved-data methods use.
 * DropUnclaimedSaved relies on the creations reported so far, so call it once this start's savable
 * rules are created or their commands are waiting.
 */
#include "features/triggers/Services/TriggersService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void TriggersService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("TriggersService needs a game model");
    // The address is kept, so the game model must stay in place while the service is in use.
    _model = &*models.Game;
    auto& saved = _model->TriggerByToken;
    for (auto it = saved.begin(); it != saved.end();) {
        if (std::isfinite(it->second.CurrProgress) && std::isfinite(it->second.TargetProgress)) {
            ++it;
            continue;
        }
        plix::PlixLogger::Warn(plix::ELogTag::Triggers, "saved trigger {}: progress {} of target {} is not a number, dropped",
                               it->first, it->second.CurrProgress, it->second.TargetProgress);
        it = saved.erase(it);
    }
    // The largest saved token + 1 (a map is ordered by token), and never below 0.
    std::int64_t least = 0;
    // With saved tokens 3 and 8, `least` becomes 9. Widening before the + 1 keeps the largest
    // int32 token from overflowing.
    if (!saved.empty()) least = std::max<std::int64_t>(least, static_cast<std::int64_t>(saved.rbegin()->first) + 1);
    least = std::min<std::int64_t>(least, std::numeric_limits<std::int32_t>::max());
    // A counter already ahead is left alone: 20 stays 20 when `least` is 9, as tokens up to 19 may
    // have been used and removed.
    if (_model->TriggerNextToken < least) {
        plix::PlixLogger::Warn(plix::ELogTag::Triggers, "saved next trigger token {} could repeat a token, raised to {}",
                               _model->TriggerNextToken, least);
        _model->TriggerNextToken = static_cast<std::int32_t>(least);
    }
}

// Returns the old value and advances the model: a counter of 5 hands out 5 and leaves 6.
std::int32_t TriggersService::BuildToken() { return _model->TriggerNextToken++; }

bool TriggersService::IsSavedExist(std::int32_t token) const { return _model->TriggerByToken.contains(token); }

void TriggersService::AddSaved(std::int32_t token, double currProgress, double targetProgress) {
    _model->TriggerByToken[token] = shell::ModelTrigger{currProgress, targetProgress};
}

void TriggersService::RemoveSaved(std::int32_t token) { _model->TriggerByToken.erase(token); }

double TriggersService::GetSavedCurrProgress(std::int32_t token) const { return _model->TriggerByToken.at(token).CurrProgress; }

// at() throws for a missing token, where operator[] would quietly create an entry.
void TriggersService::SetSavedCurrProgress(std::int32_t token, double progress) {
    _model->TriggerByToken.at(token).CurrProgress = progress;
}

double TriggersService::GetSavedTargetProgress(std::int32_t token) const {
    return _model->TriggerByToken.at(token).TargetProgress;
}

// Counts records instead of setting a flag, so a token created twice stays live until it is
// removed twice.
void TriggersService::OnTriggerCreated(std::int32_t token, bool isSavable) {
    ++_liveCounts[token];
    // Removal does not withdraw the claim, so DropUnclaimedSaved spares the entry even after its
    // rule is gone.
    if (isSavable) _claimed.insert(token);
}

void TriggersService::OnTriggerRemoved(std::int32_t token) {
    const auto it = _liveCounts.find(token);
    if (it == _liveCounts.end()) return;
    // Erased at zero because IsLive tests only whether the key is present.
    if (--it->second <= 0) _liveCounts.erase(it);
}

bool TriggersService::IsLive(std::int32_t token) const { return _liveCounts.contains(token); }

int TriggersService::DropUnclaimedSaved(const std::function<bool(std::int32_t)>& isPending) {
    int dropped = 0;
    auto& saved = _model->TriggerByToken;
    for (auto it = saved.begin(); it != saved.end();) {
        // isPending is asked only about entries that no savable rule has claimed.
        if (_claimed.contains(it->first) || isPending(it->first)) {
            ++it;
            continue;
        }
        it = saved.erase(it);
        ++dropped;
    }
    return dropped;
}

}  // namespace tapcast::features
