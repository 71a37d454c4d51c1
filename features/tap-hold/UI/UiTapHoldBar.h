#pragma once
// The hold battery bar of the top panel. Its fill is the battery left, coloured high, medium
// or low; while a hold lasts the bar slowly swells (stage 0), and the end of a hold plays a
// squash-and-stretch back to scale 1 (stages 1 to 3), after which a hold still going swells
// it again.

#include <array>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vectors.h"

namespace tapcast::features {

class UiTapHoldBar final : public platform::scene::Cloneable<UiTapHoldBar, platform::scene::Behaviour> {
public:
    static constexpr float FPS = 1.0f / 24.0f;
    static constexpr int StagesCount = 4;

    // Scene fields.
    platform::scene::Color _holdHighColor = platform::scene::Color::White();
    platform::scene::Color _holdMediumColor = platform::scene::Color::White();
    platform::scene::Color _holdLowColor = platform::scene::Color::White();
    platform::scene::Ref<platform::scene::Image> _fillerImage;
    platform::scene::Ref<platform::scene::Transform> _trans;

    UiTapHoldBar() = default;
    UiTapHoldBar(const UiTapHoldBar&) = default;

    // holdRatio 0 is a full battery, 1 an empty one.
    void Set(float holdRatio);
    void StartHoldAnim();
    void EndHoldAnim();
    void SetTweenStage(int stage);

    bool IsHolding() const { return _isHolding; }
    bool IsTweening() const { return _isTweening; }
    int CurrStage() const { return _currStage; }

protected:
    void Update() override;

private:
    static constexpr std::array<platform::scene::Vector3, StagesCount> _targScales{
        platform::scene::Vector3{1.25f, 1.25f, 1}, platform::scene::Vector3{0.9f, 1.1f, 1},
        platform::scene::Vector3{1.1f, 0.9f, 1}, platform::scene::Vector3{1, 1, 1}};
    static constexpr std::array<float, StagesCount> _targDurs{200 * FPS, 3 * FPS, 3 * FPS, 3 * FPS};

    bool _isHolding = false;
    bool _isTweening = false;
    int _currStage = 0;
    platform::scene::Vector3 _startScale{1, 1, 1};
    float _currDur = 0;
};

}  // namespace tapcast::features
