#pragma once
// Blocks input over the screen: a counted full-screen lock, and a lock around one target
// that leaves a hole over it (the tutorial points at a single control that way). Four panels
// anchored to the canvas edges make the frame around the hole; each reaches 10 canvas units
// into the target. A press on a panel is reported to the owner's callback.
//
// Its children (the full-screen blocker and the four panels) are set in the scene, then
// Init is called once.

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Rect.h"

namespace tapcast::platform::scene {
class RectTransform;
class SceneObject;
}  // namespace tapcast::platform::scene

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class IScreenHelper;

class UiScreenLocker final : public platform::scene::Component {
public:
    // How far each panel reaches into the target, in canvas units.
    static constexpr float kTargetOverlap = 10;

    UiScreenLocker() = default;
    UiScreenLocker(const UiScreenLocker&) = delete;

    void SetTotalLock(platform::scene::SceneObject* totalLockGO) { _totalLockGO = totalLockGO; }
    void SetPanels(platform::scene::RectTransform* top, platform::scene::RectTransform* bot,
                   platform::scene::RectTransform* left, platform::scene::RectTransform* right);

    // Takes the context's screen helper; a press on any panel calls `cbTap` (when given).
    // Throws std::logic_error when a panel or the full-screen blocker is not set.
    void Init(shell::IContextForUi& context, std::function<void()> cbTap);

    void LockAll();
    void UnlockAll();
    // Everything but the target is blocked. Called every frame by its users: the panels are
    // resized only when the target's screen rect moved. Throws std::logic_error before Init.
    void LockAroundRT(const platform::scene::RectTransform& target);
    void UnlockAroundRT();

    int TotalCounter() const { return _totalCounter; }
    bool IsCustomLock() const { return _isCustomLock; }
    platform::scene::Rect PrevTargetRect() const { return _prevTargetRect; }

private:
    void OnPanelTap() const;
    void ResizePanels(platform::scene::Rect r);

    platform::scene::Ref<platform::scene::SceneObject> _totalLockGO;
    platform::scene::Ref<platform::scene::RectTransform> _lockerTop;
    platform::scene::Ref<platform::scene::RectTransform> _lockerBot;
    platform::scene::Ref<platform::scene::RectTransform> _lockerLeft;
    platform::scene::Ref<platform::scene::RectTransform> _lockerRight;
    IScreenHelper* _screenHelper = nullptr;
    std::function<void()> _cbTap;
    int _totalCounter = 0;
    bool _isCustomLock = false;
    platform::scene::Rect _prevTargetRect;
    // The panels were sized for _prevTargetRect at least once.
    bool _hasTargetRect = false;
};

}  // namespace tapcast::ui
