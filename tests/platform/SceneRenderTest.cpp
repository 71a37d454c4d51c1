// The scene renderer on SDL's software renderer, no display: a fixture scene of an overlay
// canvas in screen pixels, probed at points worked out from its rectangles.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/frame/FrameHost.h"
#include "platform/render/RenderPalette.h"
#include "platform/render/SoftwareCanvas.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace tapcast::platform::render {
namespace {

using scene::Canvas;
using scene::Color;
using scene::Image;
using scene::Label;
using scene::SceneObject;
using scene::Vector2;

// Side of the square target in pixels; the probe points and pixel ranges below are worked out from
// it.
constexpr int kSize = 400;

// Compares red, green and blue and ignores alpha. The float channel is scaled to 0..255 and
// rounded, so 0.1 becomes 26 and, with the default tolerance, 23 to 29 pass.
bool Near(Rgba pixel, Color c, int tolerance = 3) {
    const auto close = [&](std::uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(std::lround(f * 255))) <= tolerance; };
    return close(pixel.r, c.r) && close(pixel.g, c.g) && close(pixel.b, c.b);
}

// Gives failure messages the channels as numbers; std::to_string takes them as integers, whereas
// streaming a std::uint8_t would print a character.
std::string Show(Rgba p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) + ")";
}

// One scene with an overlay canvas and a software picture of the same size. Nothing reaches the
// picture until Draw is called, so a test must draw again after each change it wants to see.
struct Fixture {
    Fixture() : scene(host), picture(kSize, kSize, Palette()) {
        // The same size as the picture, so one canvas unit is one target pixel.
        scene.GetScreen().SetSize(kSize, kSize);
        canvas.AddComponent<Canvas>();
    }
    // Static because the constructor calls it while the members are still being initialised.
    static RenderPalette Palette() {
        RenderPalette palette;
        // Without a camera (the overlay fixture) the whole target is the bars' colour.
        palette.background = {0.1f, 0.1f, 0.1f, 1};
        palette.bars = palette.background;
        // The one sprite with a colour of its own; other ids fall back to
        // RenderPalette::ColorFromId.
        palette.sprites.emplace("named", Color{1, 0, 0, 1});
        return palette;
    }
    // An image centred at `centre` (pixels from the screen's middle, y up) of `size`.
    Image& AddImage(const std::string& name, SceneObject& parent, Vector2 centre, Vector2 size, const std::string& sprite) {
        SceneObject& object = scene.CreateUiObject(name, &parent);
        object.GetRectTransform()->SetAnchoredPosition(centre);
        object.GetRectTransform()->SetSizeDelta(size);
        Image& image = object.AddComponent<Image>();
        image.SetSprite(sprite);
        return image;
    }
    // The target pixel of a local point of an object.
    Rgba At(const SceneObject& object, Vector2 local) const {
        // World y points up and picture rows run down, so y is flipped. The centre of an image at
        // (-100, 100) lies at world (100, 300) and is read from pixel (100, 100). This holds for
        // the overlay canvas, where a world unit is a pixel; objects seen by the camera are probed
        // through Pixel directly.
        const scene::Vector3 world = object.GetTransform().TransformPoint({local.x, local.y, 0});
        return picture.Pixel(static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(kSize - world.y)));
    }
    Rgba AtCentre(const SceneObject& object) const { return At(object, {0, 0}); }
    Color Background() const { return picture.Renderer().Palette().background; }
    void Draw() { picture.Draw(scene); }
    // A main camera on the world's origin: 40 pixels a unit on the 400-pixel screen.
    void AddWorldCamera() {
        SceneObject& cameraObject = scene.CreateObject("Camera");
        // Set back from the sprites, which lie at z 0.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<scene::Camera>();
        camera.SetMain(true);
        // The orthographic size is half the visible height: 5 gives 10 units over 400 pixels.
        camera.SetOrthographicSize(5);
    }

    // The order of these members matters: the scene is built on the host, and the canvas
    // initialiser below already calls the scene.
    FrameHost host;
    scene::Scene scene;
    SoftwareCanvas picture;
    SceneObject& canvas = scene.CreateUiObject("Canvas");
};

TEST(SceneRender, ImagesTakeTheirSpriteColourTintedAndNothingHiddenIsDrawn) {
    Fixture f;
    // The images occupy separate places, so each centre shows either its own image or the bare
    // background.
    Image& plain = f.AddImage("Plain", f.canvas, {-100, 100}, {100, 60}, "panel");
    Image& named = f.AddImage("Named", f.canvas, {100, 100}, {100, 60}, "named");
    Image& tinted = f.AddImage("Tinted", f.canvas, {-100, 0}, {100, 60}, "");
    tinted.SetColor({0, 0, 1, 1});
    Image& inactive = f.AddImage("Inactive", f.canvas, {100, 0}, {100, 60}, "panel");
    // Four different ways to be hidden follow: an inactive object, a disabled component, a parent
    // group at alpha 0 and the image's own alpha at 0.
    inactive.Owner().SetActive(false);
    Image& disabled = f.AddImage("Disabled", f.canvas, {-100, -100}, {100, 60}, "panel");
    disabled.SetEnabled(false);
    SceneObject& group = f.scene.CreateUiObject("Group", &f.canvas);
    // The group hides its child although the child's own colour stays opaque.
    group.AddComponent<scene::CanvasGroup>().SetAlpha(0);
    Image& grouped = f.AddImage("Grouped", group, {100, -100}, {100, 60}, "panel");
    Image& clear = f.AddImage("Clear", f.canvas, {0, -160}, {60, 30}, "panel");
    clear.SetAlpha(0);
    f.Draw();

    EXPECT_TRUE(Near(f.AtCentre(plain.Owner()), RenderPalette::ColorFromId("panel"))) << Show(f.AtCentre(plain.Owner()));
    EXPECT_TRUE(Near(f.AtCentre(named.Owner()), {1, 0, 0, 1})) << Show(f.AtCentre(named.Owner()));
    EXPECT_TRUE(Near(f.AtCentre(tinted.Owner()), {0, 0, 1, 1})) << Show(f.AtCentre(tinted.Owner()));
    // The edge is darker than the fill, and just outside is the background.
    const Rgba edge = f.At(plain.Owner(), {-49.5f, 0});
    // The image is 100 wide, so its left side is at local x -50: the probe at -49.5 hits the
    // outermost pixel, and the one at -52 falls two pixels outside.
    EXPECT_LT(edge.r + edge.g + edge.b, f.AtCentre(plain.Owner()).r + f.AtCentre(plain.Owner()).g + f.AtCentre(plain.Owner()).b);
    EXPECT_TRUE(Near(f.At(plain.Owner(), {-52, 0}), f.Background()));
    for (const Image* hidden : {&inactive, &disabled, &grouped, &clear})
        EXPECT_TRUE(Near(f.AtCentre(hidden->Owner()), f.Background())) << hidden->Owner().Name() << Show(f.AtCentre(hidden->Owner()));
    // The colour of an id is the same on every run.
    EXPECT_EQ(RenderPalette::ColorFromId("panel"), RenderPalette::ColorFromId("panel"));
    EXPECT_FALSE(RenderPalette::ColorFromId("panel") == RenderPalette::ColorFromId("button"));
}

// The meaning of origin depends on the method: 0 is left for a horizontal bar, bottom for a
// vertical one and bottom-left for Radial90, while 2 is the top for Radial360.
struct FillCase {
    const char* name;
    scene::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 filled;  // a point drawn, in fractions of the half size from the centre
    Vector2 empty;   // a point left empty
};

TEST(SceneRender, FilledImagesDrawOnlyTheirFill) {
    using scene::FillMethod;
    // The points keep clear of the fill's border. A vertical 0.3 from the bottom covers fractions
    // -1 to -0.4 of the half height, so -0.8 is drawn and 0 is empty. A quarter clockwise from the
    // top covers the upper right quadrant, and three quarters leave just the upper left one empty.
    const FillCase cases[] = {
        {"bar at 0.5 from the left", FillMethod::Horizontal, 0, true, 0.5f, {-0.5f, 0}, {0.5f, 0}},
        {"bar at 0.5 from the right", FillMethod::Horizontal, 1, true, 0.5f, {0.5f, 0}, {-0.5f, 0}},
        {"vertical 0.3 from the bottom", FillMethod::Vertical, 0, true, 0.3f, {0, -0.8f}, {0, 0}},
        {"vertical 0.3 from the top", FillMethod::Vertical, 1, true, 0.3f, {0, 0.8f}, {0, 0}},
        {"radial 360 a quarter clockwise from the top", FillMethod::Radial360, 2, true, 0.25f, {0.5f, 0.5f}, {-0.5f, 0.5f}},
        {"radial 360 a quarter counter-clockwise from the top", FillMethod::Radial360, 2, false, 0.25f, {-0.5f, 0.5f}, {0.5f, 0.5f}},
        {"radial 360 three quarters from the top", FillMethod::Radial360, 2, true, 0.75f, {-0.5f, -0.5f}, {-0.5f, 0.5f}},
        {"radial 180 half from the bottom", FillMethod::Radial180, 0, true, 0.5f, {-0.5f, 0.5f}, {0.5f, 0.5f}},
        {"radial 90 half from the bottom-left", FillMethod::Radial90, 0, true, 0.5f, {-0.5f, 0.5f}, {0.5f, -0.5f}},
    };
    for (const FillCase& c : cases) {
        // A fresh scene per case, so no fill setting carries over to the next.
        Fixture f;
        Image& bar = f.AddImage("Bar", f.canvas, {0, 0}, {200, 120}, "bar");
        bar.SetType(scene::ImageType::Filled);
        bar.SetFillMethod(c.method);
        bar.SetFillOrigin(c.origin);
        bar.SetFillClockwise(c.clockwise);
        bar.SetFillAmount(c.amount);
        f.Draw();
        // 100 and 60 are half of the bar's 200 by 120, so the fraction (0.5, 0.5) is the local
        // point (50, 30).
        const Rgba filled = f.At(bar.Owner(), {c.filled.x * 100, c.filled.y * 60});
        const Rgba empty = f.At(bar.Owner(), {c.empty.x * 100, c.empty.y * 60});
        EXPECT_TRUE(Near(filled, RenderPalette::ColorFromId("bar"))) << c.name << " filled " << Show(filled);
        EXPECT_TRUE(Near(empty, f.Background())) << c.name << " empty " << Show(empty);
    }
}

TEST(SceneRender, MasksClipAndTheLaterCanvasIsOnTop) {
    Fixture f;
    SceneObject& mask = f.scene.CreateUiObject("Mask", &f.canvas);
    mask.GetRectTransform()->SetAnchoredPosition({0, 100});
    mask.GetRectTransform()->SetSizeDelta({100, 100});
    mask.AddComponent<scene::RectMask>();
    // The image reaches from -150 to 150 and the mask from -50 to 50. Probes at 60 and 120 lie on
    // the image but outside the mask, so a background pixel there can come from the clipping
    // alone.
    Image& wide = f.AddImage("Wide", mask, {0, 0}, {300, 40}, "wide");

    // Made first but sorted later: drawn over the other canvas.
    SceneObject& top = f.scene.CreateUiObject("TopCanvas");
    top.AddComponent<Canvas>().SetSortingOrder(5);
    SceneObject& bottom = f.scene.CreateUiObject("BottomCanvas");
    bottom.AddComponent<Canvas>().SetSortingOrder(0);
    // Around the middle of the screen, this one covers x -40 to 40 and the other -20 to 60, so
    // they overlap from -20 to 40.
    Image& over = f.AddImage("Over", top, {0, -100}, {80, 80}, "over");
    Image& under = f.AddImage("Under", bottom, {20, -100}, {80, 80}, "under");
    f.Draw();

    EXPECT_TRUE(Near(f.AtCentre(wide.Owner()), RenderPalette::ColorFromId("wide")));
    EXPECT_TRUE(Near(f.At(wide.Owner(), {45, 0}), RenderPalette::ColorFromId("wide")));
    for (const float x : {-120.0f, -60.0f, 60.0f, 120.0f})
        EXPECT_TRUE(Near(f.At(wide.Owner(), {x, 0}), f.Background())) << "outside the mask at " << x;
    // Local x 10 lies in the overlap, where the canvas of order 5 must win. Local 30 of the lower
    // image is x 50, past the upper one's edge, and shows that the lower canvas is drawn too.
    EXPECT_TRUE(Near(f.At(over.Owner(), {10, 0}), RenderPalette::ColorFromId("over")));
    EXPECT_TRUE(Near(f.At(under.Owner(), {30, 0}), RenderPalette::ColorFromId("under")));
    // A disabled mask clips nothing.
    mask.GetComponent<scene::RectMask>()->SetEnabled(false);
    // The picture keeps the earlier result until it is drawn again.
    f.Draw();
    EXPECT_TRUE(Near(f.At(wide.Owner(), {120, 0}), RenderPalette::ColorFromId("wide")));
}

// Pixels clearly lighter than the background inside a local rectangle of an object.
int LitPixels(const Fixture& f, const SceneObject& object, scene::Rect local) {
    int lit = 0;
    // Samples the middle of each pixel, starting half a pixel in. A rectangle without width or
    // height, or with a negative one, runs no step and counts 0.
    for (float y = local.YMin() + 0.5f; y < local.YMax(); y += 1)
        for (float x = local.XMin() + 0.5f; x < local.XMax(); x += 1) {
            const Rgba p = f.At(object, {x, y});
            // The channels must sum to more than 360. The background sums to about 78 and white to
            // 765, so faint edge pixels are not counted.
            if (p.r + p.g + p.b > 3 * 120) ++lit;
        }
    return lit;
}

TEST(SceneRender, LabelGlyphsStayInsideTheirRectangle) {
    struct TextCase {
        const char* name;
        const char* text;
    };
    // The texts differ in how characters map to glyphs: plain Latin, Cyrillic, Devanagari with its
    // combining signs, and markup tags that style the text.
    for (const TextCase c : {TextCase{"latin", "Hello 123"}, TextCase{"cyrillic", "Привет"}, TextCase{"hindi", "नमस्ते दुनिया"},
                             TextCase{"rich", "<color=#FFFFFF>Big</color> <size=30>small</size>"}}) {
        Fixture f;
        SceneObject& object = f.scene.CreateUiObject("Label", &f.canvas);
        object.GetRectTransform()->SetSizeDelta({300, 60});
        Label& label = object.AddComponent<Label>();
        label.SetText(c.text);
        label.SetFontSize(40);
        label.SetAlignment(scene::TextAlignment::Center);
        f.Draw();
        const scene::Rect rect = object.GetRectTransform()->GetRect();
        // Needed for the zero counts below to mean something: a label that drew nothing would pass
        // every one of them.
        EXPECT_GT(LitPixels(f, object, rect), 100) << c.name;
        // A band of 30 pixels around the rectangle stays dark.
        const scene::Rect band[] = {{rect.XMin() - 30, rect.YMax(), rect.width + 60, 30},
                                    {rect.XMin() - 30, rect.YMin() - 30, rect.width + 60, 30},
                                    {rect.XMin() - 30, rect.YMin(), 30, rect.height},
                                    {rect.XMax(), rect.YMin(), 30, rect.height}};
        // The four strips cover the space above, below, left and right of the label, corners
        // included.
        for (const scene::Rect& b : band) EXPECT_EQ(LitPixels(f, object, b), 0) << c.name;
        // The glyphs fill the boxes the layout gave the characters, not beyond.
        const scene::TextInfo& info = label.GetTextInfo();
        ASSERT_GT(info.characterCount, 0) << c.name;
        // The text is one centred line, so the first character's left edge and the last one's
        // right edge bound it.
        const float left = info.characters.front().bottomLeft.x;
        const float right = info.characters.back().bottomRight.x;
        // One pixel of slack at each end allows for glyph edges that fall between pixels.
        EXPECT_EQ(LitPixels(f, object, {rect.XMin(), rect.YMin(), left - rect.XMin() - 1, rect.height}), 0) << c.name;
        EXPECT_EQ(LitPixels(f, object, {right + 1, rect.YMin(), rect.XMax() - right - 1, rect.height}), 0) << c.name;
    }
}

TEST(SceneRender, AnUnchangedScreenMakesNoTexture) {
    Fixture f;
    SceneObject& object = f.scene.CreateUiObject("Label", &f.canvas);
    object.GetRectTransform()->SetSizeDelta({300, 60});
    Label& label = object.AddComponent<Label>();
    label.SetText("Money 100");
    f.Draw();
    // The first draw has to make the label's texture; counts taken later are compared with this
    // one.
    const std::uint64_t warm = f.picture.Renderer().TexturesCreated();
    EXPECT_EQ(warm, 1u);
    for (int i = 0; i < 5; ++i) f.Draw();
    label.SetColor({1, 0, 0, 1});  // a tint, not a new texture
    // Moving the label must reuse the texture, just as the tint does.
    object.GetRectTransform()->SetAnchoredPosition({10, 10});
    f.Draw();
    EXPECT_EQ(f.picture.Renderer().TexturesCreated(), warm);
    label.SetText("Money 101");
    f.Draw();
    // The changed text needs exactly one texture more.
    EXPECT_EQ(f.picture.Renderer().TexturesCreated(), warm + 1);
    // Texts left unused are let go after a while.
    for (std::uint64_t i = 0; i < 3 * TextTextures::kKeepFrames; ++i) f.Draw();
    // The texture of "Money 101" is used by every draw and stays, while that of "Money 100" has
    // gone unused long enough to be dropped.
    EXPECT_EQ(f.picture.Renderer().CachedTextures(), 1u);
}

TEST(SceneRender, WorldSpritesAreTheirBoundsThroughTheMainCamera) {
    Fixture f;
    f.AddWorldCamera();
    // The sprite's size in world units. At 40 pixels a unit the tree is 80 pixels wide, and its
    // centre at x -2 falls on pixel 200 - 80 = 120.
    f.scene.SetSpriteSize("tree", {2, 2});
    SceneObject& tree = f.scene.CreateObject("Tree");
    tree.GetTransform().SetPosition({-2, 0, 0});
    tree.AddComponent<scene::SpriteRenderer>().SetSprite("tree");
    SceneObject& unknown = f.scene.CreateObject("Unknown");
    unknown.GetTransform().SetPosition({2, 0, 0});
    // No size was given for this sprite, so it has no bounds to fill and nothing is drawn for it.
    unknown.AddComponent<scene::SpriteRenderer>().SetSprite("no-size");
    f.Draw();
    // The tree spans x 80..160, y 160..240 on the target.
    EXPECT_TRUE(Near(f.picture.Pixel(90, 170), RenderPalette::ColorFromId("tree"))) << Show(f.picture.Pixel(90, 170));
    EXPECT_TRUE(Near(f.picture.Pixel(70, 200), f.Background()));
    // Where the centre of the unknown sprite would be: 200 + 2 * 40.
    EXPECT_TRUE(Near(f.picture.Pixel(280, 200), f.Background()));
}

TEST(SceneRender, SkeletonMeshesAreTheirBoundsSortedWithTheSprites) {
    Fixture f;
    f.AddWorldCamera();
    // Four units are 160 pixels. With the wall's centre at x 1, which is pixel 240, its right part
    // lies under the left part of the mesh.
    f.scene.SetSpriteSize("wall", {4, 4});
    SceneObject& wall = f.scene.CreateObject("Wall");
    wall.GetTransform().SetPosition({1, 0, 0});
    wall.AddComponent<scene::SpriteRenderer>().SetSprite("wall");
    wall.GetComponent<scene::SpriteRenderer>()->SetSortingOrder(5);
    SceneObject& rig = f.scene.CreateObject("Assistant");
    rig.GetTransform().SetPosition({3, 0, 0});
    // The bounds are x, y, width and height, a square of 2 units around the object's position.
    // There are no slots or animations, since the renderer draws just these bounds.
    rig.AddComponent<skeleton::SkeletonPlayer>().SetData(std::make_shared<const skeleton::SkeletonAsset>(
        skeleton::SkeletonAsset::FromJson(nlohmann::json::parse(R"({"animations": [], "slots": [], "bounds": [-1, -1, 2, 2]})"), "rig")));
    auto& mesh = rig.AddComponent<skeleton::SkeletonMeshRenderer>();
    mesh.SetSortingOrder(6);
    f.Draw();
    // Saves the picture for viewing when the variable names a file; the checks do not depend on
    // it.
    if (const char* shot = std::getenv("TAPCAST_RENDER_SHOT")) f.picture.SavePng(shot);
    // The wall spans x 160..320 and y 120..280 on the target, the mesh x 280..360, y 160..240.
    const auto at = [&](int x, int y) { return f.picture.Pixel(x, y); };
    // x 300 lies in the overlap of 280 to 320, x 340 on the mesh alone and x 200 on the wall
    // alone. The mesh takes its colour from the object's name, "Assistant", and not from the
    // asset's name, "rig".
    EXPECT_TRUE(Near(at(300, 230), RenderPalette::ColorFromId("Assistant"))) << Show(at(300, 230));
    EXPECT_TRUE(Near(at(340, 230), RenderPalette::ColorFromId("Assistant")));
    EXPECT_TRUE(Near(at(200, 150), RenderPalette::ColorFromId("wall")));
    // Sprites and meshes share one sorting: 4 against the wall's 5 puts the mesh below, so the
    // overlap changes colour while x 340 keeps the mesh's.
    mesh.SetSortingOrder(4);  // under the wall now
    f.Draw();
    EXPECT_TRUE(Near(at(300, 230), RenderPalette::ColorFromId("wall"))) << Show(at(300, 230));
    EXPECT_TRUE(Near(at(340, 230), RenderPalette::ColorFromId("Assistant")));
    mesh.SetEnabled(false);
    f.Draw();
    // The wall ends at x 320, so with the mesh gone nothing covers this pixel.
    EXPECT_TRUE(Near(at(340, 230), f.Background()));
}

TEST(SceneRenderPalette, AFileGivesColoursAndABadOneTheDefault) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tapcast-palette-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it. Each call replaces the previous file.
        std::ofstream(folder / "sprites.json") << text;
        return RenderPalette::Load(folder / "sprites.json");
    };
    const RenderPalette good = write(R"({"background": "#102030", "sprites": {"coin": "#FFD700"}})");
    // A colour written without alpha is read as opaque, and ToHex writes the alpha out as FF.
    EXPECT_EQ(good.background.ToHex(), "#102030FF");
    EXPECT_EQ(good.SpriteColor("coin").ToHex(), "#FFD700FF");
    // An id the file does not name still gets the colour derived from the id.
    EXPECT_EQ(good.SpriteColor("other"), RenderPalette::ColorFromId("other"));
    // "gold" is not a hex colour. Loading does not throw; the result has no sprite entries and the
    // default background.
    const RenderPalette bad = write(R"({"sprites": {"coin": "gold"}})");
    EXPECT_TRUE(bad.sprites.empty());
    EXPECT_EQ(bad.background.ToHex(), RenderPalette{}.background.ToHex());
    // A missing file is treated the same way and gives the default palette.
    EXPECT_TRUE(RenderPalette::Load(folder / "missing.json").sprites.empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tapcast::platform::render
