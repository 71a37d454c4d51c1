#pragma once
// Moves a bubble over the canvas: from its spawn point it first glides by _startOffset, then
// wanders from one random point of the rectangle _minPos.._maxPos to the next, at _maxSpeed
// far from the target and slowing linearly to _minSpeed inside _slowingDist. Speeds are
// canvas units per rendered frame: the step does not follow the frame's duration.

#include "platform/random/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vectors.h"

namespace tapcast::features {

class UiMoneyBubbleMover final : public platform::scene::Behaviour {
public:
    // Scene fields.
    platform::scene::Vector2 _minPos;
    platform::scene::Vector2 _maxPos;
    platform::scene::Vector3 _startOffset;
    float _slowingDist = 0;
    float _minSpeed = 0;
    float _maxSpeed = 0;
    platform::scene::Ref<platform::scene::RectTransform> _rt;

    UiMoneyBubbleMover() : UiMoneyBubbleMover(platform::Random::Shared()) {}
    explicit UiMoneyBubbleMover(platform::Random& random) : _random(&random) {}

    bool IsMoving = false;
    platform::scene::Vector3 TargetPos;
    platform::scene::Vector3 TargetDir;

    // The anchored position of the moved rectangle, z read as 0.
    platform::scene::Vector3 CurrPos() const;
    void SetCurrPos(platform::scene::Vector3 pos);
    float CurrDist() const { return (CurrPos() - TargetPos).Magnitude(); }

    void StartMoving(platform::scene::Vector3 startPos);
    void StopMoving() { IsMoving = false; }
    void GenerateNextTargetPos();
    // One frame's step (Update calls it while moving).
    void Step();

protected:
    void Update() override {
        if (IsMoving) Step();
    }

private:
    static platform::scene::Vector3 DirectionOf(platform::scene::Vector3 delta);

    platform::Random* _random;
};

}  // namespace tapcast::features
