/*
 * Works out how many pixels a canvas covers, how many of them one canvas unit takes, and where a
 * root canvas sits in the world. Nothing is cached: each query walks up through the parents to
 * find the canvases above, so a moved or reconfigured canvas answers with its new values at once.
 * PixelSize feeds ScaleFactor, and both feed RootSize and RootPlacement. Creation and destruction
 * tie the canvas to its object's rect transform and untie it again.
 */
#include "platform/scene/Canvas.h"

#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"

namespace tapcast::platform::scene {

namespace {

// Starts at the owner's parent so that a canvas is not found as its own parent, which would keep
// the upward loops below from ending.
const Canvas* ParentCanvas(const Canvas& canvas) {
    const SceneObject* parent = canvas.Owner().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

}  // namespace

void Canvas::OnCreated() {
    if (RectTransform* rect = GetRectTransform()) rect->SetDrivingCanvas(this);
}

void Canvas::OnDestroy() {
    if (RectTransform* rect = GetRectTransform()) rect->SetDrivingCanvas(nullptr);
}

Camera* Canvas::WorldCamera() const { return camera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { camera_ = camera; }

void Canvas::RemapReferences(const CloneMap& map) { map.Remap(camera_); }

void Canvas::SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight) {
    referenceResolution_ = resolution;
    match_ = matchWidthOrHeight;
    scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
}

Vector2 Canvas::PixelSize() const {
    if (renderMode_ == CanvasRenderMode::ScreenSpaceCamera) {
        if (const Camera* camera = camera_.Get()) {
            const Rect r = camera->PixelRect();
            return {r.width, r.height};
        }
    }
    const Screen& screen = GetScene().GetScreen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float Canvas::ScaleFactor() const {
    // A nested canvas takes the factor of its root; its own scale mode and reference resolution
    // play no part.
    if (!IsRootCanvas()) return ParentCanvas(*this)->ScaleFactor();
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_;
    const Vector2 pixels = PixelSize();
    if (pixels.x <= 0 || pixels.y <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    // Blends the two ratios as powers of two. With a 1080 x 1920 reference, a 2160 x 1920 screen
    // gives logs of 1 and 0: match 0 yields a factor of 2, match 1 yields 1, and 0.5 yields about
    // 1.41.
    const float logWidth = std::log2(pixels.x / referenceResolution_.x);
    const float logHeight = std::log2(pixels.y / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* at = this;
    while (const Canvas* parent = ParentCanvas(*at)) at = const_cast<Canvas*>(parent);
    return *at;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* at = this;
    while (!at->overrideSorting_) {
        const Canvas* parent = ParentCanvas(*at);
        if (parent == nullptr) break;
        at = parent;
    }
    return *at;
}

bool Canvas::IsShown() const {
    if (!Owner().ActiveInHierarchy()) return false;
    for (const Canvas* at = this; at != nullptr; at = ParentCanvas(*at))
        if (!at->Enabled()) return false;
    return true;
}

// The root's mode and camera decide, whatever a nested canvas has set. Null also comes back for a
// camera or world-space root with no camera.
const Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) root = parent;
    if (root->renderMode_ == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    return root->camera_.Get();
}

bool Canvas::DrivesRootTransform() const {
    if (IsDestroyed() || renderMode_ == CanvasRenderMode::WorldSpace) return false;
    return IsRootCanvas();
}

Vector2 Canvas::RootSize() const {
    const float factor = ScaleFactor();
    const Vector2 pixels = PixelSize();
    return factor > 0 ? pixels / factor : pixels;
}

CanvasPlacement Canvas::RootPlacement() const {
    const float factor = ScaleFactor();
    const Vector2 pixels = PixelSize();
    CanvasPlacement p;
    p.size = factor > 0 ? pixels / factor : pixels;
    const Camera* camera = camera_.Get();
    if (renderMode_ == CanvasRenderMode::ScreenSpaceCamera && camera != nullptr) {
        const Vector3 eye = camera->GetTransform().Position();
        p.position = {eye.x, eye.y, eye.z + planeDistance_};
        // The view is twice the orthographic size high and spans pixels.y pixels. With size 5,
        // 1920 pixels and factor 2, the scale is 10 / 1920 * 2, about 0.0104, so the canvas's 960
        // units fill the 10 world units.
        p.scale = pixels.y > 0 ? 2 * camera->OrthographicSize() / pixels.y * factor : 1;
    } else {
        // Camera mode without a camera also lands here, PixelSize having already fallen back to
        // the screen.
        p.position = {pixels.x / 2, pixels.y / 2, 0};
        p.scale = factor;
    }
    return p;
}

}  // namespace tapcast::platform::scene
