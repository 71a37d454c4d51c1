#pragma once
// Places the falling icons and keeps their pool. The popup's width is cut into three strips
// and no two spawns in a row use the same one, so the rain looks spread; icons are copies of
// a template made in advance under the spawn parent and recycled when they land or when the
// effect is cleared.
//
// An icon is idle (queued, inactive) or active (falling, in the active list), never both:
// returning an icon that is not active does nothing, and a return or a clear ends the icon's
// tweens, so a fall cut short by a clear cannot hand the icon back later while it is queued
// or already falling again.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vectors.h"
#include "ui/effects/FallingIcon.h"

namespace tapcast::ui {

class FallingIconSpawner final : public platform::scene::Cloneable<FallingIconSpawner, platform::scene::Component> {
public:
    static constexpr int kStripCount = 3;

    // The scene's values. Ranges are (min, max); the template and the pool size are read
    // once, when the spawner is created.
    struct Settings {
        std::vector<std::string> iconSprites;
        platform::scene::Ref<FallingIcon> iconTemplate;
        platform::scene::Ref<platform::scene::RectTransform> popupTransform;
        platform::scene::Ref<platform::scene::Transform> spawnParent;
        float spawnOffsetY = 50;
        int poolSize = 10;
        platform::scene::Vector2 initialScaleRange{0.8f, 1.2f};
        platform::scene::Vector2 fallDurationRange{6, 9};
        platform::scene::Vector2 rotationSpeedRange{-90, 90};
    };

    FallingIconSpawner() = default;
    explicit FallingIconSpawner(Settings settings) : _settings(std::move(settings)) {}
    // A copy keeps the scene values (pointed at the copied tree) and makes its own pool.
    FallingIconSpawner(const FallingIconSpawner& other) : Cloneable(other), _settings(other._settings) {}
    FallingIconSpawner& operator=(const FallingIconSpawner&) = delete;

    // Launches one icon from a strip other than the last one used; nothing when the popup,
    // the parent or the pictures are missing.
    void SpawnIcon();
    std::size_t ActiveIconsCount() const;
    // Hides an active icon and queues it; an icon that is not active is left alone.
    void ReturnToPool(FallingIcon& icon);
    // Hides and queues every active icon.
    void ClearIcons();

    Settings& Values() { return _settings; }
    const Settings& Values() const { return _settings; }
    std::size_t PooledIconsCount() const;
    int LastSpawnRegion() const { return _lastSpawnRegion; }
    // Active icons in the order they were launched (ones destroyed meanwhile read absent).
    const std::vector<platform::scene::Ref<FallingIcon>>& ActiveIcons() const { return _activeIcons; }

    void RemapReferences(const platform::scene::CloneMap& map) override;

protected:
    void OnCreated() override;

private:
    FallingIcon* MakeIcon();
    FallingIcon* TakeIcon();
    int ChooseStrip();
    void Park(FallingIcon& icon);

    Settings _settings;
    std::deque<platform::scene::Ref<FallingIcon>> _iconPool;
    std::vector<platform::scene::Ref<FallingIcon>> _activeIcons;
    int _lastSpawnRegion = -1;
};

}  // namespace tapcast::ui
