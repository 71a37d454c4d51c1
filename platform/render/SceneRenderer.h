#pragma once
// Draws the scene as it stands after the frame's layout step into an SDL renderer's target,
// which stands for the whole screen (the scene's Screen size, scaled to the target's pixels).
//
// Order, as the engine draws: the target is cleared to the bars' colour and each active
// camera's view (by depth) to the background; the world's sprite renderers by sorting layer
// then sorting order, through the main camera; then the canvases (the roots and those that
// override sorting) by sorting order, each tree in sibling order. Not drawn: inactive
// objects, disabled components and canvases (with all below them), graphics whose alpha
// (their colour's times their canvas groups') is zero, and whatever lies outside an enabled
// RectMask above it.
//
// There is no art: an image is a flat shape in its sprite's colour (RenderPalette) times its
// tint, with a thin darker edge; a filled image only its fill (horizontal, vertical, radial).
// A label is laid out (ForceMeshUpdate, as the engine does before drawing text) and drawn run by run: the characters of one
// line with one colour and size are shaped together and fitted into the box they span, so
// the window and the fixed-metric layout agree on where text is. A sprite renderer is its
// sprite's bounds (the scene's sprite sizes) with the object's name; a skeleton's mesh
// renderer, the skeleton's bounds with the object's name.
//
// One shader is drawn as it would be: an image whose material has the shader
// kDarkenOutsideRectShader shows only outside its "_TargetRect" (x, y, width, height as
// fractions of its camera's viewport, from the lower-left corner), the way the tutorial
// darkens all but one control.

#include <cstdint>
#include <vector>

#include "platform/render/RenderPalette.h"
#include "platform/render/TextTextures.h"
#include "platform/scene/Color.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vectors.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace tapcast::platform::scene {
class Camera;
class Canvas;
class Image;
class Label;
class Scene;
class SceneObject;
class Transform;
}  // namespace tapcast::platform::scene

namespace tapcast::platform::render {

class SceneRenderer {
public:
    static constexpr const char* kDarkenOutsideRectShader = "UI/DarkenOutsideRect";

    SceneRenderer(SDL_Renderer* renderer, RenderPalette palette, FontFiles fonts = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const scene::Scene& scene);

    // Textures made so far (text runs); a frame of an unchanged screen makes none.
    std::uint64_t TexturesCreated() const { return text_.TexturesCreated(); }
    std::size_t CachedTextures() const { return text_.CachedCount(); }
    const RenderPalette& Palette() const { return palette_; }

private:
    // An axis-aligned clip in target pixels; `on` false: none.
    struct Clip {
        bool on = false;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The part of this clip inside `other` (a clip that is on).
        Clip Within(const Clip& other) const {
            if (!on) return other;
            return {true, x0 > other.x0 ? x0 : other.x0, y0 > other.y0 ? y0 : other.y0, x1 < other.x1 ? x1 : other.x1,
                    y1 < other.y1 ? y1 : other.y1};
        }
    };
    struct Frame {
        const scene::Scene* scene = nullptr;
        float screenHeight = 0;
        float scaleX = 1, scaleY = 1;  // target pixels per screen pixel
    };

    void DrawWorld(const scene::Scene& scene);
    void DrawCanvasTree(const scene::SceneObject& object, const scene::Canvas& top, const scene::Camera* camera, Clip clip);
    void DrawImage(const scene::Image& image, const scene::Camera* camera);
    static bool IsDarkenOutsideRect(const scene::Image& image);
    // The image drawn four times, clipped to the parts of its camera's view around the target.
    void DrawOutsideTargetRect(const scene::Image& image, const scene::Camera* camera, Clip clip);
    void DrawLabel(scene::Label& label, const scene::Camera* camera);
    // A shape in the sprite rule: the local rectangle (or its fill) of a transform.
    void DrawShape(const scene::Transform& transform, scene::Rect rect, std::string_view sprite, scene::Color tint,
                   const scene::Camera* camera, const scene::Image* fill);
    void DrawName(const scene::Transform& transform, scene::Rect rect, std::string_view name, const scene::Camera* camera);
    scene::Vector2 ToTarget(scene::Vector3 world, const scene::Camera* camera) const;
    Clip MaskClip(const scene::SceneObject& object, const scene::Camera* camera) const;
    Clip CameraClip(const scene::Camera* camera) const;
    void ApplyClip(const Clip& clip);
    void FillFan(const std::vector<scene::Vector2>& outline, bool fan, scene::Vector2 centre, scene::Color color);

    SDL_Renderer* renderer_;
    RenderPalette palette_;
    TextTextures text_;
    Frame frame_;
    Clip current_;
    std::vector<const scene::Canvas*> canvases_;
    std::vector<scene::Vector2> local_;
    std::vector<scene::Vector2> points_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace tapcast::platform::render
