#pragma once
// A data-described tree of scene objects, the asset kind "object template". One JSON object
// per node:
//
//   { "name": "Row",                  required, a string
//     "active": true,                 default true
//     "rect": {                       makes it a UI object; every member optional, [x, y]
//       "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//       "anchoredPosition": [0, 0], "sizeDelta": [100, 40] },
//     "position": [0, 0, 0],          local position of a plain object (rect objects use "rect")
//     "scale": [1, 1, 1],             local scale
//     "image": { "sprite": "icon_money", "color": "#FFFFFFFF" },
//     "label": { "text": "Hi", "fontSize": 20, "color": "#000000FF" },
//     "spriteRenderer", "animator", "clipAnimation", "skeleton", "videoPlayer": components,
//                                     see ObjectTemplateMembers.h
//     "children": [ { ... }, ... ] }
//
// Other members are kept as they are in `Extra`, for the readers of later features.
// Instantiate builds the objects with their components in the scene, in child order.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/ObjectTemplateMembers.h"
#include "platform/scene/Color.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {
class Scene;
class SceneObject;
}  // namespace tapcast::platform::scene

namespace tapcast::platform {

class AssetLoader;

struct ObjectTemplateRect {
    scene::Vector2 anchorMin{0.5f, 0.5f};
    scene::Vector2 anchorMax{0.5f, 0.5f};
    scene::Vector2 pivot{0.5f, 0.5f};
    scene::Vector2 anchoredPosition{};
    scene::Vector2 sizeDelta{100, 100};
};

struct ObjectTemplateImage {
    std::string sprite;
    scene::Color color = scene::Color::White();
};

struct ObjectTemplateLabel {
    std::string text;
    float fontSize = 36;
    scene::Color color = scene::Color::White();
};

struct ObjectTemplateNode {
    std::string name;
    bool active = true;
    std::optional<ObjectTemplateRect> rect;
    scene::Vector3 position{};
    scene::Vector3 scale{1, 1, 1};
    std::optional<ObjectTemplateImage> image;
    std::optional<ObjectTemplateLabel> label;
    std::optional<ObjectTemplateSpriteRenderer> spriteRenderer;
    std::shared_ptr<const scene::AnimatorController> animator;
    std::optional<ObjectTemplateClipAnimation> clipAnimation;
    std::optional<ObjectTemplateSkeleton> skeleton;
    std::optional<ObjectTemplateVideoPlayer> videoPlayer;
    std::vector<ObjectTemplateNode> children;
    nlohmann::json Extra = nlohmann::json::object();
};

class ObjectTemplate {
public:
    // Throws std::runtime_error naming the member ("children[2].rect.pivot: ...") that is
    // missing or of the wrong kind.
    static ObjectTemplate FromJson(const nlohmann::json& json);
    // Reads the skeleton data its nodes name through `loader` (SkeletonAsset::Load), so that
    // instances share it; throws std::runtime_error "<member path>: <data's error>".
    void LoadSkeletons(AssetLoader& loader);

    const ObjectTemplateNode& Root() const { return root_; }
    // The root's copy, under `parent` (a root of the scene when null).
    scene::SceneObject& Instantiate(scene::Scene& scene, scene::SceneObject* parent = nullptr) const;

private:
    ObjectTemplateNode root_;
};

}  // namespace tapcast::platform
