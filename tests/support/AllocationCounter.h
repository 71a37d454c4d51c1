#pragma once
// Counting of heap allocations for the platform tests. AllocationCounter.cpp replaces the
// global allocation functions of this test executable (once for all of it); they count only
// inside AllocationsOf on the calling thread and otherwise behave as the standard ones.

#include <utility>

namespace tapcast::testing {

void BeginCountingAllocations();
long EndCountingAllocations();

template <class F>
long AllocationsOf(F&& work) {
    BeginCountingAllocations();
    std::forward<F>(work)();
    return EndCountingAllocations();
}

}  // namespace tapcast::testing
