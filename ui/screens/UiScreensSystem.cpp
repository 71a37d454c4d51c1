#include "ui/screens/UiScreensSystem.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::ui {

UiScreensSystem::UiScreensSystem(ScreensLookupAccess screensLookupAccess)
    : _screensLookupAccess(std::move(screensLookupAccess)) {
    if (!_screensLookupAccess) throw std::invalid_argument("UiScreensSystem needs a screens lookup");
}

void UiScreensSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _screensService = &context.Services().Get<shell::ScreensService>();
    _screens = &_screensLookupAccess(context);
}

void UiScreensSystem::Run() {
    // The commands go whatever happens while resolving: a command naming a screen that does
    // not exist throws once, instead of every frame from then on.
    struct DeleteCommands {
        UiScreensSystem& self;
        ~DeleteCommands() {
            self._screenShowCmd->DellAll();
            self._screenHideCmd->DellAll();
        }
    } deleteCommands{*this};
    Resolve();
}

void UiScreensSystem::Resolve() {
    std::optional<ShowRequest> request;
    for (const shell::ScreenShowCmd& cmd : _screenShowCmd) {
        if (!IsAcceptable(cmd)) continue;
        request = ShowRequest{cmd.ScreenType, cmd.Data};
        break;
    }

    if (request) {
        // Looked up before anything changes, so an unknown screen leaves the shown one as it is.
        IUiScreen& screen = _screens->GetScreen(request->ScreenType);
        HideShownWithEvent();
        ShowWithEvent(screen, *request);
        return;
    }

    const shell::ScreenType shown = _screensService->ShownScreenType();
    if (shown.IsNull()) return;
    for (const shell::ScreenHideCmd& cmd : _screenHideCmd) {
        if (cmd.ScreenType != shown) continue;
        HideShownWithEvent();
        return;
    }
}

bool UiScreensSystem::IsAcceptable(const shell::ScreenShowCmd& cmd) {
    // A command left with no type names no screen; it is dropped like any other refusal.
    if (cmd.ScreenType.IsNull()) return false;
    if (_screensService->IsScreenShowIgnoring(cmd.ScreenType)) return false;
    if (cmd.ScreenType == _screensService->ShownScreenType()) return false;
    if (cmd.OnlyIfNothingShown && _screensService->IsAnyScreenShown()) return false;
    return !IsBeingHidden(cmd.ScreenType);
}

bool UiScreensSystem::IsBeingHidden(shell::ScreenType type) {
    for (const shell::ScreenHideCmd& cmd : _screenHideCmd)
        if (cmd.ScreenType == type) return true;
    return false;
}

void UiScreensSystem::HideShownWithEvent() {
    const shell::ScreenType shown = _screensService->ShownScreenType();
    if (shown.IsNull()) return;
    _screens->GetScreen(shown).Hide();
    _screenHiddenEvent->Add().ScreenType = shown;
    _screensService->SetShownScreenType({});
}

void UiScreensSystem::ShowWithEvent(IUiScreen& screen, const ShowRequest& request) {
    screen.Show();
    _screensService->SetShownScreenType(request.ScreenType);
    shell::ScreenShownEvent& shownEvent = _screenShownEvent->Add();
    shownEvent.ScreenType = request.ScreenType;
    shownEvent.Data = request.Data;
}

}  // namespace tapcast::ui
