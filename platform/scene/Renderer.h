#pragma once
// Renderers of world objects: enabled, drawn in sorting-layer then sorting-order order, with
// a shared material. A sprite renderer draws a sprite by id in a colour.

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Material.h"

namespace tapcast::platform::scene {

class Renderer : public Component {
public:
    // "Default" is 0; other names get the next ids in the order they are first asked for.
    static int SortingLayerNameToId(std::string_view name);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int SortingLayerId() const { return sortingLayerId_; }
    void SetSortingLayerId(int id) { sortingLayerId_ = id; }
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    int sortingOrder_ = 0;
    int sortingLayerId_ = 0;
    std::shared_ptr<Material> material_;
};

class SpriteRenderer final : public Cloneable<SpriteRenderer, Renderer> {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string spriteId) { sprite_ = std::move(spriteId); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }

private:
    std::string sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace tapcast::platform::scene
