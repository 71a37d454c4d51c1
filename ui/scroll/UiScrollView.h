#pragma once
// The game's vertical scroll view: every frame it feeds the pointer to its scroll engine and
// puts the content rectangle where the engine says (the content's anchored y is the scroll
// position, 0 at the top of the list). The engine is rebuilt by UpdateSizes whenever the
// content's height changes.
//
// The per-frame step runs only while the view is enabled; the canvas shower of its screen
// enables it while the screen is shown. A drag starts with the UI's begin-drag notice, so a
// touch that begins outside the view does not move it; from then on the pointer is polled.

#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/PointerEvents.h"
#include "platform/scene/RectTransform.h"
#include "ui/scroll/IFrameTime.h"
#include "ui/scroll/ScrollEngine.h"

namespace tapcast::ui {

class IScreenHelper;
class UiScrollBar;

class UiScrollView : public platform::scene::Behaviour,
                     public platform::scene::IBeginDragHandler,
                     public platform::scene::IDragHandler,
                     public platform::scene::IEndDragHandler {
public:
    UiScrollView();
    ~UiScrollView() override;

    // Scene wiring.
    void SetScrollConfig(const ScrollEngine::Config& config) { _scrollConfig = config; }
    const ScrollEngine::Config& ScrollConfig() const { return _scrollConfig; }
    void SetViewport(platform::scene::RectTransform& viewport) { _viewportRT = viewport; }
    void SetContent(platform::scene::RectTransform& content) { _contentRT = content; }
    void SetScrollBar(UiScrollBar* scrollBar);

    // Keeps the helper (it must outlive the view), links the scroll bar, measures, and
    // turns the per-frame step off until the screen shows the view.
    void Init(IScreenHelper& screenHelper);
    // A new engine over the range 0 .. max(content height - viewport height, 0).
    void UpdateSizes();
    // Animated scroll bringing the content's point at anchored y `pos` to the top.
    void ScrollToPos(float pos);
    // The same at once.
    void SetPos(float pos);
    void UpdatePos(float newPos);
    // Switches the per-frame step; off also stops any motion where it is.
    void SetEnabled(bool isEnabled) override;

    float ContentHeight() const;
    float ViewportHeight() const;
    float ContentPosY() const;
    float ContentMinPos() const;
    float ContentMaxPos() const;
    // Null until the first UpdateSizes.
    const ScrollEngine* Engine() const { return _engine.get(); }

    void OnBeginDrag(platform::scene::PointerEventData& data) override;
    // Accepted and ignored: the per-frame step polls the pointer.
    void OnDrag(platform::scene::PointerEventData& data) override;
    void OnEndDrag(platform::scene::PointerEventData& data) override;

protected:
    void Update() override;

private:
    // Running game time of the scene's frame host.
    class SceneFrameTime final : public IFrameTime {
    public:
        explicit SceneFrameTime(const platform::scene::Component& owner) : _owner(&owner) {}
        double Now() const override;
        double LastFrameDuration() const override;

    private:
        const platform::scene::Component* _owner;
    };

    float PointerCanvasY() const;

    ScrollEngine::Config _scrollConfig;
    platform::scene::Ref<platform::scene::RectTransform> _viewportRT;
    platform::scene::Ref<platform::scene::RectTransform> _contentRT;
    platform::scene::Ref<UiScrollBar> _scrollBar;
    IScreenHelper* _screenHelper = nullptr;
    SceneFrameTime _frameTime;
    std::unique_ptr<ScrollEngine> _engine;
};

}  // namespace tapcast::ui
