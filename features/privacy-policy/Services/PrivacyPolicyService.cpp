/*
 * Reads and sets the acceptance flag through one checked accessor, so use before InitImpl throws
 * instead of dereferencing null.
 */
#include "features/privacy-policy/Services/PrivacyPolicyService.h"

#include <stdexcept>

#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

void PrivacyPolicyService::InitImpl(shell::ConfigsContext&, shell::ModelsContext& models, shell::ServicesContext&) {
    if (!models.Game) throw std::logic_error("PrivacyPolicyService needs a game model");
    // Points at the model itself, not a copy, so SetAccepted changes the game's own data; the
    // model must outlive this pointer.
    _modelGame = &*models.Game;
}

shell::ModelGame& PrivacyPolicyService::Game() const {
    if (_modelGame == nullptr) throw std::logic_error("PrivacyPolicyService is not initialised");
    return *_modelGame;
}

bool PrivacyPolicyService::IsAccepted() const { return Game().IsPrivacyPolicyAccepted; }
void PrivacyPolicyService::SetAccepted() { Game().IsPrivacyPolicyAccepted = true; }

}  // namespace tapcast::features
