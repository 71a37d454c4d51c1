/*
 * Turns a skeleton's JSON into a shared, read-only asset and looks names up in it. Load builds a
 * cache key, returns the cached asset if there is one, and otherwise waits for the loader, runs
 * FromJson and stores the result. FromJson stops at the first error by throwing through Fail, so
 * no half-filled asset gets out. It also keeps names unique, so the first match a Find method
 * meets is the only one.
 */
#include "platform/skeleton/SkeletonAsset.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/assets/AssetLoader.h"

namespace tapcast::platform::skeleton {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(std::string_view key, const std::string& member, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}: {}", key, member, what));
}

// The result refers into object, so object must outlive it. An empty where marks the top level,
// giving "slots" rather than "slots[0].name".
const json& Require(const json& object, std::string_view key, const std::string& where, const char* name) {
    const std::string member = where.empty() ? std::string(name) : where + "." + name;
    if (!object.contains(name)) Fail(key, member, "missing");
    return object.at(name);
}

std::string ReadName(const json& value, std::string_view key, const std::string& member) {
    if (!value.is_string()) Fail(key, member, "a string is expected");
    std::string name = value.get<std::string>();
    if (name.empty()) Fail(key, member, "an empty name");
    return name;
}

std::map<std::string, std::shared_ptr<const SkeletonAsset>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonAsset>, std::less<>> cache;
    return cache;
}

}  // namespace

SkeletonAsset SkeletonAsset::FromJson(const json& json, std::string_view key) {
    if (!json.is_object()) Fail(key, "skeleton", "an object is expected");
    SkeletonAsset asset;
    asset.key_ = std::string(key);

    const auto& animations = Require(json, key, "", "animations");
    if (!animations.is_array()) Fail(key, "animations", "an array is expected");
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const std::string at = fmt::format("animations[{}]", i);
        const auto& a = animations[i];
        if (!a.is_object()) Fail(key, at, "an object is expected");
        SkeletonAnimationData data;
        data.name = ReadName(Require(a, key, at, "name"), key, at + ".name");
        const auto& duration = Require(a, key, at, "duration");
        // The type is tested first, since get on a non-number would throw the JSON library's own
        // error instead of Fail's.
        if (!duration.is_number() || duration.get<double>() < 0) Fail(key, at + ".duration", "a number of seconds, 0 or more, is expected");
        data.duration = duration.get<float>();
        // Checked before push_back; afterwards the entry would find itself.
        if (asset.FindAnimation(data.name) != nullptr) Fail(key, at + ".name", fmt::format("\"{}\" is there twice", data.name));
        asset.animations_.push_back(std::move(data));
    }

    const auto& slots = Require(json, key, "", "slots");
    if (!slots.is_array()) Fail(key, "slots", "an array is expected");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string at = fmt::format("slots[{}]", i);
        const auto& s = slots[i];
        if (!s.is_object()) Fail(key, at, "an object is expected");
        SkeletonSlotData slot;
        slot.name = ReadName(Require(s, key, at, "name"), key, at + ".name");
        if (asset.FindSlot(slot.name) >= 0) Fail(key, at + ".name", fmt::format("\"{}\" is there twice", slot.name));
        if (s.contains("attachments")) {
            const auto& atts = s.at("attachments");
            if (!atts.is_array()) Fail(key, at + ".attachments", "an array is expected");
            for (std::size_t k = 0; k < atts.size(); ++k) {
                const std::string attAt = fmt::format("{}.attachments[{}]", at, k);
                std::string name = ReadName(atts[k], key, attAt);
                // Names must differ only within one slot; two slots may share an attachment name.
                for (const auto& known : slot.attachments)
                    if (known == name) Fail(key, attAt, fmt::format("\"{}\" is there twice", name));
                slot.attachments.push_back(std::move(name));
            }
        }
        asset.slots_.push_back(std::move(slot));
    }

    // Without this member the asset keeps the default rectangle of bounds_: -50, 0, 100, 200.
    if (json.contains("bounds")) {
        const auto& b = json.at("bounds");
        if (!b.is_array() || b.size() != 4) Fail(key, "bounds", "an array of 4 numbers (x, y, width, height) is expected");
        float v[4]{};
        for (std::size_t i = 0; i < 4; ++i) {
            if (!b[i].is_number()) Fail(key, fmt::format("bounds[{}]", i), "a number is expected");
            v[i] = b[i].get<float>();
        }
        if (v[2] < 0 || v[3] < 0) Fail(key, "bounds", "width and height must not be negative");
        asset.bounds_ = {v[0], v[1], v[2], v[3]};
    }
    for (const auto& [name, member] : json.items()) {
        (void)member;
        // Only top-level names are checked, so a misspelt "bound" fails here while an extra member
        // inside a slot is ignored.
        if (name != "animations" && name != "slots" && name != "bounds") Fail(key, name, "unknown member");
    }
    return asset;
}

std::shared_ptr<const SkeletonAsset> SkeletonAsset::Load(AssetLoader& loader, std::string_view key) {
    // Normalising lets "a/../b.json" and "b.json" share one entry, whose Key() is the spelling
    // that was loaded first.
    const std::string cacheKey = (loader.DataRoot() / std::string(key)).lexically_normal().string();
    auto& cache = Cache();
    if (auto it = cache.find(cacheKey); it != cache.end()) return it->second;
    auto handle = loader.LoadAssetAsync<JsonAsset>(key);
    const JsonAsset* json = handle.WaitForResult();
    if (json == nullptr) {
        // The reason is copied out before the handle is released. Nothing is cached on failure, so
        // the next call tries again.
        const std::string why = handle.OperationException();
        handle.Release();
        throw std::runtime_error(fmt::format("{}: the skeleton cannot be loaded: {}", key, why));
    }
    // The JSON comes from the handle, so parsing is finished before Release; the asset has copies
    // of its own.
    auto asset = std::make_shared<const SkeletonAsset>(FromJson(json->json, key));
    handle.Release();
    cache.emplace(cacheKey, asset);
    return asset;
}

std::shared_ptr<const SkeletonAsset> SkeletonAsset::Load(std::string_view key) { return Load(AssetLoader::Require(), key); }

// Assets already handed out live on with their holders; a later Load parses a new one.
void SkeletonAsset::ClearCache() { Cache().clear(); }

// The pointer goes into animations_ and is good only as long as the asset lives.
const SkeletonAnimationData* SkeletonAsset::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

int SkeletonAsset::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonAsset::FindAttachment(int slot, std::string_view name) const {
    // Takes FindSlot's -1 as it is, so the two calls can be chained without a check between them.
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return -1;
    const auto& atts = slots_[static_cast<std::size_t>(slot)].attachments;
    for (std::size_t i = 0; i < atts.size(); ++i)
        if (atts[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tapcast::platform::skeleton
