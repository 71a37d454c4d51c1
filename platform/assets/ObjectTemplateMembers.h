#pragma once
// The component members of an object template node, parsed when the template loads and
// shared by every instance:
//
//   "spriteRenderer": {"sprite": "house_0", "sortingOrder": 3, "sortingLayer": "World",
//                      "color": "#FFFFFFFF"}
//   "animator": {
//     "parameters": [{"name": "IsShow", "type": "Bool", "default": 0}],       Float Int Bool Trigger
//     "layers": [{"name": "Base", "default": "Hidden",                        default: the first state
//                 "states": [{"name": "Hidden", "speed": 1, "clip": <clip>}],
//                 "transitions": [{"from": "Hidden", "to": "Showing",         "from" absent: any state
//                                  "conditions": [{"parameter": "IsShow", "mode": "If", "threshold": 0}],
//                                  "exitTime": 1}]}]}                           If IfNot Greater Less Equals NotEqual
//   "clipAnimation": {"clips": [<clip>, ...], "default": "pulse", "playAutomatically": false}
//   "skeleton": {"data": "world/skeletons/assistant.json", "enabled": true,
//                "offscreen": "Full", "sortingOrder": 20, "sortingLayer": "World"}   Full AnimationOnly None
//   "videoPlayer": {"clip": "tv_news", "length": 6}                           both optional
//
//   <clip> = {"name": "show", "duration": 0.5, "loop": false,
//             "events": [{"time": 0.5, "name": "OnAnimatorShowingEnd"}],
//             "tracks": [{"property": "color.a", "keys": [[0, 0], [0.5, 1]]}]}
//
// Tracks "color.r", "color.g", "color.b" and "color.a" drive the node's sprite renderer; the
// object's own components bind the other properties by name.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Animator.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/Color.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace tapcast::platform {

struct ObjectTemplateSpriteRenderer {
    std::string sprite;
    int sortingOrder = 0;
    std::string sortingLayer = "Default";
    scene::Color color = scene::Color::White();
};

struct ObjectTemplateClipAnimation {
    std::vector<std::shared_ptr<const scene::AnimationClipData>> clips;
    std::string defaultClip;
    bool playAutomatically = false;
};

struct ObjectTemplateSkeleton {
    std::string data;  // key of the skeleton's data file
    bool enabled = true;
    skeleton::SkeletonOffscreenUpdate offscreen = skeleton::SkeletonOffscreenUpdate::Full;
    int sortingOrder = 0;
    std::string sortingLayer = "Default";
    // Set when the template loads through the loader; else read by key at instantiation.
    std::shared_ptr<const skeleton::SkeletonAsset> asset;
};

struct ObjectTemplateVideoPlayer {
    std::string clip;  // empty: none assigned
    double length = 0;
};

namespace template_members {

// Each throws std::runtime_error "<member path>: <what>".
ObjectTemplateSpriteRenderer ReadSpriteRenderer(const nlohmann::json& value, const std::string& where);
std::shared_ptr<const scene::AnimatorController> ReadAnimator(const nlohmann::json& value, const std::string& where);
scene::AnimationClipData ReadClip(const nlohmann::json& value, const std::string& where);
ObjectTemplateClipAnimation ReadClipAnimation(const nlohmann::json& value, const std::string& where);
ObjectTemplateSkeleton ReadSkeleton(const nlohmann::json& value, const std::string& where);
ObjectTemplateVideoPlayer ReadVideoPlayer(const nlohmann::json& value, const std::string& where);

}  // namespace template_members

}  // namespace tapcast::platform
