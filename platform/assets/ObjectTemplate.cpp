/*
 * Turns parsed JSON into a tree of plain node data, and that tree into live scene objects, in
 * separate passes. FromJson walks the JSON recursively and stops at the first wrong member with
 * its path, so a template it returns has passed the format checks before a scene is touched.
 * LoadSkeletons may then fill in the skeleton assets that the nodes name; a node still without one
 * gets it during the build. Instantiate leaves the nodes unchanged, so one template can be built
 * many times, with controllers and clips handed on as shared pointers.
 */
#include "platform/assets/ObjectTemplate.h"

#include "platform/assets/TemplateJson.h"

#include <stdexcept>
#include <string_view>

#include "platform/scene/Animator.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonPlayer.h"
#include "platform/video/VideoPlayer.h"

namespace tapcast::platform {

namespace {

using nlohmann::json;
using namespace template_json;

// Members left out keep the defaults of ObjectTemplateRect: {"pivot": [0, 1]} gives anchors at
// 0.5, 0.5 and a size of 100 by 100. Even an empty object yields a rect, which is enough to make
// Build create a UI object.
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

// A misspelt member is an error here, as in ReadRect and ReadLabel, whereas ReadNode keeps the
// names it does not know.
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

// Reads one node and, through "children", its whole subtree, so the recursion is as deep as the
// tree. `where` is the path so far, empty for the root; each level adds its part to it.
ObjectTemplateNode ReadNode(const json& value, const std::string& where) {
    RequireObject(value, where);
    ObjectTemplateNode node;
    // Checked before the loop, which visits only the members that are there and could not notice
    // an absent name.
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
        else if (name == "spriteRenderer") node.spriteRenderer = template_members::ReadSpriteRenderer(member, at);
        else if (name == "animator") node.animator = template_members::ReadAnimator(member, at);
        else if (name == "clipAnimation") node.clipAnimation = template_members::ReadClipAnimation(member, at);
        else if (name == "skeleton") node.skeleton = template_members::ReadSkeleton(member, at);
        else if (name == "videoPlayer") node.videoPlayer = template_members::ReadVideoPlayer(member, at);
        else if (name == "children") {
            if (!member.is_array()) Fail(at, "an array is expected");
            node.children.reserve(member.size());
            for (std::size_t i = 0; i < member.size(); ++i)
                node.children.push_back(ReadNode(member[i], at + "[" + std::to_string(i) + "]"));
        } else node.Extra[name] = member;
    }
    return node;
}

// Colour tracks of the node's clips drive its sprite renderer.
template <class Animated>
void BindColorTracks(Animated& animated, scene::SpriteRenderer& sprite) {
    // The setters stay with the animated component and may run once the sprite renderer is gone.
    // Get then gives null and the value is dropped, where a plain pointer would dangle.
    const scene::Ref<scene::SpriteRenderer> ref(sprite);
    const auto channel = [ref](float scene::Color::*c) {
        return [ref, c](float v) {
            if (scene::SpriteRenderer* sr = ref.Get()) {
                // The current colour is read back and only one channel replaced, so the four
                // tracks do not disturb each other: 0.5 for color.a on (1, 0, 0, 1) gives (1, 0,
                // 0, 0.5).
                scene::Color color = sr->GetColor();
                color.*c = v;
                sr->SetColor(color);
            }
        };
    };
    animated.BindProperty("color.r", channel(&scene::Color::r));
    animated.BindProperty("color.g", channel(&scene::Color::g));
    animated.BindProperty("color.b", channel(&scene::Color::b));
    animated.BindProperty("color.a", channel(&scene::Color::a));
}

// The order matters: the sprite renderer comes first, because the animator and the clip animation
// bind their colour tracks to it. Without one, those tracks are left unbound.
void AddMemberComponents(const ObjectTemplateNode& node, scene::SceneObject& object) {
    scene::SpriteRenderer* sprite = nullptr;
    if (const auto& sr = node.spriteRenderer) {
        sprite = &object.AddComponent<scene::SpriteRenderer>();
        sprite->SetSprite(sr->sprite);
        sprite->SetSortingOrder(sr->sortingOrder);
        sprite->SetSortingLayerId(scene::Renderer::SortingLayerNameToId(sr->sortingLayer));
        sprite->SetColor(sr->color);
    }
    if (const auto& sk = node.skeleton) {
        auto& player = object.AddComponent<skeleton::SkeletonPlayer>();
        // An asset set by LoadSkeletons is shared by the instances; otherwise the data is asked
        // for by name at every build.
        player.SetData(sk->asset ? sk->asset : skeleton::SkeletonAsset::Load(sk->data));
        player.SetOffscreenUpdate(sk->offscreen);
        player.SetEnabled(sk->enabled);
        auto& mesh = object.AddComponent<skeleton::SkeletonMeshRenderer>();
        mesh.SetSortingOrder(sk->sortingOrder);
        mesh.SetSortingLayerId(scene::Renderer::SortingLayerNameToId(sk->sortingLayer));
    }
    if (node.animator) {
        auto& animator = object.AddComponent<scene::Animator>();
        animator.SetController(node.animator);
        if (sprite != nullptr) BindColorTracks(animator, *sprite);
    }
    if (const auto& ca = node.clipAnimation) {
        auto& clips = object.AddComponent<scene::ClipAnimation>();
        for (const auto& clip : ca->clips) clips.AddClip(clip);
        // Goes by name, so it follows the clips. ReadClipAnimation has checked that a name given
        // here is among them.
        clips.SetDefaultClip(ca->defaultClip);
        clips.SetPlayAutomatically(ca->playAutomatically);
        if (sprite != nullptr) BindColorTracks(clips, *sprite);
    }
    if (const auto& vp = node.videoPlayer) {
        auto& player = object.AddComponent<video::VideoPlayer>();
        // With no clip id the player is added without a clip, and a length given alone has no
        // effect.
        if (!vp->clip.empty()) player.SetClip({vp->clip, vp->length});
    }
}

// Builds the node, then its children under it, depth first, and returns the node's own object.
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
        // A node with a rect is placed by that rect, and its `position` is not used.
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
    AddMemberComponents(node, object);
    // Each child ends with its own SetActive while this object is still inactive, so the subtree
    // is whole before the node's own flag is applied below.
    for (const auto& child : node.children) Build(child, scene, &object);
    object.SetActive(node.active);
    return object;
}

}  // namespace

// The root's path is empty, so error paths begin at its members, as in "rect.pivot".
ObjectTemplate ObjectTemplate::FromJson(const nlohmann::json& json) {
    ObjectTemplate result;
    result.root_ = ReadNode(json, "");
    return result;
}

namespace {

// Nodes that already have an asset are passed over, so a further call loads only what is still
// absent. A failure ends the walk, and the assets set before it stay.
void LoadNodeSkeletons(ObjectTemplateNode& node, AssetLoader& loader, const std::string& where) {
    if (node.skeleton && !node.skeleton->asset) {
        try {
            node.skeleton->asset = skeleton::SkeletonAsset::Load(loader, node.skeleton->data);
        } catch (const std::runtime_error& e) {
            // Thrown again with the node's path in front, for example children[1].skeleton.data.
            // Exceptions of other types pass through as they are.
            Fail(Member(where, "skeleton.data"), e.what());
        }
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) LoadNodeSkeletons(node.children[i], loader, Index(Member(where, "children"), i));
}

}  // namespace

// Changes the template itself, so it has to run before Instantiate for the instances to share the
// assets.
void ObjectTemplate::LoadSkeletons(AssetLoader& loader) { LoadNodeSkeletons(root_, loader, ""); }

scene::SceneObject& ObjectTemplate::Instantiate(scene::Scene& scene, scene::SceneObject* parent) const {
    return Build(root_, scene, parent);
}

}  // namespace tapcast::platform
