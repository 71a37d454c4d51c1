#pragma once
// The live rules of one kind: one flat array grown by doubling from length 1, a removed
// record's hole filled by the last one (order is not kept). Slots are reused as they are, so
// a warm collection allocates nothing; Add's caller fills every field.

#include <cstddef>
#include <utility>
#include <vector>

#include "features/triggers/Services/ActiveTriggerData.h"

namespace tapcast::features {

template <class T>
class ActiveTriggersDatasCollection {
public:
    using Data = ActiveTriggerData<T>;

    ActiveTriggersDatasCollection() : _datas(1) {}

    int Count() const { return _count; }
    // Length of the array (for tests of its growth).
    int Capacity() const { return static_cast<int>(_datas.size()); }

    Data& Add() {
        if (static_cast<std::size_t>(_count) == _datas.size()) _datas.resize(_datas.size() * 2);
        return _datas[static_cast<std::size_t>(_count++)];
    }

    // The last live record moves into idx; the removed one is left in the freed slot.
    void Remove(int idx) {
        if (_count == 1) {
            _count = 0;
            return;
        }
        --_count;
        if (idx != _count) std::swap(_datas[static_cast<std::size_t>(idx)], _datas[static_cast<std::size_t>(_count)]);
    }

    Data& operator[](int idx) { return _datas[static_cast<std::size_t>(idx)]; }
    const Data& operator[](int idx) const { return _datas[static_cast<std::size_t>(idx)]; }

    // The live records as they are now; nothing may be added or removed while in use.
    Data* begin() { return _datas.data(); }
    Data* end() { return _datas.data() + _count; }
    const Data* begin() const { return _datas.data(); }
    const Data* end() const { return _datas.data() + _count; }

private:
    std::vector<Data> _datas;
    int _count = 0;
};

}  // namespace tapcast::features
