#pragma once
// Per-state rules of an element (idle, selected, unable): object shown, button interactable,
// image sprite, image material. Every rule's arrays are indexed by the state, so each needs
// three entries; a shorter one throws std::out_of_range.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Material.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class RuleBase {
public:
    virtual ~RuleBase() = default;
    virtual void Set(int state) { (void)state; }
};

class RuleGO final : public RuleBase {
public:
    platform::scene::Ref<platform::scene::SceneObject> _go;
    std::vector<bool> _isActive;

    void Set(int state) override;
};

class RuleButton final : public RuleBase {
public:
    static constexpr std::string_view Name = "Button";

    platform::scene::Ref<UiButton> _button;
    std::vector<bool> _isInteractable;

    UiButton* Button() const { return _button.Get(); }
    void Set(int state) override;
};

class RuleImageSprite final : public RuleBase {
public:
    static constexpr std::string_view Name = "Image Sprite";

    platform::scene::Ref<platform::scene::Image> _image;
    std::vector<std::string> _sprites;

    void Set(int state) override;
};

class RuleImageMaterial final : public RuleBase {
public:
    static constexpr std::string_view Name = "Image Material";

    platform::scene::Ref<platform::scene::Image> _image;
    std::vector<std::shared_ptr<platform::scene::Material>> _materials;

    void Set(int state) override;
};

class UiElementState final : public platform::scene::Component {
public:
    enum class EState : int { Idle = 0, Selected = 1, Unable = 2 };

    // Appends a new rule of one kind (the scene's authoring) and returns it.
    template <class TRule>
    TRule& AddRule() {
        auto rule = std::make_unique<TRule>();
        TRule& added = *rule;
        _rules.push_back(std::move(rule));
        return added;
    }
    const std::vector<std::unique_ptr<RuleBase>>& Rules() const { return _rules; }

    // Initialises the button of every button rule.
    void Init(const shell::IContextForUi& context);
    void Set(EState state);
    // The button of the first button rule, or null.
    UiButton* FindMainButton() const;

private:
    std::vector<std::unique_ptr<RuleBase>> _rules;
};

}  // namespace tapcast::ui
