/*
 * Steers the bubble with a target point and a direction of length 1 or 0 towards it. StartMoving
 * sets the first pair, Step spends it frame by frame, and an arrival makes GenerateNextTargetPos
 * draw the next pair.
 */
#include "features/money-bubble/UI/UiMoneyBubbleMover.h"

#include <algorithm>

namespace tapcast::features {

using platform::scene::Vector3;

Vector3 UiMoneyBubbleMover::CurrPos() const {
    const platform::scene::RectTransform* rt = _rt.Get();
    if (rt == nullptr) return {};
    const platform::scene::Vector2 pos = rt->AnchoredPosition();
    return {pos.x, pos.y, 0};
}

void UiMoneyBubbleMover::SetCurrPos(Vector3 pos) {
    if (platform::scene::RectTransform* rt = _rt.Get()) rt->SetAnchoredPosition({pos.x, pos.y});
}

// A delta of almost no length gives a zero direction rather than a division by zero; Step then
// counts the target as reached.
Vector3 UiMoneyBubbleMover::DirectionOf(Vector3 delta) {
    const float length = delta.Magnitude();
    return length > 0.00001f ? delta / length : Vector3{};
}

void UiMoneyBubbleMover::StartMoving(Vector3 startPos) {
    // Placed first, because the target and direction below are worked out from CurrPos.
    SetCurrPos(startPos);
    IsMoving = true;
    TargetPos = CurrPos() + _startOffset;
    TargetDir = DirectionOf(TargetPos - CurrPos());
}

void UiMoneyBubbleMover::GenerateNextTargetPos() {
    TargetPos = {_random->Range(_minPos.x, _maxPos.x), _random->Range(_minPos.y, _maxPos.y), 0};
    TargetDir = DirectionOf(TargetPos - CurrPos());
}

void UiMoneyBubbleMover::Step() {
    const float dist = CurrDist();
    float speed = _maxSpeed;
    if (!(dist > _slowingDist)) {
        // With no slowing distance the ratio is not a number and the full speed holds.
        const float ratio = _slowingDist > 0 ? std::min(std::max(dist / _slowingDist, 0.0f), 1.0f) : 1.0f;
        // With speeds 2 to 10 and a slowing distance of 100, a bubble 25 away moves at 2 + 0.25 *
        // 8 = 4.
        speed = _minSpeed + ratio * (_maxSpeed - _minSpeed);
    }
    const Vector3 step = TargetDir * speed;
    if (dist > step.Magnitude()) {
        SetCurrPos(CurrPos() + step);
        return;
    }
    // The last step would reach or pass the target, so the bubble lands exactly on it.
    SetCurrPos(TargetPos);
    GenerateNextTargetPos();
}

}  // namespace tapcast::features
