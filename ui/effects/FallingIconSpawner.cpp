/*
 * Moves icons between a queue of idle ones and a list of active ones. OnCreated fills the queue;
 * SpawnIcon picks a strip, takes an icon and starts it with a callback that leads to ReturnToPool;
 * ReturnToPool and ClearIcons park icons in the queue again. Both containers hold weak references,
 * so icons destroyed by the scene are skipped or dropped when met.
 */
#include "ui/effects/FallingIconSpawner.h"

#include <algorithm>

#include "platform/random/Random.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

using platform::scene::Ref;
using platform::scene::Vector2;
using platform::scene::Vector3;

// Without this a copied spawner would go on using the original's template, popup and parent.
void FallingIconSpawner::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(_settings.iconTemplate);
    map.Remap(_settings.popupTransform);
    map.Remap(_settings.spawnParent);
}

void FallingIconSpawner::OnCreated() {
    for (int i = 0; i < _settings.poolSize; ++i) {
        FallingIcon* icon = MakeIcon();
        if (icon == nullptr) return;
        icon->Owner().SetActive(false);
        _iconPool.emplace_back(icon);
    }
}

FallingIcon* FallingIconSpawner::MakeIcon() {
    const FallingIcon* original = _settings.iconTemplate.Get();
    platform::scene::Transform* parent = _settings.spawnParent.Get();
    if (original == nullptr || parent == nullptr) return nullptr;
    platform::scene::SceneObject& copy = GetScene().Instantiate(original->Owner(), &parent->Owner());
    return copy.GetComponent<FallingIcon>();
}

// Takes the icon that has waited longest. When the queue runs out a new one is made, so the pool
// size is a head start and not a limit.
FallingIcon* FallingIconSpawner::TakeIcon() {
    while (!_iconPool.empty()) {
        const Ref<FallingIcon> ref = _iconPool.front();
        _iconPool.pop_front();
        // An icon destroyed by its scene while it waited is dropped.
        if (FallingIcon* icon = ref.Get()) return icon;
    }
    return MakeIcon();
}

int FallingIconSpawner::ChooseStrip() {
    platform::Random& random = platform::Random::Shared();
    // The first spawn comes here with -1 and may use any strip.
    if (_lastSpawnRegion < 0 || _lastSpawnRegion >= kStripCount) return random.Range(0, kStripCount);
    // Evenly among the other strips.
    const int pick = random.Range(0, kStripCount - 1);
    // Picks at or above the last strip move up by one to step over it. After strip 1 the pick is 0
    // or 1: 0 stays 0 and 1 becomes 2. After strip 2 neither pick moves.
    return pick >= _lastSpawnRegion ? pick + 1 : pick;
}

void FallingIconSpawner::SpawnIcon() {
    platform::scene::RectTransform* popup = _settings.popupTransform.Get();
    platform::scene::Transform* parent = _settings.spawnParent.Get();
    if (popup == nullptr || parent == nullptr || _settings.iconSprites.empty()) return;

    // Destroyed icons never land, so without this their entries would pile up in the list.
    std::erase_if(_activeIcons, [](const Ref<FallingIcon>& ref) { return !ref; });
    const int strip = ChooseStrip();
    _lastSpawnRegion = strip;
    platform::Random& random = platform::Random::Shared();
    const platform::scene::Rect area = popup->GetRect();
    const float stripWidth = area.width / kStripCount;
    // Strips are measured from the middle of the popup: a width of 600 gives strips 200 wide,
    // starting at -300, -100 and 100.
    const float left = -area.width / 2 + static_cast<float>(strip) * stripWidth;
    const Vector2 start{random.Range(left, left + stripWidth), parent->LocalPosition().y + _settings.spawnOffsetY};

    FallingIcon* icon = TakeIcon();
    if (icon == nullptr) return;

    const float scale = random.Range(_settings.initialScaleRange.x, _settings.initialScaleRange.y);
    const bool mirrored = random.Value() > 0.5f;
    // Negating both x and y amounts to a half turn of the picture in its plane, not a left-right
    // flip.
    icon->GetTransform().SetLocalScale(mirrored ? Vector3{-scale, -scale, -1} : Vector3{scale, scale, 1});

    const auto sprite = static_cast<std::size_t>(random.Range(0, static_cast<int>(_settings.iconSprites.size())));
    // The callback holds the spawner weakly: an icon may still fall after its spawner went,
    // and then it is only hidden when it lands.
    icon->Initialize(_settings.iconSprites[sprite], start, area.height, _settings.fallDurationRange,
                     _settings.rotationSpeedRange, [spawner = Ref<FallingIconSpawner>(this)](FallingIcon& landed) {
                         if (FallingIconSpawner* self = spawner.Get())
                             self->ReturnToPool(landed);
                         else
                             landed.Owner().SetActive(false);
                     });
    _activeIcons.emplace_back(icon);
}

// Counts living icons rather than entries, since destroyed ones stay listed until the next spawn.
// The manager compares this with its limit, so they must not take up places.
std::size_t FallingIconSpawner::ActiveIconsCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_activeIcons, [](const Ref<FallingIcon>& ref) { return static_cast<bool>(ref); }));
}

std::size_t FallingIconSpawner::PooledIconsCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_iconPool, [](const Ref<FallingIcon>& ref) { return static_cast<bool>(ref); }));
}

// Leaves the active list alone: the caller has to take the icon out of it, or the icon would count
// as both idle and active.
void FallingIconSpawner::Park(FallingIcon& icon) {
    icon.StopFalling();
    icon.Owner().SetActive(false);
    _iconPool.emplace_back(icon);
}

void FallingIconSpawner::ReturnToPool(FallingIcon& icon) {
    const auto it = std::ranges::find(_activeIcons, Ref<FallingIcon>(icon));
    if (it == _activeIcons.end()) return;
    _activeIcons.erase(it);
    Park(icon);
}

void FallingIconSpawner::ClearIcons() {
    // Park only adds to the queue, so the active list can be walked here and emptied afterwards.
    // ReturnToPool would erase from it in the middle of the loop.
    for (const Ref<FallingIcon>& ref : _activeIcons)
        if (FallingIcon* icon = ref.Get()) Park(*icon);
    _activeIcons.clear();
}

}  // namespace tapcast::ui
