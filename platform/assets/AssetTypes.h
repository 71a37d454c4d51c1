#pragma once
// What the asset loader gives, one type per kind. A load is asked for by type:
//   reference.LoadAssetAsync<TextAsset>()
//
//   ObjectTemplate   a JSON file: a data-described tree of scene objects (ObjectTemplate.h)
//   TextAsset        a file's text as it is
//   JsonAsset        a JSON file, parsed (configs)
//   SpriteAsset      the key is the sprite id; nothing is read
//   VideoClipAsset   the key is the clip id; its length comes from the loader's clip table

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/ObjectTemplate.h"

namespace tapcast::platform {

enum class AssetKind { ObjectTemplate, Text, Json, Sprite, VideoClip };

const char* AssetKindName(AssetKind kind);

struct TextAsset {
    static constexpr AssetKind kKind = AssetKind::Text;
    std::string text;
};

struct JsonAsset {
    static constexpr AssetKind kKind = AssetKind::Json;
    nlohmann::json json;
};

struct SpriteAsset {
    static constexpr AssetKind kKind = AssetKind::Sprite;
    std::string id;
};

struct VideoClipAsset {
    static constexpr AssetKind kKind = AssetKind::VideoClip;
    std::string id;
    double length = 0;  // seconds
};

template <class T>
struct AssetKindOf {
    static constexpr AssetKind value = T::kKind;
};
template <>
struct AssetKindOf<ObjectTemplate> {
    static constexpr AssetKind value = AssetKind::ObjectTemplate;
};

template <class T>
concept LoadableAsset = requires { AssetKindOf<T>::value; };

}  // namespace tapcast::platform
