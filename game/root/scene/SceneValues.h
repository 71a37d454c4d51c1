#pragma once
// The values one scene builder leaves to data: data/scene/<Builder>.json, read through the
// config field reader, so a missing or bad value throws one line naming the file and the
// field. On top of the reader's numbers and strings it reads what scene objects need:
//   rectangle: {"Anchors": [minX, minY, maxX, maxY], "Pivot": [x, y], "Pos": [x, y], "Size": [w, h]}
//              in canvas units inside the parent's rectangle (y up); a size may be negative
//              only along a stretched axis;
//   colour:    "#RRGGBB" or "#RRGGBBAA";
//   image:     {"Rect": rectangle, "Sprite": id, "Color": colour}, optionally "Hit": false
//              for a picture that lets touches through;
//   label:     {"Rect": rectangle, "FontSize": n, "Color": colour, "Align": "Center" ...}.

#include "platform/tween/Ease.h"
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/shell/configs/ConfigJsonReader.h"
#include "platform/scene/Color.h"
#include "platform/scene/Label.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {
class Image;
class RectTransform;
class Scene;
class SceneObject;
}  // namespace tapcast::platform::scene

namespace tapcast::root {

class SceneValues {
public:
    // Reads <dataRoot>/scene/<builder>.json; throws when it is missing or not a JSON object.
    SceneValues(const std::filesystem::path& dataRoot, std::string_view builder);
    SceneValues(const SceneValues&) = delete;
    SceneValues& operator=(const SceneValues&) = delete;

    const shell::ConfigJsonReader& Root() const { return _reader; }
    const std::string& File() const { return _file; }

private:
    std::string _file;
    nlohmann::json _json;
    shell::ConfigJsonReader _reader;
};

// A rectangle read and checked now, placed later on an object built after the scene (the
// QA console's, built when the QA set-up runs).
struct SceneRect {
    platform::scene::Vector2 AnchorMin, AnchorMax, Pivot, Size, Pos;
    void ApplyTo(platform::scene::RectTransform& rt) const;
};

// Readers of the scene's value kinds, each failing through the field reader.
struct SceneReads {
    static platform::scene::Vector2 Vector2(const shell::ConfigJsonReader& r, std::string_view name);
    static platform::scene::Color Color(const shell::ConfigJsonReader& r, std::string_view name);
    static platform::scene::TextAlignment Alignment(const shell::ConfigJsonReader& r, std::string_view name);
    // An easing curve by name: Linear, InOutQuad, OutQuad, OutBack or InOutSine.
    static platform::Ease Ease(const shell::ConfigJsonReader& r, std::string_view name);
    // The rectangle member `name`, checked.
    static SceneRect ReadRect(const shell::ConfigJsonReader& r, std::string_view name);
    // The rectangle member `name` applied to `rt`.
    static void Rect(const shell::ConfigJsonReader& r, std::string_view name, platform::scene::RectTransform& rt);

    // A child of `parent` named `name` placed by the rectangle member "Rect" of `r`.
    static platform::scene::SceneObject& Object(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                                std::string name, const shell::ConfigJsonReader& r);
    // The image described by `r` on `object` (its rectangle already placed).
    static platform::scene::Image& ImageOn(platform::scene::SceneObject& object, const shell::ConfigJsonReader& r);
    // The label style of `r` (font size, colour, alignment) on `object`.
    static platform::scene::Label& LabelOn(platform::scene::SceneObject& object, const shell::ConfigJsonReader& r);
    // A child object with the image, or the label, of the object member `name`.
    static platform::scene::Image& AddImage(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                            const shell::ConfigJsonReader& r, std::string_view name);
    static platform::scene::Label& AddLabel(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                            const shell::ConfigJsonReader& r, std::string_view name);
    // The web address member `name`: http or https, as the browser opener takes it.
    static std::string WebAddress(const shell::ConfigJsonReader& r, std::string_view name);
};

}  // namespace tapcast::root
