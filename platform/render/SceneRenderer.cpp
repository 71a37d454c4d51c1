/*
 * Draws a scene as flat outlined shapes and text through an SDL renderer. Draw fixes the frame's
 * scale, clears to the bar colour, fills the main camera's area, draws the world's sprites and
 * meshes, and then walks the canvases in sorting order. Positions go through ToTarget, which uses
 * the frame_ values Draw sets, so the drawing helpers depend on Draw having started the frame.
 * Clips are passed down the canvas tree by value and put into SDL just before something is drawn.
 */
#include "platform/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Renderer.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "platform/scene/RichText.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace tapcast::platform::render {

using scene::Camera;
using scene::Canvas;
using scene::Color;
using scene::Image;
using scene::Label;
using scene::Rect;
using scene::SceneObject;
using scene::Vector2;
using scene::Vector3;

namespace {

constexpr float kEdgeShade = 0.6f;   // the edge's colour against the fill's
constexpr float kNamePixels = 12;    // the size of a world object's name

SDL_Color ToSdl(Color c) {
    // Clamped before the cast, as 1.2 would give 306, more than a Uint8 holds. 0.5 gives 127.5,
    // rounded to 128.
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A white tint leaves the base colour unchanged; the alphas multiply too.
Color Tinted(Color base, Color tint) { return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a}; }

Color Shaded(Color c) { return {c.r * kEdgeShade, c.g * kEdgeShade, c.b * kEdgeShade, c.a}; }

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Where a ray from `centre` (inside the rectangle) at `angle` degrees leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 centre, float angle) {
    const float dx = std::cos(Radians(angle));
    const float dy = std::sin(Radians(angle));
    // t is the distance to the nearest side the ray is heading for. Example: in a 100 x 50
    // rectangle at the origin, from (50, 25) at 45 degrees, the right side is 70.7 away and the
    // top 35.4, so the ray leaves at (75, 50).
    float t = std::numeric_limits<float>::infinity();
    if (dx > 1e-6f) t = std::min(t, (r.XMax() - centre.x) / dx);
    // The 1e-6 margin matters for rays along a side. From the bottom-left corner at 90 degrees the
    // float cosine is about -4e-8, not 0; taken as leftward it would give t = 0 and collapse the
    // point onto the corner.
    if (dx < -1e-6f) t = std::min(t, (r.XMin() - centre.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.YMax() - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.YMin() - centre.y) / dy);
    if (!std::isfinite(t)) t = 0;
    return {centre.x + dx * t, centre.y + dy * t};
}

// The radial fill's centre, start angle and full sweep (degrees, counter-clockwise positive)
// for a method, origin and direction.
struct Radial {
    Vector2 centre;
    float start = 0;
    float sweep = 0;
};

Radial RadialFor(const Rect& r, scene::FillMethod method, int origin, bool clockwise) {
    const Vector2 bl{r.XMin(), r.YMin()}, tl{r.XMin(), r.YMax()}, tr{r.XMax(), r.YMax()}, br{r.XMax(), r.YMin()};
    const Vector2 mid{(r.XMin() + r.XMax()) / 2, (r.YMin() + r.YMax()) / 2};
    Radial radial;
    // Wraps any origin into 0..3, negative ones too, since it indexes the arrays below: -1 becomes
    // 3 and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case scene::FillMethod::Radial90: {
            // Clockwise from the corner's first side: bottom-left starts up, and so on.
            const Vector2 corners[4] = {bl, tl, tr, br};
            const float starts[4] = {90, 0, -90, 180};
            radial = {corners[origin], starts[origin], -90};
            break;
        }
        case scene::FillMethod::Radial180: {
            // The centres are the middles of the bottom, left, top and right sides. From the
            // bottom one the arc starts at 180 (left) and runs clockwise over the top to 0
            // (right).
            const Vector2 edges[4] = {{mid.x, r.YMin()}, {r.XMin(), mid.y}, {mid.x, r.YMax()}, {r.XMax(), mid.y}};
            const float starts[4] = {180, 90, 0, -90};
            radial = {edges[origin], starts[origin], -180};
            break;
        }
        default: {
            const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            radial = {mid, starts[origin], -360};
            break;
        }
    }
    if (!clockwise) {
        // Counter-clockwise fills grow from the other end of the same arc.
        radial.start += radial.sweep;
        // The start has to move while the sweep still has its old sign. Example: Radial90 at
        // origin 0 goes from start 90, sweep -90 to start 0, sweep 90.
        radial.sweep = -radial.sweep;
    }
    return radial;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, RenderPalette palette, FontFiles fonts)
    : renderer_(renderer), palette_(std::move(palette)), text_(renderer, std::move(fonts)) {
    // SDL's default is no blending, with which translucent fills and edges would overwrite what
    // lies under them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SceneRenderer::~SceneRenderer() = default;

// Maps a world point to target pixels. Without a camera the point is taken as screen pixels
// already. The y axis flips here: with a screen height of 960 and a scale of 1, y 900 lands at 60.
Vector2 SceneRenderer::ToTarget(Vector3 world, const Camera* camera) const {
    const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    return {screen.x * frame_.scaleX, (frame_.screenHeight - screen.y) * frame_.scaleY};
}

SceneRenderer::Clip SceneRenderer::CameraClip(const Camera* camera) const {
    if (camera == nullptr) return {};
    const Rect px = camera->PixelRect();
    Clip clip;
    clip.on = true;
    clip.x0 = px.XMin() * frame_.scaleX;
    clip.x1 = px.XMax() * frame_.scaleX;
    // The flip swaps the ends, so YMax gives the upper edge y0 and y0 stays below y1.
    clip.y0 = (frame_.screenHeight - px.YMax()) * frame_.scaleY;
    clip.y1 = (frame_.screenHeight - px.YMin()) * frame_.scaleY;
    return clip;
}

// Gives the box around the mask's four corners on the target. A rotated mask therefore clips to
// its upright bounding box, as SDL clips only to upright rectangles. The object must have a
// RectTransform.
SceneRenderer::Clip SceneRenderer::MaskClip(const SceneObject& object, const Camera* camera) const {
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    Clip clip;
    clip.on = true;
    clip.x0 = clip.y0 = std::numeric_limits<float>::infinity();
    clip.x1 = clip.y1 = -std::numeric_limits<float>::infinity();
    for (const Vector3& c : corners) {
        const Vector2 p = ToTarget(c, camera);
        clip.x0 = std::min(clip.x0, p.x);
        clip.x1 = std::max(clip.x1, p.x);
        clip.y0 = std::min(clip.y0, p.y);
        clip.y1 = std::max(clip.y1, p.y);
    }
    return clip;
}

void SceneRenderer::ApplyClip(const Clip& clip) {
    current_ = clip;
    if (!clip.on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Pixels whose centres lie inside the clip.
    const int x0 = static_cast<int>(std::ceil(clip.x0 - 0.5f));
    const int y0 = static_cast<int>(std::ceil(clip.y0 - 0.5f));
    const int x1 = static_cast<int>(std::ceil(clip.x1 - 0.5f));
    const int y1 = static_cast<int>(std::ceil(clip.y1 - 0.5f));
    // An empty clip: SDL treats a zero-sized rectangle as "no clip", so clip to a pixel off
    // the target instead.
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (rect.w == 0 || rect.h == 0) rect = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneRenderer::Draw(const scene::Scene& scene) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const scene::Screen& screen = scene.GetScreen();
    // Set before anything is drawn, because ToTarget and the clip functions read it. The scales
    // are 1 when the screen matches the output; an output twice as wide as the screen gives scaleX
    // 2.
    frame_.scene = &scene;
    frame_.screenHeight = static_cast<float>(screen.Height());
    frame_.scaleX = static_cast<float>(outW) / static_cast<float>(screen.Width());
    frame_.scaleY = static_cast<float>(outH) / static_cast<float>(screen.Height());

    // A clip still set on the renderer would cut the background fill below.
    ApplyClip({});
    const SDL_Color bars = ToSdl(palette_.bars);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);

    std::vector<Camera*> cameras = scene.FindComponents<Camera>(false);
    std::erase_if(cameras, [](const Camera* c) { return !c->IsActiveAndEnabled(); });
    // Lower depths first, so the area of a deeper camera number covers the earlier ones; the
    // stable sort keeps the scene's order among equals.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    const SDL_Color back = ToSdl(palette_.background);
    for (const Camera* camera : cameras) {
        // The back camera only shows the bars beside the column.
        if (!camera->IsMain()) continue;
        const Clip c = CameraClip(camera);
        const SDL_FRect area{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
        SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, 255);
        SDL_RenderFillRectF(renderer_, &area);
    }

    // The world comes before the canvases, so canvases cover it whatever their sorting order.
    DrawWorld(scene);

    canvases_.clear();
    // Nested canvases that override sorting are listed here as well as roots. DrawCanvasTree stops
    // at them when it walks their parent canvas, so they are not drawn twice.
    for (const Canvas* canvas : scene.FindComponents<Canvas>(false))
        if (canvas->IsShown() && (canvas->IsRootCanvas() || canvas->OverrideSorting())) canvases_.push_back(canvas);
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const Canvas* canvas : canvases_) {
        const Camera* camera = canvas->EventCamera();
        // Masks above a canvas that sorts itself still clip it.
        Clip clip = CameraClip(camera);
        // Starts at the parent, because DrawCanvasTree applies a mask on the canvas's own object
        // itself.
        for (const SceneObject* up = canvas->Owner().Parent(); up != nullptr; up = up->Parent()) {
            const auto* mask = up->GetComponent<scene::RectMask>();
            if (mask == nullptr || !mask->Enabled() || up->GetRectTransform() == nullptr) continue;
            clip = clip.Within(MaskClip(*up, camera));
        }
        DrawCanvasTree(canvas->Owner(), *canvas, camera, clip);
    }
    // Leaves the renderer without this frame's last clip.
    ApplyClip({});
    text_.EndFrame();
}

void SceneRenderer::DrawWorld(const scene::Scene& scene) {
    const Camera* camera = scene.MainCamera();
    if (camera == nullptr) return;
    // Sprites and skeleton meshes share the sorting layers and orders.
    std::vector<const scene::Renderer*> renderers;
    // Sprites are added before meshes and the sort below is stable, so with the same layer and
    // order a mesh is drawn over a sprite.
    for (const scene::SpriteRenderer* s : scene.FindComponents<scene::SpriteRenderer>(false))
        if (s->IsActiveAndEnabled()) renderers.push_back(s);
    for (const skeleton::SkeletonMeshRenderer* m : scene.FindComponents<skeleton::SkeletonMeshRenderer>(false))
        if (m->IsActiveAndEnabled()) renderers.push_back(m);
    if (renderers.empty()) return;
    std::stable_sort(renderers.begin(), renderers.end(), [](const scene::Renderer* a, const scene::Renderer* b) {
        // The layer decides first; the order only ranks renderers within one layer.
        if (a->SortingLayerId() != b->SortingLayerId()) return a->SortingLayerId() < b->SortingLayerId();
        return a->SortingOrder() < b->SortingOrder();
    });
    ApplyClip(CameraClip(camera));
    for (const scene::Renderer* renderer : renderers) {
        const scene::Transform& transform = renderer->Owner().GetTransform();
        if (const auto* mesh = dynamic_cast<const skeleton::SkeletonMeshRenderer*>(renderer)) {
            // No art: the mesh's bounds in the colour of a sprite named after the object.
            const Rect bounds = mesh->Bounds();
            DrawShape(transform, bounds, mesh->Owner().Name(), Color::White(), camera, nullptr);
            DrawName(transform, bounds, mesh->Owner().Name(), camera);
            continue;
        }
        // The static_cast holds because the list is filled above with these two types only, and
        // meshes have been dealt with. A new renderer type needs its own branch before this line.
        const auto* sprite = static_cast<const scene::SpriteRenderer*>(renderer);
        // A fully transparent sprite loses its name too, not just its shape.
        if (sprite->GetColor().a <= 0) continue;
        const std::optional<Vector2> size = scene.SpriteSize(sprite->Sprite());
        // Without a known size there is no rectangle to draw, so the sprite is skipped.
        if (!size) continue;
        // Centred on the object's origin: a 2 x 3 sprite spans -1..1 and -1.5..1.5.
        const Rect bounds{-size->x / 2, -size->y / 2, size->x, size->y};
        DrawShape(transform, bounds, sprite->Sprite(), sprite->GetColor(), camera, nullptr);
        DrawName(transform, bounds, sprite->Owner().Name(), camera);
    }
}

// Draws an object and then its children in order, so children cover their parent and later
// siblings cover earlier ones. `clip` is a copy: a mask narrows it for its own subtree and not for
// its siblings.
void SceneRenderer::DrawCanvasTree(const SceneObject& object, const Canvas& top, const Camera* camera, Clip clip) {
    if (!object.ActiveInHierarchy()) return;
    // The canvas being walked is exempt from these tests; otherwise one that overrides sorting
    // would return here and not be drawn at all.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas != &top) {
        if (!canvas->Enabled()) return;             // hides all below it
        if (canvas->OverrideSorting()) return;      // drawn in its own place
    }
    if (const auto* mask = object.GetComponent<scene::RectMask>(); mask != nullptr && mask->Enabled()) {
        // Narrowed before the object's own image is drawn, so the mask cuts that too.
        clip = clip.Within(MaskClip(object, camera));
    }
    const Image* image = object.GetComponent<Image>();
    Label* label = object.GetComponent<Label>();
    if ((image != nullptr && image->Enabled()) || (label != nullptr && label->Enabled())) {
        // Set again for this object, because a subtree drawn earlier may have left a narrower clip
        // in SDL.
        ApplyClip(clip);
        if (image != nullptr && image->Enabled()) {
            if (IsDarkenOutsideRect(*image)) DrawOutsideTargetRect(*image, camera, clip);
            else DrawImage(*image, camera);
        }
        // The label follows the image, so text lies over its own background.
        if (label != nullptr && label->Enabled()) DrawLabel(*label, camera);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawCanvasTree(object.Child(i), top, camera, clip);
}

bool SceneRenderer::IsDarkenOutsideRect(const Image& image) {
    const auto& material = image.GetMaterial();
    return material != nullptr && material->Shader() == kDarkenOutsideRectShader;
}

// Draws the image in the four strips around a rectangle, leaving the rectangle itself untouched.
// The strips do not overlap, so a translucent image darkens no pixel twice.
void SceneRenderer::DrawOutsideTargetRect(const Image& image, const Camera* camera, Clip clip) {
    Clip view = CameraClip(camera);
    // With no camera to bound it, the view is the whole render target.
    if (!view.on) {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        view = {true, 0, 0, static_cast<float>(outW), static_cast<float>(outH)};
    }
    // The vector holds x, y, width and height as fractions of the view. Example: (0.25, 0.5, 0.5,
    // 0.25) in a 540 x 960 view at the origin leaves x 135..405 and y 240..480 uncovered.
    const scene::Vector4 r = image.GetMaterial()->GetVector("_TargetRect");
    const float w = view.x1 - view.x0;
    const float h = view.y1 - view.y0;
    // Target pixels grow downwards; the rectangle's y is from the bottom.
    const float hx0 = view.x0 + r.x * w, hx1 = view.x0 + (r.x + r.z) * w;
    const float hy0 = view.y1 - (r.y + r.w) * h, hy1 = view.y1 - r.y * h;
    // Above and below at full width, then left and right at the rectangle's height only.
    const Clip parts[4] = {{true, view.x0, view.y0, view.x1, hy0},
                           {true, view.x0, hy1, view.x1, view.y1},
                           {true, view.x0, hy0, hx0, hy1},
                           {true, hx1, hy0, view.x1, hy1}};
    for (const Clip& part : parts) {
        // A rectangle touching the view's edge leaves no strip on that side.
        if (part.x1 <= part.x0 || part.y1 <= part.y0) continue;
        ApplyClip(clip.Within(part));
        DrawImage(image, camera);
    }
    // DrawCanvasTree draws the object's label next without setting the clip again, so the last
    // strip's clip must not remain.
    ApplyClip(clip);
}

void SceneRenderer::DrawImage(const Image& image, const Camera* camera) {
    const float alpha = image.EffectiveAlpha();
    if (alpha <= 0) return;
    // The effective alpha replaces the colour's own alpha instead of multiplying it.
    const Color tint = image.GetColor().WithAlpha(alpha);
    const auto& rt = image.GetRectTransform();
    const bool filled = image.Type() == scene::ImageType::Filled;
    // Without the Filled type the fill settings are not passed on, and the whole rectangle is
    // drawn.
    DrawShape(rt, rt.GetRect(), image.Sprite(), tint, camera, filled ? &image : nullptr);
}

// Builds the outline in the object's local space and only then maps it to the target, so rotation
// and scale apply to partial fills too. The same points serve for the fill and the edge. A null
// `fill` means the whole rectangle.
void SceneRenderer::DrawShape(const scene::Transform& transform, Rect rect, std::string_view sprite, Color tint,
                              const Camera* camera, const Image* fill) {
    const Color color = Tinted(palette_.SpriteColor(sprite), tint);
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    local_.clear();
    bool fan = false;
    Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    const float amount = fill != nullptr ? fill->FillAmount() : 1.0f;
    if (amount <= 0) return;
    // A full radial fill is drawn as a plain rectangle as well, which keeps edge lines from
    // running to its centre.
    if (fill == nullptr || amount >= 1) {
        local_ = {{rect.XMin(), rect.YMin()}, {rect.XMin(), rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.YMin()}};
    } else if (fill->GetFillMethod() == scene::FillMethod::Horizontal || fill->GetFillMethod() == scene::FillMethod::Vertical) {
        Rect part = rect;
        const bool fromEnd = fill->FillOrigin() == 1;
        if (fill->GetFillMethod() == scene::FillMethod::Horizontal) {
            // Origin 1 fills from the right or top end. Example: a width of 200 from x 0 at amount
            // 0.25 gives a part 50 wide, starting at 0, or at 150 from the far end.
            part.width = rect.width * amount;
            if (fromEnd) part.x = rect.XMax() - part.width;
        } else {
            part.height = rect.height * amount;
            if (fromEnd) part.y = rect.YMax() - part.height;
        }
        local_ = {{part.XMin(), part.YMin()}, {part.XMin(), part.YMax()}, {part.XMax(), part.YMax()}, {part.XMax(), part.YMin()}};
    } else {
        const Radial radial = RadialFor(rect, fill->GetFillMethod(), fill->FillOrigin(), fill->FillClockwise());
        const float sweep = radial.sweep * amount;
        // Sample the arc, with the rectangle's corners that fall inside it, so the fill keeps
        // its square edges.
        constexpr int kSteps = 72;
        points_.clear();
        // The step count follows the amount: 0.25 gives 18 steps and a tiny amount still gives 2.
        // The reserve below covers steps + 1 samples and up to four corners.
        const int steps = std::max(2, static_cast<int>(std::ceil(kSteps * amount)));
        std::vector<float> angles;
        angles.reserve(static_cast<std::size_t>(steps) + 5);
        for (int i = 0; i <= steps; ++i) angles.push_back(static_cast<float>(i) / static_cast<float>(steps));
        const Vector2 corners[4] = {{rect.XMin(), rect.YMin()}, {rect.XMin(), rect.YMax()}, {rect.XMax(), rect.YMax()}, {rect.XMax(), rect.YMin()}};
        for (const Vector2& c : corners) {
            const float dx = c.x - radial.centre.x, dy = c.y - radial.centre.y;
            // In a Radial90 fill one corner is the centre itself and has no direction.
            if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
            float a = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
            // The corner's place along the sweep, 0..1.
            float along = (a - radial.start) / sweep;
            // atan2 gives -180..180, so whole turns are tried until the corner falls on the arc.
            // Example: start -90, sweep -180, corner at 135: the first value is -1.25, k = -2
            // gives 2.75 and k = -1 gives 0.75, which fits. A corner that fits no turn is outside
            // the fill.
            for (int k = -2; k <= 2 && !(along >= 0 && along <= 1); ++k) along = (a + 360.0f * static_cast<float>(k) - radial.start) / sweep;
            // 0 and 1 are left out because the samples already contain both ends.
            if (along > 0 && along < 1) angles.push_back(along);
        }
        // The corners were appended after the samples; without sorting, the outline would jump
        // back and forth.
        std::sort(angles.begin(), angles.end());
        for (const float t : angles) local_.push_back(RayExit(rect, radial.centre, radial.start + sweep * t));
        centre = radial.centre;
        fan = true;
    }
    points_.clear();
    for (const Vector2& p : local_) points_.push_back(ToTarget(transform.TransformPoint({p.x, p.y, 0}), camera));
    const Vector2 centreOnTarget = ToTarget(transform.TransformPoint({centre.x, centre.y, 0}), camera);
    FillFan(points_, fan, centreOnTarget, color);

    // The edge: a closed outline one pixel wide.
    const SDL_Color edge = ToSdl(Shaded(color));
    SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
    std::vector<SDL_FPoint> line;
    line.reserve(points_.size() + 2);
    // A radial fill's outline starts at its centre and, by repeating the first point below, closes
    // there, which draws both straight sides.
    if (fan) line.push_back({centreOnTarget.x, centreOnTarget.y});
    for (const Vector2& p : points_) line.push_back({p.x, p.y});
    line.push_back(line.front());
    SDL_RenderDrawLinesF(renderer_, line.data(), static_cast<int>(line.size()));
}

// Fills the outline with triangles that share one hub. A rectangle uses its first corner: points
// 0..3 give (0, 1, 2) and (0, 2, 3). A radial fill uses its centre, so n points give n - 1
// triangles.
void SceneRenderer::FillFan(const std::vector<Vector2>& outline, bool fan, Vector2 centre, Color color) {
    if (outline.size() < 2) return;
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    const auto vertex = [&](Vector2 p) { vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}}); };
    const Vector2 hub = fan ? centre : outline.front();
    const std::size_t first = fan ? 0 : 1;
    for (std::size_t i = first; i + 1 < outline.size(); ++i) {
        vertex(hub);
        vertex(outline[i]);
        vertex(outline[i + 1]);
    }
    // A null texture gives plain vertex colours; with no index list, SDL takes the vertices three
    // at a time.
    if (!vertices_.empty()) SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

// Draws a label run by run. The mesh info says where the characters are and the parsed text says
// how they look; the two are paired by index. Characters that share line, colour and size become
// one texture, stretched into the space the layout gave them.
void SceneRenderer::DrawLabel(Label& label, const Camera* camera) {
    const float groupAlpha = scene::CanvasGroup::GroupAlpha(label.Owner());
    const float alpha = label.GetColor().a * groupAlpha;
    if (alpha <= 0 || label.Text().empty()) return;
    // As the engine does before drawing a text: its mesh (the TextInfo) follows the text and
    // rectangle of this frame.
    label.ForceMeshUpdate();
    const scene::TextInfo& info = label.GetTextInfo();
    const scene::RichText parsed = scene::ParseRichText(label.Text(), label.FontSize(), label.RichTextEnabled());
    const auto& rt = label.GetRectTransform();
    const bool bold = (label.Style() & scene::kFontStyleBold) != 0;
    const bool upper = (label.Style() & scene::kFontStyleUpperCase) != 0;

    const auto glyphSize = [&](const scene::RichGlyph& g) { return g.small ? g.size * 0.5f : g.size; };
    const auto glyphColor = [&](const scene::RichGlyph& g) {
        Color c = g.color.value_or(label.GetColor());
        // The label's colour already carries its alpha, so it takes only the group's; a glyph with
        // its own colour needs both. With both alphas at 0.5, an opaque tag colour and an
        // opaque-tinted label colour of alpha 0.5 each end at 0.25.
        c.a *= g.color ? label.GetColor().a * groupAlpha : groupAlpha;
        return c;
    };
    std::string run;
    // The shorter list sets the limit, so an index is valid in both.
    const std::size_t n = std::min(info.characters.size(), parsed.glyphs.size());
    std::size_t i = 0;
    while (i < n) {
        const scene::CharacterInfo& first = info.characters[i];
        const scene::RichGlyph& g = parsed.glyphs[i];
        if (!first.isVisible) {
            ++i;
            continue;
        }
        if (first.isSprite) {
            const Rect box{first.bottomLeft.x, first.bottomLeft.y, first.topRight.x - first.bottomLeft.x,
                           first.topRight.y - first.bottomLeft.y};
            // The sprite sits in a square at the box's middle.
            const float side = std::min(box.width, box.height);
            // Example: a box 30 wide and 20 high gives a square of 20, moved 5 to the right.
            const Rect square{box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side, side};
            // An index outside the sprite list gives an empty id instead of a read past the list.
            const std::string_view id = g.sprite >= 0 && static_cast<std::size_t>(g.sprite) < parsed.sprites.size()
                                            ? std::string_view(parsed.sprites[static_cast<std::size_t>(g.sprite)])
                                            : std::string_view{};
            DrawShape(rt, square, id, Color::White().WithAlpha(alpha), camera, nullptr);
            ++i;
            continue;
        }
        // The run: this line's characters while colour and size hold (spaces inside it too).
        const float size = glyphSize(g);
        const Color color = glyphColor(g);
        // `last` is the last visible character and j the first one beyond the run. For "Hi" and
        // two trailing spaces, last is 1 and j is 4, so the spaces are consumed but do not widen
        // the box.
        std::size_t last = i;
        std::size_t j = i + 1;
        for (; j < n; ++j) {
            const scene::CharacterInfo& c = info.characters[j];
            const scene::RichGlyph& h = parsed.glyphs[j];
            if (c.lineNumber != first.lineNumber || c.isSprite || h.lineBreak || glyphSize(h) != size ||
                !(glyphColor(h) == color))
                break;
            if (c.isVisible) last = j;
        }
        run.clear();
        for (std::size_t k = i; k <= last; ++k) {
            char32_t ch = info.characters[k].character;
            // Only ASCII is raised here; toupper is defined only for values that fit an unsigned
            // char, and other characters pass unchanged.
            if (upper && ch < 128) ch = static_cast<char32_t>(std::toupper(static_cast<int>(ch)));
            run += scene::EncodeUtf8(ch);
        }
        // Moved on before the `continue` lines below, so a run that is not drawn cannot stall the
        // loop.
        i = j;
        if (color.a <= 0) continue;
        const scene::CharacterInfo& end = info.characters[last];
        const Vector2 tl = ToTarget(rt.TransformPoint(first.topLeft), camera);
        const Vector2 br = ToTarget(rt.TransformPoint(end.bottomRight), camera);
        // Measures how far one local unit reaches on the target, which takes in the transform, the
        // camera and the output scale. At 0.5 pixels per unit, a size of 36 is rasterised at 18.
        const Vector2 unit = ToTarget(rt.TransformPoint(first.topLeft + Vector3{1, 0, 0}), camera);
        const float pixelsPerUnit = std::hypot(unit.x - tl.x, unit.y - tl.y);
        const int pixelSize = static_cast<int>(std::lround(size * pixelsPerUnit));
        const float boxW = br.x - tl.x, boxH = br.y - tl.y;
        // A run too small to see, or one whose corners come out reversed on the target, is not
        // drawn.
        if (pixelSize < 1 || boxW <= 0 || boxH <= 0) continue;
        const TextTexture text = text_.Get(TextTextures::FaceFor(run, bold), pixelSize, run);
        if (text.texture == nullptr || text.width <= 0) continue;
        // Fitted into the run's box: its width, its natural height (never taller than the
        // box), centred on the line.
        const float height = std::min(boxH, static_cast<float>(text.height));
        const SDL_FRect dest{tl.x, tl.y + (boxH - height) / 2, boxW, height};
        const SDL_Color sdl = ToSdl(color);
        // Get is not told the colour, so it is applied here. SDL keeps these values on the texture
        // until they are changed, which is why DrawName sets its own white.
        SDL_SetTextureColorMod(text.texture, sdl.r, sdl.g, sdl.b);
        SDL_SetTextureAlphaMod(text.texture, sdl.a);
        SDL_RenderCopyF(renderer_, text.texture, nullptr, &dest);
    }
}

// Writes the name at a fixed pixel size, whatever the object's scale. Only the midpoint of the two
// mapped corners counts: (100, 50) and (200, 90) with a 60 x 12 text put it at (120, 64).
void SceneRenderer::DrawName(const scene::Transform& transform, Rect rect, std::string_view name, const Camera* camera) {
    if (name.empty()) return;
    const Vector2 a = ToTarget(transform.TransformPoint({rect.XMin(), rect.YMax(), 0}), camera);
    const Vector2 b = ToTarget(transform.TransformPoint({rect.XMax(), rect.YMin(), 0}), camera);
    const TextTexture text = text_.Get(TextTextures::FaceFor(name, false), static_cast<int>(kNamePixels), name);
    if (text.texture == nullptr) return;
    const float cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
    const SDL_FRect dest{cx - static_cast<float>(text.width) / 2, cy - static_cast<float>(text.height) / 2,
                         static_cast<float>(text.width), static_cast<float>(text.height)};
    SDL_SetTextureColorMod(text.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(text.texture, 255);
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &dest);
}

}  // namespace tapcast::platform::render
