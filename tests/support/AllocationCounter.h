#pragma once
// Counting of heap allocations for tests and benchmarks. AllocationCounter.cpp replaces the
// global allocation functions of each test and bench executable (once for all of it); they count only
// inside AllocationsOf on the calling thread and otherwise behave as the standard ones.

#include <utility>

namespace tapcast::testing {

void BeginCountingAllocations();
long EndCountingAllocations();

// Keeps an allocation observable, so the optimiser cannot drop a new/delete pair in a test
// that checks the counter itself.
inline void KeepObservable(const void* p) { asm volatile("" : : "g"(p) : "memory"); }

template <class F>
long AllocationsOf(F&& work) {
    BeginCountingAllocations();
    std::forward<F>(work)();
    return EndCountingAllocations();
}

}  // namespace tapcast::testing
