#pragma once
// Darkens the screen all around one target: its image's material darkens everything outside
// the rectangle "_TargetRect" (x, y, width, height as fractions of the viewport, from its
// lower-left corner), and a glow frame is fitted around the target, _glowOffset larger on
// every side. The darker changes only its own copy of the image's material.
//
// The image and the glow frame are set in the scene, then Init is called once per UI
// initialisation and Free at its release.

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Material.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vectors.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {
class IScreenHelper;
}

namespace tapcast::features {

class UiTutorialCustomDarker final : public platform::scene::Component {
public:
    // The shader property of the lit rectangle, looked up once per process.
    static int ShaderTargetRect();

    // Scene fields.
    platform::scene::Vector2 _glowOffset;
    platform::scene::Ref<platform::scene::Image> _image;
    platform::scene::Ref<platform::scene::RectTransform> _glowRT;

    UiTutorialCustomDarker() = default;
    UiTutorialCustomDarker(const UiTutorialCustomDarker&) = delete;

    // Takes the screen helper and gives the image a copy of its material. Throws
    // std::logic_error when the image or the glow frame is not set.
    void Init(const shell::IContextForUi& context);
    // Gives the image its material back and drops the copy.
    void Free();
    // Lights `target`, fits the glow around it and shows the darker.
    void DarkExceptRT(const platform::scene::RectTransform& target);

    const std::shared_ptr<platform::scene::Material>& Copy() const { return _copy; }

private:
    ui::IScreenHelper* _screenHelper = nullptr;
    std::shared_ptr<platform::scene::Material> _copy;
    std::shared_ptr<platform::scene::Material> _original;
};

}  // namespace tapcast::features
