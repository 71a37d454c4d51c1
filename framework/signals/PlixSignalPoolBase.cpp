/*
 * Moves slot addresses between the live, free and next-frame lists of a pool, without knowing the
 * signal type. A slot taken goes to the live or next-frame list, and a deletion or the frame end
 * makes it free again. While a loop is open, adds and deletes wait in the delayed ops, and closing
 * the outermost loop applies them in request order. Adding a block reserves room in the lists for
 * every slot, which lets later pushes skip the capacity check.
 */
#include "framework/signals/PlixSignalPoolBase.h"

#include <algorithm>
#include <stdexcept>

namespace plix {

namespace detail {

void ThrowSignalMisuse(SignalMisuse misuse) {
    switch (misuse) {
        case SignalMisuse::DelOutsideLoop:
            throw std::logic_error("DelCurrentInIteration only works in foreach loop");
        case SignalMisuse::DelInNestedLoops:
            throw std::logic_error("Deleting in nested foreach loops is not supported yet");
        case SignalMisuse::DellAllInLoop:
            throw std::logic_error("DellAll is not allowed in foreach loop");
        case SignalMisuse::CheckIsEmptyAndDelAllInLoop:
            throw std::logic_error("CheckIsEmptyAndDelAll is not allowed in foreach loop");
        case SignalMisuse::Empty:
            throw std::logic_error("Signal is empty!");
        case SignalMisuse::SortInLoop:
            throw std::logic_error("Sorting during foreach loop is not allowed");
    }
    throw std::logic_error("Signal misuse");
}

void SlotList::Reserve(std::size_t capacity) {
    if (capacity <= _capacity) return;
    auto storage = std::make_unique<void*[]>(capacity);
    std::copy(_data, _data + _size, storage.get());
    // Replacing _storage frees the old array, so it must come after the copy; only addresses move,
    // the slots stay put.
    _storage = std::move(storage);
    _data = _storage.get();
    _capacity = capacity;
}

}  // namespace detail

PlixSignalPoolBase::PlixSignalPoolBase(const PlixSignalsConfig& config, bool isOneFrame, bool isKeepOrder,
                                       PlixFrameEndList* frameEndList)
    : _isOneFrame(isOneFrame),
      _isKeepOrder(isKeepOrder),
      _listed(frameEndList == nullptr),
      _frameEndList(frameEndList) {
    // Runs before the cast, which would turn a negative capacity into a huge size.
    config.Validate();
    _delayedOps.resize(static_cast<std::size_t>(config.DelayedOpsBaseCapacity));
}

// Left to the typed pool's constructor because NewBlock is still pure virtual while the base is
// being constructed.
void PlixSignalPoolBase::SetFirstBlock(std::size_t length) {
    AddBlock(length);
    // An unlisted one-frame pool gets an empty window, so its first TakeSlot reaches TakeSlotSlow
    // and lists it.
    _freshEnd = !_isOneFrame || _listed ? _slots.Size() : 0;
}

void* PlixSignalPoolBase::TakeSlotSlow() {
    if (!_listed) {
        List();
        _freshEnd = _slots.Size();
        if (_freshIdx < _freshEnd) return _slots[_freshIdx++];
    }
    // Every slot is in use: a new block as large as all the others doubles the slot count.
    AddBlock(_slots.Size());
    _freshEnd = _slots.Size();
    return _slots[_freshIdx++];
}

void PlixSignalPoolBase::AddBlock(std::size_t length) {
    const std::size_t capacity = _slots.Size() + length;
    _slots.Reserve(capacity);
    // NewBlock writes past the current size, so the table needs its room first; Truncate then
    // raises the size to take the new addresses in.
    NewBlock(length, _slots.Data() + _slots.Size());
    _slots.Truncate(capacity);
    _alive.Reserve(capacity);
    _released.Reserve(capacity);
    _next.Reserve(capacity);
}

void PlixSignalPoolBase::List() {
    // The context reserves room for every pool it made, so this never allocates.
    if (_frameEndList != nullptr) _frameEndList->push_back(this);
    _listed = true;
}

void PlixSignalPoolBase::DelCurrentInIteration() {
    if (_iterating == 0) detail::ThrowSignalMisuse(detail::SignalMisuse::DelOutsideLoop);
    if (_iterating > 1) detail::ThrowSignalMisuse(detail::SignalMisuse::DelInNestedLoops);
    // An enumerator driven by hand may stand before its first or after its last entry;
    // there is no current entry then, and a stale live-list cell must not be deleted.
    if (_outerPos < 0 || _outerPos >= static_cast<std::ptrdiff_t>(_alive.Size()))
        detail::ThrowSignalMisuse(detail::SignalMisuse::DelOutsideLoop);
    // Stores the address, not the position, because swap deletes applied earlier may move entries
    // before this op's turn.
    AddDelayedOp(_alive.begin()[_outerPos], false);
}

void PlixSignalPoolBase::DellAll() {
    if (_iterating > 0) detail::ThrowSignalMisuse(detail::SignalMisuse::DellAllInLoop);
    ReleaseAlive();
}

bool PlixSignalPoolBase::CheckIsEmptyAndDelAll() {
    if (_iterating > 0) detail::ThrowSignalMisuse(detail::SignalMisuse::CheckIsEmptyAndDelAllInLoop);
    // Next-frame entries do not count as live here, and they survive the release.
    const bool wasEmpty = _alive.Empty();
    ReleaseAlive();
    return wasEmpty;
}

void PlixSignalPoolBase::ClearAll() {
    ResetSlots();
    _alive.Clear();
    _next.Clear();
}

void PlixSignalPoolBase::ReleaseAliveKeepingPending() {
    for (void* slot : _alive) _released.Push(slot);
    _alive.Clear();
}

void PlixSignalPoolBase::AppendNext() {
    for (void* slot : _next) _alive.Push(slot);
    _next.Clear();
}

void PlixSignalPoolBase::AddDelayedOp(void* slot, bool isAdd) {
    // Config validation keeps the size at least 1, so doubling grows it, as from 2 to 4.
    if (_delayedOpsCount == _delayedOps.size()) _delayedOps.resize(_delayedOpsCount * 2);
    _delayedOps[_delayedOpsCount++] = DelayedOp{slot, isAdd};
}

void PlixSignalPoolBase::ApplyDelayedOps() noexcept {
    // The pushes below never reallocate, as the list already has room for every slot, so this
    // pointer stays valid.
    void** const alive = _alive.Data();
    bool anyHole = false;
    for (std::size_t i = 0; i < _delayedOpsCount; ++i) {
        const DelayedOp op = _delayedOps[i];
        if (op.IsAdd) {
            _alive.Push(op.Slot);
            continue;
        }
        void** const found = std::find(alive, alive + _alive.Size(), op.Slot);
        if (found == alive + _alive.Size()) continue;  // deleted twice
        _released.Push(op.Slot);
        // Without keep-order the last entry fills the gap: deleting B from A, B, C, D leaves A, D,
        // C.
        if (_isKeepOrder) {
            *found = nullptr;  // a hole, closed below
            anyHole = true;
        } else {
            *found = alive[_alive.Size() - 1];
            _alive.Truncate(_alive.Size() - 1);
        }
    }
    if (anyHole) {
        // Moves the entries after each hole forward, keeping their order.
        const std::size_t size = _alive.Size();
        // With A, hole, C, D, write lags read by one after the hole, and the list ends as A, C, D
        // with size 3.
        std::size_t write = 0;
        for (std::size_t read = 0; read < size; ++read)
            if (alive[read] != nullptr) alive[write++] = alive[read];
        _alive.Truncate(write);
    }
    _delayedOpsCount = 0;
}

}  // namespace plix
