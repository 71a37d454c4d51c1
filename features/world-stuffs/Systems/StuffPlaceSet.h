#pragma once
// A set of items kept in numbered places and walked in place order. A removal frees its
// place; an addition takes the most recently freed place, else a new one after the last; an
// emptied set starts again from place 0. Filled from empty in id order it walks in id order.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/shell/types/EStuffId.h"

namespace tapcast::features {

class StuffPlaceSet {
public:
    bool Contains(shell::EStuffId id) const {
        return std::find(_places.begin(), _places.end(), std::optional(id)) != _places.end();
    }
    bool IsEmpty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

    void Add(shell::EStuffId id) {
        if (Contains(id)) return;
        if (!_freed.empty()) {
            _places[_freed.back()] = id;
            _freed.pop_back();
        } else {
            _places.emplace_back(id);
        }
        ++_count;
    }

    void Remove(shell::EStuffId id) {
        const auto it = std::find(_places.begin(), _places.end(), std::optional(id));
        if (it == _places.end()) return;
        it->reset();
        if (--_count == 0) {
            Clear();
            return;
        }
        _freed.push_back(static_cast<std::size_t>(it - _places.begin()));
    }

    void Clear() {
        _places.clear();
        _freed.clear();
        _count = 0;
    }

    // Members in place order; removing the visited member from `call` is allowed.
    template <class F>
    void ForEach(F&& call) const {
        for (std::size_t i = 0; i < _places.size(); ++i)
            if (_places[i]) {
                const shell::EStuffId id = *_places[i];
                call(id);
            }
    }

    // Removes every member for which `pred` holds, walking in place order.
    template <class P>
    void RemoveIf(P&& pred) {
        for (std::size_t i = 0; i < _places.size(); ++i)
            if (_places[i]) {
                const shell::EStuffId id = *_places[i];
                if (pred(id)) Remove(id);
            }
    }

private:
    std::vector<std::optional<shell::EStuffId>> _places;
    std::vector<std::size_t> _freed;
    std::size_t _count = 0;
};

}  // namespace tapcast::features
