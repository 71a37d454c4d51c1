#pragma once
// Every screen of the game by its type and the fixed UI pieces of the main scene. The
// start-up initialises it at every game initialisation (after the world, before audio and
// the systems) and frees it when the game is freed. The screen manager finds screens
// through it; only the screen manager shows and hides them.
//
//   ui.AddScreen(areaScreen);          // scene wiring, in the screens array's order
//   ui.Init(context);                  // map built, panels, screens, overlay, locker
//   ui.Get<UiAreaScreen>().Something();
//
// A piece left unset is one this scene does not have.

#include <functional>
#include <vector>

#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/tutorial/UI/UiHoldHint.h"
#include "features/tutorial/UI/UiTutorialOverlay.h"
#include "framework/signals/PlixSignal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/screens/IScreensLookup.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/screens/UiScreensMap.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {
class UiScreenLocker;
struct UiMainPanels;
}  // namespace tapcast::ui

namespace tapcast::root {

class ILoadingSplash;

class UiContext final : public platform::scene::Component, public ui::IScreensLookup {
public:
    UiContext() = default;
    UiContext(const UiContext&) = delete;

    // ---- scene wiring ----
    // Appends a screen to the screens array; T must be the screen's run-time class.
    template <class T>
    void AddScreen(T& screen) {
        static_assert(std::is_base_of_v<ui::UiScreenBase, T>, "only screens go into the screens array");
        _screens.push_back({platform::scene::Ref<ui::UiScreenBase>(screen),
                            [ref = platform::scene::Ref<T>(screen)](ui::UiScreensMap& map) { map.Register(ref.Require()); }});
    }
    // Must outlive the context.
    void SetMainPanels(const ui::UiMainPanels* panels) { _mainPanels = panels; }
    void SetTutorialOverlay(features::UiTutorialOverlay* overlay) { _tutorialOverlay = overlay; }
    void SetHoldHint(features::UiHoldHint* hint) { _holdHint = hint; }
    void SetLoadingSplash(ILoadingSplash* splash) { _loadingSplash = splash; }
    void SetScreenLocker(ui::UiScreenLocker* locker);

    // Builds the map first, so two screens of one class fail ("Multiple UI elements of type
    // {0} is not allowed") before anything is initialised.
    void Init(shell::IContextForUi& context);
    // Screens in array order, then the main panels, the tutorial overlay and the hold hint.
    // The splash and the locker stay as they are.
    void Free();

    // std::out_of_range for a type with no screen.
    ui::UiScreenBase& Get(shell::ScreenType type) const { return _map.Get(type); }
    template <class T>
    T& Get() const {
        return _map.Get<T>();
    }
    ui::IUiScreen& GetScreen(shell::ScreenType type) override { return _map.Get(type); }
    // The screens' types in the order they were added, once Init has built the map.
    const std::vector<shell::ScreenType>& ScreenTypes() const { return _map.Types(); }

    ILoadingSplash* LoadingSplash() const { return _loadingSplash; }
    // Throws std::logic_error when the scene has set none.
    const ui::UiMainPanels& MainPanels() const;
    ui::UiScreenLocker* ScreenLocker() const;
    // Throw std::logic_error when the scene has set none.
    features::UiTutorialOverlay& TutorialOverlay() const;
    features::UiHoldHint& HoldHint() const;
    std::size_t ScreenCount() const { return _screens.size(); }

private:
    struct ScreenEntry {
        platform::scene::Ref<ui::UiScreenBase> Screen;
        std::function<void(ui::UiScreensMap&)> Register;
    };
    void OnLockerTap();

    std::vector<ScreenEntry> _screens;
    const ui::UiMainPanels* _mainPanels = nullptr;
    platform::scene::Ref<features::UiTutorialOverlay> _tutorialOverlay;
    platform::scene::Ref<features::UiHoldHint> _holdHint;
    ILoadingSplash* _loadingSplash = nullptr;
    platform::scene::Ref<ui::UiScreenLocker> _screenLocker;

    ui::UiScreensMap _map;
    plix::PlixSignal<features::StuffsBulkModeSwitchedEvent>* _bulkModeSwitched = nullptr;
};

}  // namespace tapcast::root
