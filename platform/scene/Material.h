#pragma once
// A material as a bag of named properties (floats, vectors, colours, textures by id). Shared
// by pointer: graphics that hold the same material see each other's changes; Copy makes an
// independent one. Property ids come from names, one id per name for the whole process.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/Color.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class Material {
public:
    explicit Material(std::string name = {}, std::string shader = {}) : name_(std::move(name)), shader_(std::move(shader)) {}

    static int PropertyToId(std::string_view name);
    // The name of an id from PropertyToId; empty for an unknown id.
    static std::string PropertyName(int id);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }

    void SetFloat(int id, float value) { values_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    // 0 when the property is missing or not a float.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    void SetVector(int id, Vector4 value) { values_[id] = value; }
    void SetVector(std::string_view name, Vector4 value) { SetVector(PropertyToId(name), value); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToId(name)); }
    void SetColor(int id, Color value) { values_[id] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    // A texture by asset id ("_MainTex" is the main texture).
    void SetTexture(int id, std::string textureId) { values_[id] = std::move(textureId); }
    void SetTexture(std::string_view name, std::string textureId) { SetTexture(PropertyToId(name), std::move(textureId)); }
    std::string GetTexture(int id) const;
    std::string GetTexture(std::string_view name) const { return GetTexture(PropertyToId(name)); }
    std::string MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string textureId) { SetTexture("_MainTex", std::move(textureId)); }

    bool HasProperty(int id) const { return values_.count(id) != 0; }
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
    std::size_t PropertyCount() const { return values_.size(); }

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

private:
    using Value = std::variant<float, Vector4, Color, std::string>;
    std::string name_;
    std::string shader_;
    std::map<int, Value> values_;
};

}  // namespace tapcast::platform::scene
