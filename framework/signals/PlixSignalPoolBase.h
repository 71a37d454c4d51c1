#pragma once
// The part of a pool that does not depend on its signal type: the slot blocks, the live,
// free and next-frame lists, the deferred changes and the frame end.
//
// Slots live in blocks that are never moved (a block is added when all are used, doubling
// the slot count), so an entry's address stays valid across later adds. A table lists every
// slot's address in slot order, and fresh slots are taken from it in that order; the live,
// free and next-frame lists hold slot addresses too, so reading an entry is one load from the
// live list. Every list can hold as many addresses as there are slots, so pushing onto one
// never checks or grows.
//
// A pool made by a signals context puts itself on the context's frame-end list when it first
// takes a slot (or gets a next-frame entry) after a frame end found it clean, and that frame
// end leaves the untouched pools alone. A pool made on its own ends its frame only when its
// OnFrameEnd is called.

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/signals/DelayedOp.h"
#include "framework/signals/IPlixSignalPool.h"
#include "framework/signals/PlixSignalsConfig.h"

namespace plix {

class PlixSignalPoolBase;
using PlixFrameEndList = std::vector<PlixSignalPoolBase*>;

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

// Slot addresses with a capacity that only Reserve changes. The count is an index rather than
// an end pointer, so storing an address into the list does not make the compiler reload it.
class SlotList {
public:
    std::size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }
    void* const* begin() const { return _data; }
    void* const* end() const { return _data + _size; }
    void** Data() { return _data; }
    void* operator[](std::size_t idx) const { return _data[idx]; }
    void Push(void* slot) { _data[_size++] = slot; }
    void* Pop() { return _data[--_size]; }
    void Clear() { _size = 0; }
    void Truncate(std::size_t size) { _size = size; }
    // Room for `capacity` addresses in all; keeps the listed ones.
    void Reserve(std::size_t capacity);

private:
    std::unique_ptr<void*[]> _storage;
    void** _data = nullptr;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
};

}  // namespace detail

class PlixSignalPoolBase : public IPlixSignalPool {
public:
    ~PlixSignalPoolBase() override = default;
    PlixSignalPoolBase(const PlixSignalPoolBase&) = delete;
    PlixSignalPoolBase& operator=(const PlixSignalPoolBase&) = delete;

    bool IsOneFrame() const { return _isOneFrame; }
    bool IsKeepOrder() const { return _isKeepOrder; }
    bool IsEmpty() const { return _alive.Empty(); }
    int Count() const { return static_cast<int>(_alive.Size()); }
    // Number of slots the pool holds now (grows by doubling, never shrinks).
    int Capacity() const { return static_cast<int>(_slots.Size()); }

    // Deletes the entry the single open loop stands on, once that loop closes.
    void DelCurrentInIteration();
    void DellAll();
    // True when nothing was live; deletes every live entry either way.
    bool CheckIsEmptyAndDelAll();

    void OnFrameEnd() override {
        if (_isOneFrame) ReleaseAlive();
        if (!_next.Empty()) AppendNext();
    }
    void ClearAll() override;

    // The frame end of a pool on its context's frame-end list; false when the pool leaves the
    // list (a one-frame pool that was already clean, a kept pool once its next-frame entries
    // are live). Same effect on the entries as OnFrameEnd.
    bool EndListedFrame() {
        if (!_isOneFrame) {
            if (!_next.Empty()) AppendNext();
            _listed = false;
            return false;
        }
        if (!_next.Empty()) {
            ReleaseAliveKeepingPending();
            AppendNext();
            return true;  // the entries that just became live end with the next frame
        }
        if (_freshIdx == 0 && _released.Empty() && _alive.Empty()) {
            _listed = false;
            _freshEnd = 0;  // the next slot taken goes through TakeSlotSlow, which lists the pool
            return false;
        }
        // ResetSlots for a listed pool, whose fresh-slot window is already open.
        _released.Clear();
        _freshIdx = 0;
        _alive.Clear();
        return true;
    }

protected:
    PlixSignalPoolBase(const PlixSignalsConfig& config, bool isOneFrame, bool isKeepOrder,
                       PlixFrameEndList* frameEndList);
    // The first block, of `length` slots; called once by the typed pool's constructor.
    void SetFirstBlock(std::size_t length);
    // A new block of `length` slots, each holding a default value, owned by the typed pool;
    // puts the slots' addresses into `table` in slot order.
    virtual void NewBlock(std::size_t length, void** table) = 0;

    // A free slot: last freed first, otherwise the next never-used one.
    void* TakeSlot() {
        if (!_released.Empty()) return _released.Pop();
        if (_freshIdx < _freshEnd) [[likely]]
            return _slots[_freshIdx++];
        return TakeSlotSlow();
    }

    void AddAlive(void* slot) {
        if (_iterating == 0) [[likely]]
            _alive.Push(slot);
        else
            AddDelayedOp(slot, true);
    }

    void AddNext(void* slot) {
        if (!_listed) List();
        _next.Push(slot);
    }

    // Opens an iteration and returns its nesting level (0 for the outermost).
    std::size_t OpenIteration() {
        if (_iterating == 0) _outerPos = -1;
        return _iterating++;
    }
    void CloseIteration() noexcept {
        if (--_iterating == 0 && _delayedOpsCount > 0) ApplyDelayedOps();
    }
    bool IsIterating() const { return _iterating > 0; }

    detail::SlotList _alive;
    // Position of the outermost open loop in the live list (-1 before its first entry).
    std::ptrdiff_t _outerPos = -1;

private:
    void* TakeSlotSlow();
    void AddBlock(std::size_t length);
    void List();
    void AddDelayedOp(void* slot, bool isAdd);
    void ApplyDelayedOps() noexcept;

    // Every slot free again; the next fresh slot is the first one.
    void ResetSlots() {
        _released.Clear();
        _freshIdx = 0;
        _freshEnd = !_isOneFrame || _listed ? _slots.Size() : 0;
    }
    // Drops every live entry. With nothing pending for the next frame every slot is free;
    // otherwise the live slots go to the free list and the pending entries keep theirs.
    void ReleaseAlive() {
        if (_next.Empty()) {
            ResetSlots();
            _alive.Clear();
        } else {
            ReleaseAliveKeepingPending();
        }
    }
    // The live slots go to the free list; the live list is left empty.
    void ReleaseAliveKeepingPending();
    void AppendNext();

    bool _isOneFrame;
    bool _isKeepOrder;
    // On the context's frame-end list (always true for a pool without a context).
    bool _listed;
    PlixFrameEndList* _frameEndList;
    // Every slot's address, in slot order; its size is the capacity.
    detail::SlotList _slots;
    // The next never-used slot. _freshEnd is the slot count, or 0 while an unlisted one-frame
    // pool waits to be listed.
    std::size_t _freshIdx = 0;
    std::size_t _freshEnd = 0;
    detail::SlotList _released;
    detail::SlotList _next;
    std::vector<DelayedOp> _delayedOps;
    std::size_t _delayedOpsCount = 0;
    std::size_t _iterating = 0;
};

}  // namespace plix
