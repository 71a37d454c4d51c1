/*
 * Starts a one-off highlight clip for a switched item and turns its object off again once the clip
 * stops. Init fills the name map that Play falls back on; Play activates the object and lists its
 * clip, and UpdatePlayingAnims works that list down, so it has to be called repeatedly while
 * flashes run. The object's active flag doubles as the mark of a running flash.
 */
#include "world/person/WorldPersonStuffSwitchHighlights.h"

#include <stdexcept>
#include <string_view>

#include "framework/values/PlixEnum.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::world {

using platform::scene::ClipAnimation;
using platform::scene::SceneObject;
using shell::EStuffId;

void WorldPersonStuffSwitchHighlights::Init(const SceneObject& owner) {
    _switchGoNameToAnimation.clear();
    _playingAnims.clear();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject& child = owner.Child(i);
        if (!std::string_view(child.Name()).starts_with("switch_")) continue;
        if (auto* anim = child.GetComponent<ClipAnimation>()) _switchGoNameToAnimation[child.Name()] = anim;
    }
}

void WorldPersonStuffSwitchHighlights::Play(EStuffId id, const std::string& switchGoName, bool isFreePose) {
    ClipAnimation* anim = nullptr;
    switch (id) {
        case EStuffId::Watch: anim = (isFreePose ? _watchArmsFreePose : _watchArmsBusyPose).Get(); break;
        case EStuffId::Hair: anim = _hair.Get(); break;
        case EStuffId::Clothes: anim = _clothes.Get(); break;
        default:
            if (auto it = _switchGoNameToAnimation.find(switchGoName); it != _switchGoNameToAnimation.end()) anim = it->second.Get();
            break;
    }
    // Covers both a scene reference that is not set and a name that Init did not enter.
    if (anim == nullptr)
        throw std::runtime_error("no highlight anim for (" + std::string(plix::EnumToString(id)) + ", " + switchGoName + ")");
    SceneObject& object = anim->Owner();
    if (object.ActiveSelf()) return;  // a running flash is not restarted
    // Alpha 0 keeps the sprite invisible until its colour is next changed.
    if (auto* sprite = object.GetComponent<platform::scene::SpriteRenderer>()) sprite->SetColor({1, 1, 1, 0});
    object.SetActive(true);
    anim->Play();
    _playingAnims.emplace_back(anim);
}

void WorldPersonStuffSwitchHighlights::UpdatePlayingAnims() {
    std::erase_if(_playingAnims, [](const AnimRef& ref) {
        ClipAnimation* anim = ref.Get();
        // The clip no longer exists, so there is no object to turn off.
        if (anim == nullptr) return true;
        if (anim->IsPlaying()) return false;
        if (anim->Owner().ActiveSelf()) anim->Owner().SetActive(false);
        return true;
    });
}

}  // namespace tapcast::world
