#pragma once
// Slot storage of a pool. Growth adds a new block instead of moving the old ones, so a
// reference to an entry stays valid across later adds (a loop body may add to the pool it
// iterates and keep using its current entry). A pointer table keeps indexing to two loads.

#include <memory>
#include <vector>

namespace plix {

template <class T>
class PlixSlotArray {
public:
    explicit PlixSlotArray(int length) { Resize(length); }

    PlixSlotArray(const PlixSlotArray&) = delete;
    PlixSlotArray& operator=(const PlixSlotArray&) = delete;

    int Length() const { return static_cast<int>(_slots.size()); }

    T& operator[](int idx) { return *_slots[static_cast<std::size_t>(idx)]; }
    const T& operator[](int idx) const { return *_slots[static_cast<std::size_t>(idx)]; }

    // Grows to newLength slots (never shrinks); existing slots keep their addresses and values.
    void Resize(int newLength) {
        const int oldLength = Length();
        if (newLength <= oldLength) return;
        const auto added = static_cast<std::size_t>(newLength - oldLength);
        _blocks.push_back(std::make_unique<T[]>(added));
        T* block = _blocks.back().get();
        _slots.reserve(static_cast<std::size_t>(newLength));
        for (std::size_t i = 0; i < added; ++i) _slots.push_back(block + i);
    }

private:
    std::vector<std::unique_ptr<T[]>> _blocks;
    std::vector<T*> _slots;
};

}  // namespace plix
