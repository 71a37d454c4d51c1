/*
 * Builds tween values and routes a property's reads and writes through its stored callables,
 * narrowing them to one component when an axis has been picked.
 */
#include "platform/tween/TweenProperty.h"

#include <algorithm>
#include <stdexcept>

namespace tapcast::platform {

TweenValue TweenValue::Of(std::initializer_list<float> values) {
    if (values.size() > 4) throw std::logic_error("A tween value has at most four components.");
    TweenValue out;
    out.size = static_cast<int>(values.size());
    // Components past the list stay zero, which equality relies on because it compares all four
    // floats whatever the size.
    std::copy(values.begin(), values.end(), out.v.begin());
    return out;
}

TweenValue TweenValue::Splat(float x, int size) {
    if (size < 1 || size > 4) throw std::logic_error("A tween value has one to four components.");
    TweenValue out;
    out.size = size;
    std::fill_n(out.v.begin(), size, x);
    return out;
}

TweenProperty::TweenProperty(const void* target, int size, Reader read, Writer write)
    : target_(target), size_(size), read_(std::move(read)), write_(std::move(write)) {
    if (size < 1 || size > 4) throw std::logic_error("A tween value has one to four components.");
}

TweenProperty& TweenProperty::WhileAlive(AliveTest alive) & {
    alive_ = std::move(alive);
    return *this;
}

TweenProperty TweenProperty::Axis(int axis) const {
    // An axis property cannot be narrowed again, not even with axis 0.
    if (axis_ >= 0 || axis < 0 || axis >= size_) throw std::logic_error("The property has no such axis.");
    // The copy keeps the target and any alive test set so far.
    TweenProperty out = *this;
    out.axis_ = axis;
    return out;
}

TweenValue TweenProperty::Get() const {
    TweenValue value = read_();
    if (axis_ < 0) return value;
    return TweenValue(value[axis_]);
}

void TweenProperty::Set(const TweenValue& value) const {
    if (axis_ < 0) {
        write_(value);
        return;
    }
    // Reads afresh on each write, so other components keep their current values: axis 1 set to 5
    // turns (1, 2, 3) into (1, 5, 3).
    TweenValue whole = read_();
    whole[axis_] = value[0];
    write_(whole);
}

}  // namespace tapcast::platform
