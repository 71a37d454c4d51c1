/*
 * Turns each kind of pool misuse into a std::logic_error with a fixed message, so the pool
 * templates carry only a call and no throw code.
 */
#include "framework/signals/PlixSignal.h"

#include <stdexcept>

namespace plix::detail {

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
    // Reached only by a value outside the enumerators; a [[noreturn]] function must not return, so
    // this case throws too.
    throw std::logic_error("Signal misuse");
}

}  // namespace plix::detail
