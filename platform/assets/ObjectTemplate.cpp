#include "platform/assets/ObjectTemplate.h"

#include <stdexcept>
#include <string_view>

#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace tapcast::platform {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, std::string_view what) {
    throw std::runtime_error(where + ": " + std::string(what));
}

std::string Member(const std::string& where, std::string_view name) {
    return where.empty() ? std::string(name) : where + "." + std::string(name);
}

float ReadFloat(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "a number is expected");
    return value.get<float>();
}

template <std::size_t N>
std::array<float, N> ReadFloats(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != N) Fail(where, "an array of " + std::to_string(N) + " numbers is expected");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = ReadFloat(value[i], where + "[" + std::to_string(i) + "]");
    return out;
}

scene::Vector2 ReadVector2(const json& value, const std::string& where) {
    const auto v = ReadFloats<2>(value, where);
    return {v[0], v[1]};
}

scene::Vector3 ReadVector3(const json& value, const std::string& where) {
    const auto v = ReadFloats<3>(value, where);
    return {v[0], v[1], v[2]};
}

std::string ReadString(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "a string is expected");
    return value.get<std::string>();
}

scene::Color ReadColor(const json& value, const std::string& where) {
    const auto color = scene::Color::FromHex(ReadString(value, where));
    if (!color) Fail(where, "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is expected");
    return *color;
}

const json& RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where.empty() ? "template" : where, "an object is expected");
    return value;
}

ObjectTemplateRect ReadRect(const json& value, const std::string& where) {
    RequireObject(value, where);
    ObjectTemplateRect rect;
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "anchorMin") rect.anchorMin = ReadVector2(member, at);
        else if (name == "anchorMax") rect.anchorMax = ReadVector2(member, at);
        else if (name == "pivot") rect.pivot = ReadVector2(member, at);
        else if (name == "anchoredPosition") rect.anchoredPosition = ReadVector2(member, at);
        else if (name == "sizeDelta") rect.sizeDelta = ReadVector2(member, at);
        else Fail(at, "unknown member");
    }
    return rect;
}

ObjectTemplateImage ReadImage(const json& value, const std::string& where) {
    RequireObject(value, where);
    ObjectTemplateImage image;
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "sprite") image.sprite = ReadString(member, at);
        else if (name == "color") image.color = ReadColor(member, at);
        else Fail(at, "unknown member");
    }
    return image;
}

ObjectTemplateLabel ReadLabel(const json& value, const std::string& where) {
    RequireObject(value, where);
    ObjectTemplateLabel label;
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "text") label.text = ReadString(member, at);
        else if (name == "fontSize") label.fontSize = ReadFloat(member, at);
        else if (name == "color") label.color = ReadColor(member, at);
        else Fail(at, "unknown member");
    }
    return label;
}

ObjectTemplateNode ReadNode(const json& value, const std::string& where) {
    RequireObject(value, where);
    ObjectTemplateNode node;
    if (!value.contains("name")) Fail(Member(where, "name"), "missing");
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        if (name == "name") node.name = ReadString(member, at);
        else if (name == "active") {
            if (!member.is_boolean()) Fail(at, "true or false is expected");
            node.active = member.get<bool>();
        } else if (name == "rect") node.rect = ReadRect(member, at);
        else if (name == "position") node.position = ReadVector3(member, at);
        else if (name == "scale") node.scale = ReadVector3(member, at);
        else if (name == "image") node.image = ReadImage(member, at);
        else if (name == "label") node.label = ReadLabel(member, at);
        else if (name == "children") {
            if (!member.is_array()) Fail(at, "an array is expected");
            node.children.reserve(member.size());
            for (std::size_t i = 0; i < member.size(); ++i)
                node.children.push_back(ReadNode(member[i], at + "[" + std::to_string(i) + "]"));
        } else node.Extra[name] = member;
    }
    return node;
}

scene::SceneObject& Build(const ObjectTemplateNode& node, scene::Scene& scene, scene::SceneObject* parent) {
    scene::SceneObject& object = node.rect ? scene.CreateUiObject(node.name, parent) : scene.CreateObject(node.name, parent);
    // Inactive first, so the components see one activation with everything in place.
    object.SetActive(false);
    if (node.rect) {
        scene::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchors(node.rect->anchorMin, node.rect->anchorMax);
        rect.SetPivot(node.rect->pivot);
        rect.SetAnchoredPosition(node.rect->anchoredPosition);
        rect.SetSizeDelta(node.rect->sizeDelta);
    } else {
        object.GetTransform().SetLocalPosition(node.position);
    }
    object.GetTransform().SetLocalScale(node.scale);
    if (node.image) {
        auto& image = object.AddComponent<scene::Image>();
        image.SetSprite(node.image->sprite);
        image.SetColor(node.image->color);
    }
    if (node.label) {
        auto& label = object.AddComponent<scene::Label>();
        label.SetText(node.label->text);
        label.SetFontSize(node.label->fontSize);
        label.SetColor(node.label->color);
    }
    for (const auto& child : node.children) Build(child, scene, &object);
    object.SetActive(node.active);
    return object;
}

}  // namespace

ObjectTemplate ObjectTemplate::FromJson(const nlohmann::json& json) {
    ObjectTemplate result;
    result.root_ = ReadNode(json, "");
    return result;
}

scene::SceneObject& ObjectTemplate::Instantiate(scene::Scene& scene, scene::SceneObject* parent) const {
    return Build(root_, scene, parent);
}

}  // namespace tapcast::platform
