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
// allocates except Sort.

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/signals/DelayedOp.h"
#include "framework/signals/IPlixSignal.h"
#include "framework/signals/IPlixSignalPool.h"
#include "framework/signals/PlixSignalsConfig.h"
#include "framework/signals/PlixSlotArray.h"

namespace plix {

namespace detail {

enum class SignalMisuse {
    DelOutsideLoop,
    DelInNestedLoops,
    DellAllInLoop,
    CheckIsEmptyAndDelAllInLoop,
    Empty,
    SortInLoop,
};

// Out of line so the templates stay small; throws std::logic_error with the fixed message.
[[noreturn]] void ThrowSignalMisuse(SignalMisuse misuse);

}  // namespace detail

template <PlixSignalType T>
class PlixSignal final : public IPlixSignalPool {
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
            ++_pos;
            _signal->_iteratorsIdxInAliveByLevel[static_cast<std::size_t>(_level)] = _pos;
            return _pos < _signal->_aliveCount;
        }

        T& Current() const { return _signal->_pool[_signal->_aliveIdxs[static_cast<std::size_t>(_pos)]]; }

        // Closes the iteration once; later calls do nothing.
        void Dispose() noexcept {
            if (_signal != nullptr) std::exchange(_signal, nullptr)->CloseIteration();
        }

        // Range-for protocol.
        T& operator*() const { return Current(); }
        Enumerator& operator++() {
            MoveNext();
            return *this;
        }
        bool operator!=(Sentinel) const { return _signal != nullptr && _pos < _signal->_aliveCount; }

    private:
        friend class PlixSignal;
        Enumerator(PlixSignal* signal, int level) : _signal(signal), _level(level) {}

        PlixSignal* _signal;
        int _level;
        // Mirrors _iteratorsIdxInAliveByLevel[_level] so reading the current entry needs no
        // reload of that array after the loop body wrote through a reference.
        int _pos = -1;
    };

    PlixSignal(const PlixSignalsConfig& config, bool isOneFrame, bool isKeepOrder)
        : _isOneFrame(isOneFrame),
          _isKeepOrder(isKeepOrder),
          _pool((config.Validate(), config.PoolBaseCapacity)),
          _aliveIdxs(static_cast<std::size_t>(config.PoolBaseCapacity)),
          _releasedIdxs(static_cast<std::size_t>(config.PoolBaseCapacity)),
          _nextFrameIdxs(static_cast<std::size_t>(config.PoolBaseCapacity)),
          _delayedOps(static_cast<std::size_t>(config.DelayedOpsBaseCapacity)),
          _iteratorsIdxInAliveByLevel(1) {}

    PlixSignal(const PlixSignal&) = delete;
    PlixSignal& operator=(const PlixSignal&) = delete;

    bool IsOneFrame() const { return _isOneFrame; }
    bool IsKeepOrder() const { return _isKeepOrder; }
    bool IsEmpty() const { return _aliveCount == 0; }
    int Count() const { return _aliveCount; }
    // Number of slots the pool holds now (grows by doubling, never shrinks).
    int Capacity() const { return _pool.Length(); }

    // A cleared entry, live at once (or when the outermost loop over the pool closes).
    T& Add() {
        const int idx = GetFreeIdxInPool();
        if (_iteratorsGoingCount == 0)
            _aliveIdxs[static_cast<std::size_t>(_aliveCount++)] = idx;
        else
            AddDelayedOp(idx, true);
        return ClearSlot(idx);
    }

    // A cleared entry that becomes live at the end of the current frame.
    T& AddNextFrame() {
        const int idx = GetFreeIdxInPool();
        ValidateCapacity(_nextFrameIdxs, _nextFrameCount);
        _nextFrameIdxs[static_cast<std::size_t>(_nextFrameCount++)] = idx;
        return ClearSlot(idx);
    }

    // Deletes the entry the single open loop stands on, once that loop closes.
    void DelCurrentInIteration() {
        if (_iteratorsGoingCount == 0) detail::ThrowSignalMisuse(detail::SignalMisuse::DelOutsideLoop);
        if (_iteratorsGoingCount > 1) detail::ThrowSignalMisuse(detail::SignalMisuse::DelInNestedLoops);
        const int pos = _iteratorsIdxInAliveByLevel[0];
        // An enumerator driven by hand may stand before its first or after its last entry;
        // there is no current entry then, and a stale live-list cell must not be deleted.
        if (pos < 0 || pos >= _aliveCount) detail::ThrowSignalMisuse(detail::SignalMisuse::DelOutsideLoop);
        AddDelayedOp(_aliveIdxs[static_cast<std::size_t>(pos)], false);
    }

    void DellAll() {
        if (_iteratorsGoingCount > 0) detail::ThrowSignalMisuse(detail::SignalMisuse::DellAllInLoop);
        ReleaseAlive();
    }

    // True when nothing was live; deletes every live entry either way.
    bool CheckIsEmptyAndDelAll() {
        if (_iteratorsGoingCount > 0) detail::ThrowSignalMisuse(detail::SignalMisuse::CheckIsEmptyAndDelAllInLoop);
        const bool wasEmpty = _aliveCount == 0;
        ReleaseAlive();
        return wasEmpty;
    }

    T& GetAny() {
        if (_aliveCount == 0) detail::ThrowSignalMisuse(detail::SignalMisuse::Empty);
        return _pool[_aliveIdxs[0]];
    }

    // Reorders the live list. `compare(a, b)` returns negative/zero/positive, or a bool
    // "a before b". Not stable.
    template <class Compare>
    void Sort(Compare&& compare) {
        if (_iteratorsGoingCount > 0) detail::ThrowSignalMisuse(detail::SignalMisuse::SortInLoop);
        auto less = [&](int a, int b) {
            const T& x = _pool[a];
            const T& y = _pool[b];
            if constexpr (std::is_same_v<std::invoke_result_t<Compare&, const T&, const T&>, bool>)
                return static_cast<bool>(compare(x, y));
            else
                return compare(x, y) < 0;
        };
        // A heap sort stays inside the range even when a comparison is inconsistent, where
        // the unguarded insertion steps of std::sort could run off the array.
        const auto first = _aliveIdxs.begin();
        const auto last = first + _aliveCount;
        std::make_heap(first, last, less);
        std::sort_heap(first, last, less);
    }

    // Opens an iteration; the caller advances it with MoveNext before the first entry.
    Enumerator GetEnumerator() {
        ValidateCapacity(_iteratorsIdxInAliveByLevel, _iteratorsGoingCount);
        const int level = _iteratorsGoingCount++;
        _iteratorsIdxInAliveByLevel[static_cast<std::size_t>(level)] = -1;
        return Enumerator(this, level);
    }

    Enumerator begin() {
        Enumerator e = GetEnumerator();
        e.MoveNext();
        return e;
    }
    Sentinel end() const { return {}; }

    void OnFrameEnd() override {
        if (_isOneFrame) ReleaseAlive();
        for (int i = 0; i < _nextFrameCount; ++i)
            _aliveIdxs[static_cast<std::size_t>(_aliveCount++)] = _nextFrameIdxs[static_cast<std::size_t>(i)];
        _nextFrameCount = 0;
    }

    void ClearAll() override {
        _poolCount = 0;
        _aliveCount = 0;
        _releasedCount = 0;
        _nextFrameCount = 0;
    }

private:
    T& ClearSlot(int idx) {
        T& slot = _pool[idx];
        slot = T{};
        return slot;
    }

    // Last freed slot first; otherwise the next never-used one, doubling the slots when full.
    int GetFreeIdxInPool() {
        if (_releasedCount > 0) return _releasedIdxs[static_cast<std::size_t>(--_releasedCount)];
        ValidatePoolCapacity();
        return _poolCount++;
    }

    void ValidatePoolCapacity() {
        if (_poolCount < _pool.Length()) return;
        const int length = _poolCount * 2;
        _pool.Resize(length);
        _aliveIdxs.resize(static_cast<std::size_t>(length));
        _releasedIdxs.resize(static_cast<std::size_t>(length));
    }

    template <class V>
    static void ValidateCapacity(std::vector<V>& array, int count) {
        if (static_cast<std::size_t>(count) == array.size()) array.resize(static_cast<std::size_t>(count) * 2);
    }

    void AddDelayedOp(int idxInPool, bool isAdd) {
        ValidateCapacity(_delayedOps, _delayedOpsCount);
        _delayedOps[static_cast<std::size_t>(_delayedOpsCount++)] = DelayedOp{idxInPool, isAdd};
    }

    // Drops every live entry. With nothing pending for the next frame every slot is free, so
    // the slot counter restarts; otherwise the live slots go to the free list and the pending
    // entries keep theirs.
    void ReleaseAlive() {
        if (_nextFrameCount == 0) {
            _poolCount = 0;
            _releasedCount = 0;
        } else {
            for (int i = 0; i < _aliveCount; ++i)
                _releasedIdxs[static_cast<std::size_t>(_releasedCount++)] = _aliveIdxs[static_cast<std::size_t>(i)];
        }
        _aliveCount = 0;
    }

    void CloseIteration() noexcept {
        if (--_iteratorsGoingCount == 0 && _delayedOpsCount > 0) ApplyDelayedOps();
    }

    int FindAlive(int idxInPool) const {
        for (int i = 0; i < _aliveCount; ++i)
            if (_aliveIdxs[static_cast<std::size_t>(i)] == idxInPool) return i;
        return -1;
    }

    void ApplyDelayedOps() noexcept {
        bool anyHole = false;
        for (int i = 0; i < _delayedOpsCount; ++i) {
            const DelayedOp op = _delayedOps[static_cast<std::size_t>(i)];
            if (op.IsAdd) {
                _aliveIdxs[static_cast<std::size_t>(_aliveCount++)] = op.IdxInPool;
                continue;
            }
            const int pos = FindAlive(op.IdxInPool);
            if (pos < 0) continue;
            _releasedIdxs[static_cast<std::size_t>(_releasedCount++)] = op.IdxInPool;
            if (_isKeepOrder) {
                _aliveIdxs[static_cast<std::size_t>(pos)] = kHole;
                anyHole = true;
            } else {
                _aliveIdxs[static_cast<std::size_t>(pos)] = _aliveIdxs[static_cast<std::size_t>(--_aliveCount)];
            }
        }
        if (anyHole) CloseHoles();
        _delayedOpsCount = 0;
    }

    // Moves the entries after each hole forward, keeping their order.
    void CloseHoles() noexcept {
        int write = 0;
        for (int read = 0; read < _aliveCount; ++read) {
            const int idx = _aliveIdxs[static_cast<std::size_t>(read)];
            if (idx != kHole) _aliveIdxs[static_cast<std::size_t>(write++)] = idx;
        }
        _aliveCount = write;
    }

    static constexpr int kHole = -1;

    bool _isOneFrame;
    bool _isKeepOrder;
    PlixSlotArray<T> _pool;
    int _poolCount = 0;
    std::vector<int> _aliveIdxs;
    int _aliveCount = 0;
    std::vector<int> _releasedIdxs;
    int _releasedCount = 0;
    std::vector<int> _nextFrameIdxs;
    int _nextFrameCount = 0;
    std::vector<DelayedOp> _delayedOps;
    int _delayedOpsCount = 0;
    int _iteratorsGoingCount = 0;
    std::vector<int> _iteratorsIdxInAliveByLevel;
};

}  // namespace plix
