/*
 * Keeps the lasting state of the tutorial hints directly in the game model and judges from it,
 * with the thresholds of the mode's config, which hints are finished. InitImpl must run before the
 * other methods, since they go through the pointers it sets. No copy is held here, so a setter's
 * change is seen by the next getter at once.
 */
#include "features/tutorial/Services/TutorialService.h"

#include <stdexcept>

#include "features/tutorial/Configs/ConfigTutorial.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ModelsContext.h"

namespace tapcast::features {

namespace {

// Every hint off, nothing to count: what a mode without a tutorial config gets.
const ConfigTutorial& NoTutorial() {
    // Static, so the address InitImpl stores stays valid after the call.
    static const ConfigTutorial none;
    return none;
}

}  // namespace

void TutorialService::InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext&) {
    // Stops at start-up, as every accessor below dereferences the model without a check.
    if (!models.Game) throw std::logic_error("TutorialService: the game model is not loaded");
    // Points at the object models.Game holds, which must therefore stay in place while the service
    // is used.
    _modelGame = &*models.Game;
    // The raw pointer takes no share in ownership; `configs` has to keep the config alive.
    _configTutorial = configs.Tutorial.get();
    if (_configTutorial == nullptr) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "TutorialService: the mode has no ConfigTutorial; the hints stay off");
        _configTutorial = &NoTutorial();
    }
}

int TutorialService::HoldPurchasesCount() const { return _modelGame->TutorialHoldPurchasesCount; }
void TutorialService::SetHoldPurchasesCount(int count) { _modelGame->TutorialHoldPurchasesCount = count; }
bool TutorialService::IsHoldPurchaseWaitShown() const { return _modelGame->IsTutorialHoldPurchaseWaitShown; }
void TutorialService::SetHoldPurchaseWaitShown(bool isShown) { _modelGame->IsTutorialHoldPurchaseWaitShown = isShown; }
bool TutorialService::IsHoldAtStartShown() const { return _modelGame->IsTutorialHoldAtStartShown; }
void TutorialService::SetHoldAtStartShown(bool isShown) { _modelGame->IsTutorialHoldAtStartShown = isShown; }
bool TutorialService::IsHoldSecsFromStartShown() const { return _modelGame->IsTutorialHoldSecsFromStartShown; }
void TutorialService::SetHoldSecsFromStartShown(bool isShown) { _modelGame->IsTutorialHoldSecsFromStartShown = isShown; }
bool TutorialService::IsStuffsBulkSwitchDone() const { return _modelGame->IsTutorialStuffsBulkSwitchDone; }
// One way only: this service has no call that sets the flag back to false.
void TutorialService::SetStuffsBulkSwitchDone() { _modelGame->IsTutorialStuffsBulkSwitchDone = true; }
bool TutorialService::IsStuffsOpenButtonsAnimShown() const { return _modelGame->IsTutorialStuffsOpenButtonsAnimShown; }
void TutorialService::SetStuffsOpenButtonsAnimShown(bool isShown) {
    _modelGame->IsTutorialStuffsOpenButtonsAnimShown = isShown;
}
int TutorialService::AllStuffsPurchasedCount() const { return _modelGame->TutorialAllStuffsPurchasedCount; }
void TutorialService::SetAllStuffsPurchasedCount(int count) { _modelGame->TutorialAllStuffsPurchasedCount = count; }

bool TutorialService::IsHoldDone() const {
    // All three one-time hints must have been shown and the purchase count reached. With a
    // threshold of 3, a count of 2 is not done and 3 is. A threshold of 0 meets the count at once,
    // but the three flags are still required.
    return _modelGame->IsTutorialHoldAtStartShown && _modelGame->IsTutorialHoldSecsFromStartShown &&
           _modelGame->IsTutorialHoldPurchaseWaitShown &&
           _modelGame->TutorialHoldPurchasesCount >= _configTutorial->HoldPurchasesCount;
}

bool TutorialService::IsStuffsPurchaseButtonPulseDone() const {
    // At least, not equal, so a saved count of 5 also passes a threshold of 4. With a threshold of
    // 0, as in the fallback config, the pulse is done from the start.
    return _modelGame->TutorialAllStuffsPurchasedCount >= _configTutorial->StuffAllPurchasedCount;
}

}  // namespace tapcast::features
