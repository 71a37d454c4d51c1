/*
 * Turns JSON arrays into curves and text lists on top of ConfigJsonReader, whose checks and error
 * paths they reuse. An empty array gives an empty result, while a missing one throws.
 */
#include "game/shell/configs/ConfigJsonCurve.h"

#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tapcast::shell {

platform::scene::AnimationCurve ReadCurve(const ConfigJsonReader& r, std::string_view name) {
    std::vector<platform::scene::Keyframe> keys;
    const nlohmann::json& list = r.Array(name);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The entry reader carries the index in its path, so a bad second key is reported as
        // name[1].time.
        const ConfigJsonReader key = r.Entry(name, i);
        platform::scene::Keyframe& k = keys.emplace_back();
        k.time = key.Float("time");
        k.value = key.Float("value");
        // A null tangent counts as left out, since Has is false for null.
        if (key.Has("inTangent")) k.inTangent = key.Float("inTangent");
        if (key.Has("outTangent")) k.outTangent = key.Float("outTangent");
    }
    return platform::scene::AnimationCurve(std::move(keys));
}

std::vector<std::string> ReadStrings(const ConfigJsonReader& r, std::string_view name) {
    const nlohmann::json& list = r.Array(name);
    std::vector<std::string> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) r.Fail(fmt::format("{}[{}]", name, i), "a text is expected");
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

bool AreCurveKeysFinite(const platform::scene::AnimationCurve& curve) {
    for (const platform::scene::Keyframe& k : curve.Keys()) {
        // Float already refuses non-finite numbers, so this matters for curves whose keys did not
        // come through ReadCurve. Tangents that are not set are skipped.
        const bool finite = std::isfinite(k.time) && std::isfinite(k.value) &&
                            (!k.inTangent || std::isfinite(*k.inTangent)) &&
                            (!k.outTangent || std::isfinite(*k.outTangent));
        if (!finite) return false;
    }
    return true;
}

}  // namespace tapcast::shell
