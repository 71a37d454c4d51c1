#pragma once
// The base of everything that lives in a scene (objects and components) and the weak
// handles to it. Every live object holds one slot of a process-wide table; a handle keeps the
// slot's index and generation and reads as absent once the object is destroyed (the slot's
// generation moves on at destruction, before the memory is freed). Main thread only.
//
//   Ref<Image> icon = &image;   ...   if (Image* i = icon.Get()) i->SetColor(...);

#include <cstdint>
#include <stdexcept>

namespace tapcast::platform::scene {

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;  // 0 stands for "no object" in handles
};
// The table's slots where a handle reads them, without a call: kept up to date by the table
// whenever its storage moves.
struct ObjectSlotsView {
    const ObjectSlot* data = nullptr;
    std::uint32_t size = 0;
};
inline constinit ObjectSlotsView g_objectSlots;
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // False once destroyed (the memory may still be alive until the scene frees it).
    bool IsAlive() const;
    // Unique among the objects alive at a time; not reused while a handle could still hold it.
    std::uint64_t InstanceId() const { return (static_cast<std::uint64_t>(generation_) << 32) | index_; }

protected:
    Object();
    // A copy is a new object with its own slot.
    Object(const Object&);

    // Moves the slot on: handles read absent from now on.
    void MarkDestroyed();
    // Hands this object's slot to `successor` (same index and generation, so handles now
    // reach it); this object gives up its slot.
    void TransferSlotTo(Object& successor);

private:
    template <class T>
    friend class Ref;
    static Object* Lookup(std::uint32_t index, std::uint32_t generation) {
        const detail::ObjectSlotsView slots = detail::g_objectSlots;
        if (index >= slots.size) return nullptr;
        const detail::ObjectSlot& slot = slots.data[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
    bool ownsSlot_ = false;
};

// A weak handle. Absent when empty or when its object was destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    Ref(T& object) { Assign(&object); }
    template <class U>
        requires(std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    T* Get() const {
        if (generation_ == 0) return nullptr;
        Object* object = Object::Lookup(index_, generation_);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }
    // Throws std::logic_error when absent.
    T& operator*() const { return Require(); }
    T* operator->() const { return &Require(); }
    T& Require() const {
        T* object = Get();
        if (object == nullptr) throw std::logic_error("The object of this reference was destroyed or never set.");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return generation_ != 0; }
    void Reset() { index_ = generation_ = 0; }

    // Same slot (both may be absent by now).
    bool operator==(const Ref& other) const { return index_ == other.index_ && generation_ == other.generation_; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    void Assign(T* object) {
        if (object == nullptr) return;
        const Object& base = *object;
        index_ = base.index_;
        generation_ = base.generation_;
    }
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace tapcast::platform::scene
