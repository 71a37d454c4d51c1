#pragma once
// The pool of one signal type. Entries live in slots and are handed out by reference; the
// live list names the slots in live order. Adds and deletes made while the pool is being
// iterated are deferred until the outermost loop over it closes, so every open loop sees
// the live list as it was when the outermost one opened.
//
//   for (auto& cmd : pool) { ... pool.DelCurrentInIteration(); ... }
//
// The range-for holds an Enumerator whose destructor closes the iteration, so a break or an
// exception still applies the deferred changes. Once the arrays have grown, nothing here
// allocates except Sort. Slots never move, so a reference to an entry stays valid across
// later adds until the entry is deleted or its frame ends.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/signals/IPlixSignal.h"
#include "framework/signals/PlixSignalPoolBase.h"
#include "framework/signals/PlixSignalsConfig.h"

namespace plix {

template <PlixSignalType T>
class PlixSignal final : public PlixSignalPoolBase {
public:
    struct Sentinel {};

    // One open iteration of the pool. Move-only; closes itself on destruction.
    class Enumerator {
    public:
        Enumerator(Enumerator&& other) noexcept
            : _signal(std::exchange(other._signal, nullptr)), _level(other._level), _pos(other._pos) {}
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        Enumerator& operator=(Enumerator&&) = delete;
        ~Enumerator() { Dispose(); }

        bool MoveNext() {
            if (_signal == nullptr) return false;
            Advance();
            return _pos < static_cast<std::ptrdiff_t>(_signal->_alive.Size());
        }

        T& Current() const { return *static_cast<T*>(_signal->_alive[static_cast<std::size_t>(_pos)]); }

        // Closes the iteration once; later calls do nothing.
        void Dispose() noexcept {
            if (_signal != nullptr) std::exchange(_signal, nullptr)->CloseIteration();
        }

        // Range-for protocol.
        T& operator*() const { return Current(); }
        Enumerator& operator++() {
            if (_signal != nullptr) Advance();
            return *this;
        }
        bool operator!=(Sentinel) const {
            return _signal != nullptr && _pos < static_cast<std::ptrdiff_t>(_signal->_alive.Size());
        }

    private:
        friend class PlixSignal;
        Enumerator(PlixSignal* signal, std::size_t level) : _signal(signal), _level(level) {}

        // Only the outermost loop's place is needed (to delete its current entry).
        void Advance() {
            ++_pos;
            if (_level == 0) _signal->_outerPos = _pos;
        }

        PlixSignal* _signal;
        std::size_t _level;
        std::ptrdiff_t _pos = -1;
    };

    PlixSignal(const PlixSignalsConfig& config, bool isOneFrame, bool isKeepOrder,
               PlixFrameEndList* frameEndList = nullptr)
        : PlixSignalPoolBase(config, isOneFrame, isKeepOrder, frameEndList) {
        SetFirstBlock(static_cast<std::size_t>(config.PoolBaseCapacity));
    }

    // A cleared entry, live at once (or when the outermost loop over the pool closes).
    T& Add() {
        T* slot = static_cast<T*>(TakeSlot());
        AddAlive(slot);
        *slot = T{};
        return *slot;
    }

    // A cleared entry that becomes live at the end of the current frame.
    T& AddNextFrame() {
        T* slot = static_cast<T*>(TakeSlot());
        AddNext(slot);
        *slot = T{};
        return *slot;
    }

    T& GetAny() {
        if (_alive.Empty()) detail::ThrowSignalMisuse(detail::SignalMisuse::Empty);
        return *static_cast<T*>(_alive[0]);
    }

    // Reorders the live list. `compare(a, b)` returns negative/zero/positive, or a bool
    // "a before b". Not stable.
    template <class Compare>
    void Sort(Compare&& compare) {
        if (IsIterating()) detail::ThrowSignalMisuse(detail::SignalMisuse::SortInLoop);
        auto less = [&](void* a, void* b) {
            const T& x = *static_cast<const T*>(a);
            const T& y = *static_cast<const T*>(b);
            if constexpr (std::is_same_v<std::invoke_result_t<Compare&, const T&, const T&>, bool>)
                return static_cast<bool>(compare(x, y));
            else
                return compare(x, y) < 0;
        };
        // A heap sort stays inside the range even when a comparison is inconsistent, where
        // the unguarded insertion steps of std::sort could run off the array.
        void** const first = _alive.Data();
        void** const last = first + _alive.Size();
        std::make_heap(first, last, less);
        std::sort_heap(first, last, less);
    }

    // Opens an iteration; the caller advances it with MoveNext before the first entry.
    Enumerator GetEnumerator() { return Enumerator(this, OpenIteration()); }

    Enumerator begin() {
        Enumerator e(this, OpenIteration());
        e.Advance();
        return e;
    }
    Sentinel end() const { return {}; }

private:
    void NewBlock(std::size_t length, void** table) override {
        _storage.push_back(std::make_unique<T[]>(length));
        T* const block = _storage.back().get();
        for (std::size_t i = 0; i < length; ++i) table[i] = block + i;
    }

    std::vector<std::unique_ptr<T[]>> _storage;
};

}  // namespace plix
