#pragma once
// Canvases: the roots of UI trees. A root canvas in a screen-space mode sizes and places its
// own rect transform from the screen (overlay: world units are screen pixels) or from its
// camera (camera mode: the canvas fills the camera's view on a plane in front of it, its size
// the camera's pixel size), divided by its scale factor. With ScaleWithScreenSize the factor
// matches a reference resolution (the virtual canvas, e.g. 1080 x 1920) by width, height or
// between them in log space, so the canvas keeps that size in canvas units on any screen.
// A graphic belongs to its nearest canvas; a disabled canvas hides (and stops hits on) all
// below it. Hits need an enabled GraphicRaycaster on that nearest canvas's object.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

struct CanvasPlacement {
    Vector2 size;       // canvas units
    Vector3 position;   // world position of its centre
    float scale = 1;    // world units per canvas unit
};

class Canvas final : public Cloneable<Canvas, Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    CanvasScaleMode ScaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Also switches to ScaleWithScreenSize.
    void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight = 0);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    // The factor of ConstantPixelSize.
    void SetConstantScaleFactor(float factor) { constantScale_ = factor; }
    // The factor in effect (pixels per canvas unit).
    float ScaleFactor() const;

    // No canvas above it.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The canvas whose sorting order applies: the nearest one at or above it that is a
    // root or overrides sorting.
    const Canvas& SortingCanvas() const;
    // This canvas and every canvas above it enabled, and its object active.
    bool IsShown() const;
    // The camera that maps screen points onto this canvas's tree; null for overlay.
    const Camera* EventCamera() const;

    // Whether it places its own rect transform (a root in a screen-space mode).
    bool DrivesRootTransform() const;
    CanvasPlacement RootPlacement() const;
    // RootPlacement().size alone, without looking at the camera.
    Vector2 RootSize() const;

    void RemapReferences(const CloneMap& map) override;

private:
    void OnCreated() override;
    void OnDestroy() override;
    // The pixel area the canvas covers: the screen, or its camera's pixel rect.
    Vector2 PixelSize() const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{1080, 1920};
    float match_ = 0;
    float constantScale_ = 1;
};

// Lets pointer hits reach the graphics of the canvas on the same object.
class GraphicRaycaster final : public Cloneable<GraphicRaycaster, Component> {};

}  // namespace tapcast::platform::scene
