#pragma once
// The weighted pick of the golden bubble choice, over lists of pointers to entries with an
// int Weight. Nothing here allocates.

#include <cstddef>
#include <vector>

namespace tapcast::features::weighted_pick {

// Ascending by weight, equal weights in their given order (an insertion sort: the lists are
// a handful of entries).
template <class T>
void SortByWeight(std::vector<const T*>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const T* item = list[i];
        std::size_t j = i;
        for (; j > 0 && list[j - 1]->Weight > item->Weight; --j) list[j] = list[j - 1];
        list[j] = item;
    }
}

template <class T>
int WeightSum(const std::vector<const T*>& list) {
    int sum = 0;
    for (const T* entry : list) sum += entry->Weight;
    return sum;
}

// The first entry whose running weight is above `draw` (a draw from 0 to the sum, both
// ends); the first entry when none is (the draw equals the sum); null for an empty list.
template <class T>
const T* PickByWeight(const std::vector<const T*>& sorted, int draw) {
    if (sorted.empty()) return nullptr;
    int total = 0;
    for (const T* entry : sorted) {
        total += entry->Weight;
        if (total > draw) return entry;
    }
    return sorted.front();
}

}  // namespace tapcast::features::weighted_pick
