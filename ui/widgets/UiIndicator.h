#pragma once
// A badge with a number: hidden at 0, shown with a show clip when a number comes, shaken
// every _secsBetweenShakes + 0..0.5 s while shown and at once when its number changes. The
// clip component is switched off whenever no clip plays. Shakes run on the fixed step.

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

class UiIndicator final : public platform::scene::Cloneable<UiIndicator, platform::scene::Behaviour> {
public:
    static constexpr float kShakeJitter = 0.5f;

    // Scene fields.
    float _secsBetweenShakes = 0;
    std::string _animShow;
    std::string _animShake;
    platform::scene::Ref<platform::scene::ClipAnimation> _anim;
    platform::scene::Ref<platform::scene::RectTransform> _rt;
    platform::scene::Ref<platform::scene::Label> _text;

    UiIndicator() = default;
    UiIndicator(const UiIndicator& other);

    // With mapNumberToText a 1 reads "!". The same number again does nothing; a negative one
    // is only stored.
    void Set(int numb, bool mapNumberToText = false);
    void GenerateNextShakeTime();
    double NextShakeTime() const { return _nextShakeTime; }
    void SetNextShakeTime(double time) { _nextShakeTime = time; }
    int Numb() const { return _numb; }

    void FixedUpdate() override;
    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    double Now() const;

    int _numb = -1;
    double _nextShakeTime = 0;
};

}  // namespace tapcast::ui
