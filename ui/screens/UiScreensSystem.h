#pragma once
// The screen manager: once a run it settles which screen is shown from the show and hide
// commands of the frame, at most one screen at a time.
//
// 1. The first live show command, in pool order, that is acceptable wins: its type is not
//    being ignored, not the shown screen, not blocked by OnlyIfNothingShown while a screen
//    is shown, and not named by a live hide command. The shown screen is hidden (hidden
//    event), then the new one shown (shown event with the command's data); hide commands
//    are not looked at then.
// 2. With no winner, the first hide command naming the shown screen hides it.
// 3. Every live show and hide command is deleted: what could not be honoured is dropped,
//    not postponed. Commands added for the next frame are not live yet and count then.
//
// One instance sits in each systems group; all share the pools and the screens service.
// The system reaches the screens through an accessor given at construction, because the
// UI context that holds them belongs to a layer above this one.

#include <functional>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
class ScreensService;
}  // namespace tapcast::shell

namespace tapcast::ui {

class UiScreensSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // Finds the screens in the context handed to Init.
    using ScreensLookupAccess = std::function<IScreensLookup&(shell::IContextForSystems&)>;

    // Throws std::invalid_argument for an empty accessor.
    explicit UiScreensSystem(ScreensLookupAccess screensLookupAccess);

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // The winning show command, copied out of its pool.
    struct ShowRequest {
        shell::ScreenType ScreenType;
        shell::CombinedData Data;
    };

    bool IsAcceptable(const shell::ScreenShowCmd& cmd);
    bool IsBeingHidden(shell::ScreenType type);
    void Resolve();
    void HideShownWithEvent();
    void ShowWithEvent(IUiScreen& screen, const ShowRequest& request);

    plix::Pool<shell::ScreenShowCmd, plix::Consume, plix::NotOneFrame> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Consume, plix::NotOneFrame> _screenHideCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Produce> _screenShownEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Produce> _screenHiddenEvent{this};

    ScreensLookupAccess _screensLookupAccess;
    shell::ScreensService* _screensService = nullptr;
    IScreensLookup* _screens = nullptr;
};

}  // namespace tapcast::ui
