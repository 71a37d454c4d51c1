#pragma once
// What draws on a canvas: a colour (with its alpha), a material, and whether pointer hits
// stop on it (a hit target). Images and labels are graphics.

#include <memory>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Material.h"

namespace tapcast::platform::scene {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    static constexpr bool kRequiresRectTransform = true;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // The colour's alpha times the alpha of the canvas groups above.
    float EffectiveAlpha() const;

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Null stands for the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    RectTransform& GetRectTransform() const;
    // The nearest canvas at or above it; null outside any canvas.
    Canvas* GetCanvas() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace tapcast::platform::scene
