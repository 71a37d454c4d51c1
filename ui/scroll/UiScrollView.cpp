/*
 * Connects the pointer, the scroll engine and the content rectangle. Init must come first, since
 * it stores the screen helper and builds the engine; until then dragging, scrolling and the
 * per-frame step do nothing. After that, Update passes the pointer and the current content
 * position to the engine, and UpdatePos writes the answer to the content and moves the scroll bar.
 */
#include "ui/scroll/UiScrollView.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "ui/scaling/IScreenHelper.h"
#include "ui/scroll/UiScrollBar.h"

namespace tapcast::ui {

UiScrollView::UiScrollView() : _frameTime(*this) {}

UiScrollView::~UiScrollView() = default;

double UiScrollView::SceneFrameTime::Now() const { return _owner->GetScene().Host().Time(); }

double UiScrollView::SceneFrameTime::LastFrameDuration() const { return _owner->GetScene().Host().DeltaTime(); }

void UiScrollView::SetScrollBar(UiScrollBar* scrollBar) { _scrollBar = scrollBar; }

void UiScrollView::Init(IScreenHelper& screenHelper) {
    _screenHelper = &screenHelper;
    // Linked before UpdateSizes, because the bar measures itself through its view.
    if (UiScrollBar* bar = _scrollBar.Get()) bar->Init(*this);
    UpdateSizes();
    // Comes after UpdateSizes, so the new engine is also set to idle.
    SetEnabled(false);
}

void UiScrollView::UpdateSizes() {
    // Content of 2000 in a viewport of 500 gives a range of 0 to 1500; content shorter than the
    // viewport gives 0 to 0, not a negative end.
    const float range = std::max(ContentHeight() - ViewportHeight(), 0.0f);
    // Replacing the engine drops any drag or animation held by the old one. The bar is updated
    // afterwards because it reads the new range.
    _engine = std::make_unique<ScrollEngine>(_scrollConfig, 0.0f, range, _frameTime);
    if (UiScrollBar* bar = _scrollBar.Get()) bar->UpdateSizes();
}

void UiScrollView::ScrollToPos(float pos) {
    // The sign flips because a point below the content's top has a negative y, while the content
    // moves up by a positive one: pos -300 scrolls to 300.
    if (_engine) _engine->StartManualScrollToPos(ContentPosY(), -pos);
}

void UiScrollView::SetPos(float pos) {
    if (_engine) UpdatePos(_engine->SetPos(-pos));
}

void UiScrollView::UpdatePos(float newPos) {
    platform::scene::RectTransform& content = _contentRT.Require();
    // An unmoved content skips both the write and the scroll bar update, so a resting view costs
    // little per frame.
    if (content.AnchoredPosition().y == newPos) return;
    content.SetAnchoredPositionY(newPos);
    if (UiScrollBar* bar = _scrollBar.Get()) bar->UpdatePos();
}

void UiScrollView::SetEnabled(bool isEnabled) {
    Behaviour::SetEnabled(isEnabled);
    if (!isEnabled && _engine) _engine->SetToIdle();
}

float UiScrollView::ContentHeight() const { return _contentRT.Require().Height(); }

float UiScrollView::ViewportHeight() const { return _viewportRT.Require().Height(); }

float UiScrollView::ContentPosY() const { return _contentRT.Require().AnchoredPosition().y; }

float UiScrollView::ContentMinPos() const { return _engine ? _engine->MinPos() : 0.0f; }

float UiScrollView::ContentMaxPos() const { return _engine ? _engine->MaxPos() : 0.0f; }

void UiScrollView::OnBeginDrag(platform::scene::PointerEventData& data) {
    (void)data;
    if (_engine && _screenHelper != nullptr) _engine->StartDrag(PointerCanvasY(), ContentPosY());
}

void UiScrollView::OnDrag(platform::scene::PointerEventData& data) { (void)data; }

void UiScrollView::OnEndDrag(platform::scene::PointerEventData& data) { (void)data; }

void UiScrollView::Update() {
    if (!_engine || _screenHelper == nullptr) return;
    const bool isTouching = GetScene().GetInput().PointerHeld();
    UpdatePos(_engine->UpdateAndGetContentPos(isTouching, PointerCanvasY(), ContentPosY()));
}

float UiScrollView::PointerCanvasY() const { return _screenHelper->CursorToCanvasPos().y; }

}  // namespace tapcast::ui
