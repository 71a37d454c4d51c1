/*
 * Keeps the scene's screens and fixed pieces and takes them through init and free as one set. The
 * setters and AddScreen only record the wiring; Init then builds the type map from it, initialises
 * the pieces and fetches the signal that a tap on the locker raises. A screen added after Init is
 * therefore missing from the map until the next Init.
 */
#include "game/root/ui/UiContext.h"

#include <stdexcept>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/screens/UiScreenLocker.h"

namespace tapcast::root {

void UiContext::SetScreenLocker(ui::UiScreenLocker* locker) { _screenLocker = locker; }

ui::UiScreenLocker* UiContext::ScreenLocker() const { return _screenLocker.Get(); }

features::UiTutorialOverlay& UiContext::TutorialOverlay() const {
    if (!_tutorialOverlay) throw std::logic_error("UiContext: the tutorial overlay is not set.");
    return *_tutorialOverlay;
}

features::UiHoldHint& UiContext::HoldHint() const {
    if (!_holdHint) throw std::logic_error("UiContext: the hold hint is not set.");
    return *_holdHint;
}

const ui::UiMainPanels& UiContext::MainPanels() const {
    if (_mainPanels == nullptr) throw std::logic_error("UiContext: the main panels are not set.");
    return *_mainPanels;
}

void UiContext::Init(shell::IContextForUi& context) {
    // Init runs again for each game initialisation, and screens still registered from the last run
    // would count as duplicates.
    _map.Clear();
    for (const ScreenEntry& entry : _screens) entry.Register(_map);
    if (_mainPanels != nullptr) _mainPanels->Init(context);
    for (const ScreenEntry& entry : _screens) entry.Screen.Require().Init(context);
    _bulkModeSwitched = &context.PlixSignals().Get<features::StuffsBulkModeSwitchedEvent>();
    if (features::UiTutorialOverlay* overlay = _tutorialOverlay.Get()) overlay->Init(context);
    // The callback captures this context and Free does not detach it, so the context must outlive
    // any tap the locker can report.
    if (ui::UiScreenLocker* locker = _screenLocker.Get()) locker->Init(context, [this] { OnLockerTap(); });
}

void UiContext::Free() {
    for (const ScreenEntry& entry : _screens)
        if (ui::UiScreenBase* screen = entry.Screen.Get()) screen->Free();
    if (_mainPanels != nullptr) _mainPanels->Free();
    if (features::UiTutorialOverlay* overlay = _tutorialOverlay.Get()) overlay->Free();
    if (features::UiHoldHint* hint = _holdHint.Get()) hint->Free();
}

void UiContext::OnLockerTap() {
    if (_bulkModeSwitched != nullptr) _bulkModeSwitched->Add();
}

}  // namespace tapcast::root
