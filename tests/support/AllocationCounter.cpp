/*
 * Serves the global new and delete operators from malloc and free, with every form of new passing
 * through one counting function. The flag and the count are thread-local, so other threads neither
 * add to a measurement nor need a lock. Beginning a count clears and enables them; ending it
 * disables counting and returns the total. Frees are not counted.
 */
#include "tests/support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

thread_local bool t_counting = false;
thread_local long t_allocations = 0;

// TAPCAST_ALLOC_TRACE=1 writes the call stack of every counted allocation to standard error
// (symbolise with addr2line, or read the names backtrace_symbols_fd gives), to find what a
// frame that should allocate nothing still allocates.
bool TraceWanted() {
    // The environment is read once, at the first counted allocation; later changes to the variable
    // have no effect.
    static const bool wanted = [] {
        const char* value = std::getenv("TAPCAST_ALLOC_TRACE");
        return value != nullptr && value[0] == '1';
    }();
    return wanted;
}

void TraceAllocation(std::size_t size) {
    void* frames[48];
    const int depth = backtrace(frames, 48);
    // A stack buffer and a plain write keep the heap out of the report. A 20-digit size makes 50
    // characters, so 64 are enough.
    char head[64];
    const int length = std::snprintf(head, sizeof head, "counted allocation of %zu bytes:\n", size);
    if (length > 0) (void)!write(STDERR_FILENO, head, static_cast<std::size_t>(length));
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
}

void* CountedAlloc(std::size_t size) {
    if (t_counting) {
        ++t_allocations;
        if (TraceWanted()) {
            // Taking a backtrace may itself allocate. With counting left on, that would add to the
            // total and enter the trace again.
            t_counting = false;
            TraceAllocation(size);
            t_counting = true;
        }
    }
    // malloc(0) may return null, which the callers would take for a failure, so an empty request
    // asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace tapcast::testing {

void BeginCountingAllocations() {
    // Starting again discards the running count, so measurements on one thread cannot be nested.
    t_allocations = 0;
    t_counting = true;
}

long EndCountingAllocations() {
    t_counting = false;
    return t_allocations;
}

}  // namespace tapcast::testing
