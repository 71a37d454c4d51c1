#pragma once
// What a tween animates: a property of some object, read and written as up to four floats.
// A property knows its target (the object, for killing every tween of it), how to read and
// write the value, and optionally how to tell that the target still exists; a tween whose
// target is gone stops writing to it.
//
// Bindings, all without knowing the object's class beyond what is passed in:
//   TweenProperty::Of(value)                       a float or vector field by reference;
//   TweenProperty::Of(target, get, set)            a getter and a setter callable;
//   TweenProperty::Of<&C::Get, &C::Set>(object)    member functions of the object;
//   TweenProperty::OfWeak<&C::Get, &C::Set>(ref)   the same through a weak handle;
//   .Axis(i)                                       one component of a vector property;
//   .WhileAlive(test) / .WhileAlive(weak_ptr)      the "target alive" test.
// Vector types are anything with float members x, y (z, w) or r, g, b, a.

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

namespace tapcast::platform {

namespace tween_detail {

template <class V>
concept Rgba = requires(const V& p) { p.r; p.g; p.b; p.a; };
template <class V>
concept Xyzw = requires(const V& p) { p.x; p.y; p.z; p.w; };
template <class V>
concept Xyz = requires(const V& p) { p.x; p.y; p.z; } && !Xyzw<V>;
template <class V>
concept Xy = requires(const V& p) { p.x; p.y; } && !Xyz<V> && !Xyzw<V>;
template <class V>
concept Number = std::is_arithmetic_v<V>;

template <class V>
concept Tweenable = Number<V> || Rgba<V> || Xyzw<V> || Xyz<V> || Xy<V>;

}  // namespace tween_detail

// A float or a small vector: the value a tween moves.
struct TweenValue {
    std::array<float, 4> v{};
    int size = 0;

    TweenValue() = default;
    TweenValue(float x) : v{x, 0, 0, 0}, size(1) {}  // NOLINT: a plain number is a value
    TweenValue(double x) : TweenValue(static_cast<float>(x)) {}
    TweenValue(int x) : TweenValue(static_cast<float>(x)) {}
    template <class V>
        requires(tween_detail::Tweenable<V> && !tween_detail::Number<V>)
    TweenValue(const V& p);  // NOLINT: vectors convert implicitly

    static TweenValue Of(std::initializer_list<float> values);
    // The same number in every component: a uniform scale.
    static TweenValue Splat(float x, int size);

    float operator[](int i) const { return v[static_cast<std::size_t>(i)]; }
    float& operator[](int i) { return v[static_cast<std::size_t>(i)]; }
    bool operator==(const TweenValue& o) const { return size == o.size && v == o.v; }
};

namespace tween_detail {

template <class V>
constexpr int SizeOf() {
    if constexpr (Number<V>) return 1;
    else if constexpr (Rgba<V> || Xyzw<V>) return 4;
    else if constexpr (Xyz<V>) return 3;
    else return 2;
}

template <class V>
TweenValue Pack(const V& p) {
    TweenValue out;
    out.size = SizeOf<V>();
    if constexpr (Number<V>) {
        out.v[0] = static_cast<float>(p);
    } else if constexpr (Rgba<V>) {
        out.v = {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b), static_cast<float>(p.a)};
    } else {
        out.v[0] = static_cast<float>(p.x);
        out.v[1] = static_cast<float>(p.y);
        if constexpr (Xyz<V> || Xyzw<V>) out.v[2] = static_cast<float>(p.z);
        if constexpr (Xyzw<V>) out.v[3] = static_cast<float>(p.w);
    }
    return out;
}

// Writes the components into `p`, keeping whatever else it holds.
template <class V>
void Unpack(const TweenValue& value, V& p) {
    if constexpr (Number<V>) {
        p = static_cast<V>(value.v[0]);
    } else if constexpr (Rgba<V>) {
        p.r = static_cast<decltype(p.r)>(value.v[0]);
        p.g = static_cast<decltype(p.g)>(value.v[1]);
        p.b = static_cast<decltype(p.b)>(value.v[2]);
        p.a = static_cast<decltype(p.a)>(value.v[3]);
    } else {
        p.x = static_cast<decltype(p.x)>(value.v[0]);
        p.y = static_cast<decltype(p.y)>(value.v[1]);
        if constexpr (Xyz<V> || Xyzw<V>) p.z = static_cast<decltype(p.z)>(value.v[2]);
        if constexpr (Xyzw<V>) p.w = static_cast<decltype(p.w)>(value.v[3]);
    }
}

}  // namespace tween_detail

template <class V>
    requires(tween_detail::Tweenable<V> && !tween_detail::Number<V>)
TweenValue::TweenValue(const V& p) : TweenValue(tween_detail::Pack(p)) {}

class TweenProperty {
public:
    using Reader = std::function<TweenValue()>;
    using Writer = std::function<void(const TweenValue&)>;
    using AliveTest = std::function<bool()>;

    TweenProperty() = default;
    // `size` components; `target` identifies the animated object (may be null).
    TweenProperty(const void* target, int size, Reader read, Writer write);

    template <tween_detail::Tweenable T>
    static TweenProperty Of(T& value) {
        T* p = &value;
        return TweenProperty(p, tween_detail::SizeOf<T>(), [p] { return tween_detail::Pack(*p); },
                             [p](const TweenValue& v) { tween_detail::Unpack(v, *p); });
    }

    // `get()` returns the value; `set(value)` takes it.
    template <class Get, class Set>
        requires std::invocable<Get&>
    static TweenProperty Of(const void* target, Get get, Set set) {
        using T = std::remove_cvref_t<std::invoke_result_t<Get&>>;
        static_assert(tween_detail::Tweenable<T>, "a tweened property is a number or a small vector");
        return TweenProperty(
            target, tween_detail::SizeOf<T>(), [get]() mutable { return tween_detail::Pack(get()); },
            [get, set](const TweenValue& v) mutable {
                T value = get();  // keeps the members a tween does not move
                tween_detail::Unpack(v, value);
                set(value);
            });
    }

    // A getter and a setter member of `object`, e.g. Of<&Rect::SizeDelta, &Rect::SetSizeDelta>(rect).
    // The setter may take the value by value or by reference.
    template <auto Getter, auto Setter, class Object>
    static TweenProperty Of(Object& object) {
        return Through<Getter, Setter>(Direct<Object>{&object}, false);
    }

    // The same through a weak handle (anything whose Get() gives the object or null, as a scene
    // reference does): the target is the object it reaches now, and the tween stops once the
    // handle reads absent.
    template <auto Getter, auto Setter, class Handle>
        requires requires(const Handle& h) {
            { h.Get() } -> std::convertible_to<const void*>;
        }
    static TweenProperty OfWeak(Handle handle) {
        return Through<Getter, Setter>(std::move(handle), true);
    }

    // The tween writes only while `alive()` holds; once it fails the tween leaves the target alone.
    TweenProperty& WhileAlive(AliveTest alive) &;
    TweenProperty&& WhileAlive(AliveTest alive) && { return std::move(WhileAlive(std::move(alive))); }
    template <class U>
    TweenProperty& WhileAlive(std::weak_ptr<U> owner) & {
        return WhileAlive([owner = std::move(owner)] { return !owner.expired(); });
    }
    template <class U>
    TweenProperty&& WhileAlive(std::weak_ptr<U> owner) && {
        return std::move(WhileAlive(std::move(owner)));
    }

    // Component `axis` (0 = x) of this vector property, as a one-float property of the same
    // target; writing it leaves the other components as they are at that moment.
    // Throws std::logic_error for an axis the property does not have.
    TweenProperty Axis(int axis) const;

    bool IsBound() const { return static_cast<bool>(read_) && static_cast<bool>(write_); }
    const void* Target() const { return target_; }
    int Size() const { return axis_ >= 0 ? 1 : size_; }
    bool IsAlive() const { return !alive_ || alive_(); }
    TweenValue Get() const;
    void Set(const TweenValue& value) const;

private:
    template <class Object>
    struct Direct {
        Object* object;
        Object* Get() const { return object; }
    };

    template <auto Getter, auto Setter, class Handle>
    static TweenProperty Through(Handle handle, bool weak) {
        using Object = std::remove_pointer_t<decltype(handle.Get())>;
        using T = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Object&>>;
        static_assert(tween_detail::Tweenable<T>, "a tweened property is a number or a small vector");
        TweenProperty property(
            handle.Get(), tween_detail::SizeOf<T>(),
            [handle] {
                Object* o = handle.Get();
                if (o == nullptr) return tween_detail::Pack(T{});
                return tween_detail::Pack(std::invoke(Getter, *o));
            },
            [handle](const TweenValue& v) {
                Object* o = handle.Get();
                if (o == nullptr) return;
                T value = std::invoke(Getter, *o);  // keeps the members a tween does not move
                tween_detail::Unpack(v, value);
                std::invoke(Setter, *o, value);
            });
        if (weak) property.alive_ = [handle] { return handle.Get() != nullptr; };
        return property;
    }

    const void* target_ = nullptr;
    int size_ = 0;
    int axis_ = -1;
    Reader read_;
    Writer write_;
    AliveTest alive_;
};

}  // namespace tapcast::platform
