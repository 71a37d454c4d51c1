#pragma once
// One page's view of an area on the area screen: its picture and, past the first area, its
// income multiplier.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

class UiAreaScreenItem final : public platform::scene::Component {
public:
    // Scene fields.
    platform::scene::Ref<platform::scene::Image> _picImage;
    platform::scene::Ref<platform::scene::SceneObject> _multGO;
    platform::scene::Ref<platform::scene::Label> _multText;

    void Set(int area, const std::string& multTxt, const std::string& sprite);
};

}  // namespace tapcast::features
