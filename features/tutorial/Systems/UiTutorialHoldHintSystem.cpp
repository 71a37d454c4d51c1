/*
 * Carries the hold system's events over to the widget's active flag; the widget is fetched once in
 * Init and kept for Run.
 */
#include "features/tutorial/Systems/UiTutorialHoldHintSystem.h"

#include <stdexcept>
#include <utility>

#include "features/tutorial/UI/UiHoldHint.h"
#include "game/shell/contexts/IContextForSystems.h"

namespace tapcast::features {

UiTutorialHoldHintSystem::UiTutorialHoldHintSystem(decltype(UiTutorialAccess::HoldHint) holdHint)
    : _holdHintAccess(std::move(holdHint)) {
    // Refused here so that Init can call the accessor without a test.
    if (!_holdHintAccess) throw std::invalid_argument("UiTutorialHoldHintSystem needs the hold hint");
}

void UiTutorialHoldHintSystem::Init(plix::IPlixSystemsInitData& initData) {
    _holdHint = &_holdHintAccess(shell::AsContextForSystems(initData));
}

void UiTutorialHoldHintSystem::Run() {
    if (!_shownEvent->IsEmpty()) _holdHint->SetActive(true);
    // Must come after the show for a hide in the same frame to win.
    if (!_hiddenEvent->IsEmpty()) _holdHint->SetActive(false);
}

}  // namespace tapcast::features
