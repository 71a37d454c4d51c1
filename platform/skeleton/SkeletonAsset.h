#pragma once
// The data of one skeleton, from a JSON file under data/, read by key through the asset
// loader:
//
//   { "animations": [ {"name": "idle", "duration": 1.0}, ... ],      in data order; 0 allowed
//     "slots": [ {"name": "light", "attachments": ["light_a0_t0", ...]}, ... ],
//     "bounds": [-60, 0, 120, 240] }                                  x, y, width, height; optional
//
// Load parses a key once and shares the result with every later caller of that key (in the
// same data folder). Errors are std::runtime_error "<key>: <member>: <what>".

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Rect.h"

namespace tapcast::platform {
class AssetLoader;
}

namespace tapcast::platform::skeleton {

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  // seconds
};

struct SkeletonSlotData {
    std::string name;
    std::vector<std::string> attachments;
};

class SkeletonAsset {
public:
    // Throws std::runtime_error "<key>: <member>: <what>".
    static SkeletonAsset FromJson(const nlohmann::json& json, std::string_view key);
    // Through `loader` (waiting for the load), parsed once per key and data folder.
    static std::shared_ptr<const SkeletonAsset> Load(AssetLoader& loader, std::string_view key);
    // Through the current loader.
    static std::shared_ptr<const SkeletonAsset> Load(std::string_view key);
    // Forgets what Load parsed (tests that rewrite a file under the same key).
    static void ClearCache();

    const std::string& Key() const { return key_; }
    const std::vector<SkeletonAnimationData>& Animations() const { return animations_; }
    // Null when the skeleton has no animation of that name.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    const std::vector<SkeletonSlotData>& Slots() const { return slots_; }
    // -1 when there is no such slot / attachment on the slot.
    int FindSlot(std::string_view name) const;
    int FindAttachment(int slot, std::string_view name) const;
    // Local bounds of the mesh (what a window draws).
    const scene::Rect& Bounds() const { return bounds_; }

private:
    std::string key_;
    std::vector<SkeletonAnimationData> animations_;
    std::vector<SkeletonSlotData> slots_;
    scene::Rect bounds_{-50, 0, 100, 200};
};

}  // namespace tapcast::platform::skeleton
