#pragma once
// What Instantiate hands to each copied component: the originals of the template mapped to
// their copies, so a copy's references into its own template land on its own parts.

#include <unordered_map>

#include "platform/scene/Object.h"

namespace tapcast::platform::scene {

class CloneMap {
public:
    void Add(const Object& original, Object& copy) { map_[&original] = &copy; }

    // The copy of `original`, or `original` itself when it lies outside the template.
    template <class T>
    T* Find(T* original) const {
        if (original == nullptr) return nullptr;
        const auto it = map_.find(static_cast<const Object*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.Get()) ref = Find(target);
    }
    template <class T>
    void Remap(T*& pointer) const {
        pointer = Find(pointer);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace tapcast::platform::scene
