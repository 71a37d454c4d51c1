/*
 * Turns a JSON layout file into checked values and scene objects. SceneValues parses the file and
 * keeps the reader over it, and the SceneReads functions take that reader or a nested one. Small
 * readers convert single members, such as a colour or a rect, and the Add functions combine them:
 * Object creates and places the object, then ImageOn or LabelOn puts the component on it. A value
 * that breaks a rule ends in the reader's Fail, which does not return, so callers receive only
 * values that passed the checks.
 */
#include "game/root/scene/SceneValues.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "platform/scene/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/WebUrl.h"

namespace tapcast::root {

// Names match exactly, letter case included. A new easing needs its row in the table, a larger
// array size and a mention in the error text.
platform::Ease SceneReads::Ease(const shell::ConfigJsonReader& r, std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, platform::Ease>, 5> kEases{{
        {"Linear", platform::Ease::Linear},
        {"InOutQuad", platform::Ease::InOutQuad},
        {"OutQuad", platform::Ease::OutQuad},
        {"OutBack", platform::Ease::OutBack},
        {"InOutSine", platform::Ease::InOutSine},
    }};
    const std::string& text = r.String(name);
    for (const auto& [key, ease] : kEases)
        if (key == text) return ease;
    r.Fail(name, "one of Linear, InOutQuad, OutQuad, OutBack, InOutSine is expected");
}

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// Each member is built from the ones before it, so the class must declare `_file`, `_json` and
// `_reader` in this order. The builder "TasksPanel" reads scene/TasksPanel.json under `dataRoot`.
SceneValues::SceneValues(const std::filesystem::path& dataRoot, std::string_view builder)
    : _file((dataRoot / "scene" / fmt::format("{}.json", builder)).string()),
      _json(ConfigJsonReader::ParseFile(_file)),
      _reader(_json, _file) {}

platform::scene::Vector2 SceneReads::Vector2(const ConfigJsonReader& r, std::string_view name) {
    const std::vector<float> v = r.Floats(name);
    // The count is checked before indexing, so a list of one or three numbers is an error and is
    // not cut or padded.
    r.NeedCount(name, v.size(), 2, "x and y");
    return {v[0], v[1]};
}

platform::scene::Color SceneReads::Color(const ConfigJsonReader& r, std::string_view name) {
    const std::string& text = r.String(name);
    const std::optional<platform::scene::Color> color = platform::scene::Color::FromHex(text);
    // The length check narrows what is accepted beyond the hex parsing: 7 characters are the sign
    // and six digits, 9 add the alpha. "#FFF" has 4 and is refused whatever FromHex makes of it.
    if (!color || (text.size() != 7 && text.size() != 9)) r.Fail(name, "\"#RRGGBB\" or \"#RRGGBBAA\" is expected");
    return *color;
}

platform::scene::TextAlignment SceneReads::Alignment(const ConfigJsonReader& r, std::string_view name) {
    using platform::scene::TextAlignment;
    static constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kNames{{
        {"TopLeft", TextAlignment::TopLeft},
        {"Top", TextAlignment::Top},
        {"TopRight", TextAlignment::TopRight},
        {"Left", TextAlignment::Left},
        {"Center", TextAlignment::Center},
        {"Right", TextAlignment::Right},
        {"BottomLeft", TextAlignment::BottomLeft},
        {"Bottom", TextAlignment::Bottom},
        {"BottomRight", TextAlignment::BottomRight},
    }};
    const std::string& text = r.String(name);
    for (const auto& [key, value] : kNames)
        if (key == text) return value;
    r.Fail(name, fmt::format("not an alignment: \"{}\"", text));
}

// Reads and checks the whole rect before returning it, so a bad layout fails before any transform
// is touched.
SceneRect SceneReads::ReadRect(const ConfigJsonReader& parent, std::string_view name) {
    const ConfigJsonReader r = parent.Object(name);
    const std::vector<float> anchors = r.Floats("Anchors");
    r.NeedCount("Anchors", anchors.size(), 4, "min x, min y, max x, max y");
    for (std::size_t i = 0; i < anchors.size(); ++i)
        if (anchors[i] < 0 || anchors[i] > 1) r.Fail(fmt::format("Anchors[{}]", i), "must be within 0 and 1");
    // Equal minimum and maximum are allowed: they make the axis fixed, while a gap between them
    // stretches it with the parent.
    if (anchors[0] > anchors[2] || anchors[1] > anchors[3]) r.Fail("Anchors", "a minimum is above its maximum");
    const platform::scene::Vector2 pivot = Vector2(r, "Pivot");
    if (pivot.x < 0 || pivot.x > 1 || pivot.y < 0 || pivot.y > 1) r.Fail("Pivot", "must be within 0 and 1");
    // Size is added to the span between the anchors. On a fixed axis that span is zero, so it is
    // the full length; with x anchors 0 and 1 in a parent 1000 wide, a width of -40 gives 960.
    const platform::scene::Vector2 size = Vector2(r, "Size");
    // A fixed axis needs room; a stretched one may be inset below its parent's size.
    if (anchors[0] == anchors[2] && !(size.x > 0)) r.Fail("Size", "the width must be positive");
    // Each axis is judged on its own: anchors 0, 0, 1, 0 with size -40 by 80 pass, because only
    // the height is fixed.
    if (anchors[1] == anchors[3] && !(size.y > 0)) r.Fail("Size", "the height must be positive");
    return SceneRect{{anchors[0], anchors[1]}, {anchors[2], anchors[3]}, pivot, size, Vector2(r, "Pos")};
}

void SceneRect::ApplyTo(platform::scene::RectTransform& rt) const {
    rt.SetAnchors(AnchorMin, AnchorMax);
    rt.SetPivot(Pivot);
    rt.SetSizeDelta(Size);
    rt.SetAnchoredPosition(Pos);
}

void SceneReads::Rect(const ConfigJsonReader& parent, std::string_view name, platform::scene::RectTransform& rt) {
    ReadRect(parent, name).ApplyTo(rt);
}

// `r` holds the values of the object itself, not of its parent; its "Rect" member is required.
SceneObject& SceneReads::Object(platform::scene::Scene& scene, SceneObject& parent, std::string name,
                                const ConfigJsonReader& r) {
    SceneObject& object = scene.CreateUiObject(std::move(name), &parent);
    Rect(r, "Rect", *object.GetRectTransform());
    return object;
}

platform::scene::Image& SceneReads::ImageOn(SceneObject& object, const ConfigJsonReader& r) {
    const std::string& sprite = r.String("Sprite");
    if (sprite.empty()) r.Fail("Sprite", "must not be empty");
    auto& image = object.AddComponent<platform::scene::Image>();
    image.SetSprite(sprite);
    image.SetColor(Color(r, "Color"));
    // "Hit" is optional, and an image without it takes touches. Only an explicit false lets them
    // through to what lies beneath.
    image.SetRaycastTarget(!r.Has("Hit") || r.Bool("Hit"));
    return image;
}

platform::scene::Label& SceneReads::LabelOn(SceneObject& object, const ConfigJsonReader& r) {
    auto& label = object.AddComponent<platform::scene::Label>();
    label.SetFontSize(r.PositiveFloat("FontSize"));
    label.SetColor(Color(r, "Color"));
    label.SetAlignment(Alignment(r, "Align"));
    // Texts are read, not touched: a label never takes a touch from the button under it.
    label.SetRaycastTarget(false);
    return label;
}

// `name` serves both as the member to read and as the name of the new object, so callers that want
// another name set it afterwards.
platform::scene::Image& SceneReads::AddImage(platform::scene::Scene& scene, SceneObject& parent,
                                             const ConfigJsonReader& r, std::string_view name) {
    const ConfigJsonReader values = r.Object(name);
    return ImageOn(Object(scene, parent, std::string(name), values), values);
}

// Sets the look of the label only; its text is left for the caller to fill.
platform::scene::Label& SceneReads::AddLabel(platform::scene::Scene& scene, SceneObject& parent,
                                             const ConfigJsonReader& r, std::string_view name) {
    const ConfigJsonReader values = r.Object(name);
    return LabelOn(Object(scene, parent, std::string(name), values), values);
}

// Checking the address while the layout is read makes a bad one fail at build time and not when it
// is opened. The result is a copy, so it may outlive the reader.
std::string SceneReads::WebAddress(const ConfigJsonReader& r, std::string_view name) {
    const std::string& url = r.String(name);
    if (!platform::IsOpenableWebUrl(url)) r.Fail(name, "must be an http or https address");
    return url;
}

}  // namespace tapcast::root
