#pragma once
// A component that draws text with the base font and an outline. The fonts set-up finds every
// one in the scene (inactive ones too) and hands it the base font's material and the outline
// material once the current language's font is wired.

#include <memory>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Material.h"

namespace tapcast::shell {

class AFontMaterialsReceiver : public platform::scene::Behaviour {
public:
    virtual void UpdateMats(const std::shared_ptr<platform::scene::Material>& baseMaterial,
                            const std::shared_ptr<platform::scene::Material>& outlineMaterial) = 0;

protected:
    AFontMaterialsReceiver() = default;
    AFontMaterialsReceiver(const AFontMaterialsReceiver& other) = default;
};

}  // namespace tapcast::shell
