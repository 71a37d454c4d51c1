/*
 * Follows the bulk-switch hint on the UI side: the triggered event puts the highlight and the
 * input lock up together, and one common end takes both down. It reads the same config switch and
 * saved flag as the system that decides the hint, so both start out on or off alike.
 */
#include "features/tutorial/Systems/UiTutorialStuffsBulkSwitchSystem.h"

#include <stdexcept>
#include <utility>

#include "features/stuffs/Services/StuffsHelper.h"
#include "features/stuffs/UI/UiStuffsScreen.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Services/TutorialService.h"
#include "features/tutorial/UI/UiTutorialOverlay.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "ui/screens/IScreensLookup.h"
#include "ui/screens/UiScreenLocker.h"

namespace tapcast::features {

UiTutorialStuffsBulkSwitchSystem::UiTutorialStuffsBulkSwitchSystem(UiTutorialAccess access) : _access(std::move(access)) {
    // The hold hint accessor isn't tested, as this system doesn't use it.
    if (!_access.TutorialOverlay || !_access.ScreenLocker || !_access.Screens)
        throw std::invalid_argument("UiTutorialStuffsBulkSwitchSystem needs the overlay, the screen locker and the screens");
}

void UiTutorialStuffsBulkSwitchSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _tutorialService = &services.Get<TutorialService>();
    _screensService = &services.Get<shell::ScreensService>();
    _shouldRun = _tutorialService->Config().UseStuffsBulkSwitchTutorial && !_tutorialService->IsStuffsBulkSwitchDone();
    // The overlay, locker and screens stay null when the hint is off or done; Run returns before
    // it would use them. Their accessors throw for a piece the scene lacks, so they are called
    // only when needed.
    if (!_shouldRun) return;
    _overlay = &_access.TutorialOverlay(context);
    _screenLocker = &_access.ScreenLocker(context);
    _screens = &_access.Screens(context);
}

void UiTutorialStuffsBulkSwitchSystem::Run() {
    if (!_shouldRun) return;
    if (!_isTutorialShowed) {
        // The trigger alone isn't enough: Show looks up the screen by the type shown now, which
        // must be a stuffs screen.
        if (!_triggeredEvent->IsEmpty() && StuffsHelper::IsStuffsScreen(_screensService->ShownScreenType())) Show();
        return;
    }
    if (!_doneEvent->IsEmpty()) return End();
    for (const shell::ScreenHiddenEvent& e : _screenHiddenEvent) {
        if (!StuffsHelper::IsStuffsScreen(e.ScreenType)) continue;
        End();
        // Ends once, even if several stuffs screens were hidden in this frame.
        break;
    }
}

void UiTutorialStuffsBulkSwitchSystem::Show() {
    auto* screen = dynamic_cast<UiStuffsScreen*>(&_screens->GetScreen(_screensService->ShownScreenType()));
    // The target is null both for a screen of another class and for one without a switch. Either
    // way nothing is put up and the flag stays false, so input is never locked without a
    // highlight.
    const platform::scene::RectTransform* target = screen != nullptr ? screen->TutorialGetSwitchRT() : nullptr;
    if (target == nullptr) {
        plix::PlixLogger::Warn(plix::ELogTag::Stuffs, "the shown stuffs screen has no bulk switch to highlight");
        return;
    }
    _isTutorialShowed = true;
    _overlay->Highlight(target, UiTutorialOverlay::EDarkerType::AroundRT);
    _screenLocker->LockAroundRT(*target);
}

// Undoes both halves of Show; leaving out the unlock would keep input blocked around a switch no
// longer highlighted.
void UiTutorialStuffsBulkSwitchSystem::End() {
    _shouldRun = false;
    _isTutorialShowed = false;
    _overlay->HideHighlighted();
    _screenLocker->UnlockAroundRT();
}

}  // namespace tapcast::features
