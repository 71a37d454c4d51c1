/*
 * Runs coroutines that may await one another, each chain hanging from a root that a RoutineRunner
 * records by id. Awaiting a child links it to its parent and root and hands control straight to
 * it; its end hands control back, or, for a root, removes the record and reports an error. A stop
 * destroys a chain at once only if no part of it is executing; otherwise it sets a flag on the
 * root, which is checked when the chain next awaits a child or a child ends.
 */
#include "platform/scene/Routine.h"

#include "platform/frame/FrameHost.h"

namespace tapcast::platform::scene {

namespace {

void ReportRoutineFailure(std::exception_ptr error) {
    // Null means the routine ended without an error, so callers need not check.
    if (!error) return;
    if (FrameHost* host = FrameHost::Current()) {
        host->ReportException(error, "routine");
    } else {
        ReportTaskFailure(error);
    }
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Leaves the source empty, so that the frame has one owner and is destroyed once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& p = handle.promise();
    p.running_ = false;
    if (p.parent_ != nullptr) {
        // A stop asked for while the child ran takes effect here: the parent is not resumed.
        if (p.root_->stopRequested_) return p.EndStopped();
        return p.continuation_;
    }
    // A root: its runner destroys the frame (legal at the final suspend point).
    std::exception_ptr error = p.error_;
    if (RoutineRunner* runner = p.runner_) runner->End(p.id_);
    // Uses the local copy, since End destroys the frame that holds p.
    ReportRoutineFailure(error);
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::promise_type::EndStopped() noexcept {
    if (RoutineRunner* runner = root_->runner_) runner->End(root_->id_);
    // Nothing of this promise may be touched after End, as its frame may be gone; the no-op handle
    // returns control to whoever resumed the chain.
    return std::noop_coroutine();
}

bool Routine::promise_type::ChainRunning() const noexcept {
    for (const promise_type* p = this; p != nullptr; p = p->child_)
        if (p->running_) return true;
    return false;
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle handle) noexcept {
    // Cleared first, since the parent is suspended from here on and must not count as executing.
    self.running_ = false;
    if (self.root_->stopRequested_) return self.EndStopped();
    promise_type& c = child.handle_.promise();
    c.root_ = self.root_;
    c.parent_ = &self;
    c.continuation_ = handle;
    self.child_ = &c;
    // Returning the handle transfers control directly, so nested awaits do not deepen the stack.
    return child.handle_;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    self.running_ = true;
    // Unlinked before the child's frame is destroyed, so ChainRunning cannot walk into it.
    self.child_ = nullptr;
    if (!child.handle_) return;
    std::exception_ptr error = child.handle_.promise().error_;
    child.handle_.destroy();
    // Emptied so that the Routine's destructor does not destroy the frame again. The error was
    // copied out before and outlives the frame.
    child.handle_ = {};
    if (error) std::rethrow_exception(error);
}

RoutineRunner::~RoutineRunner() {
    while (!records_.empty()) {
        Routine::Handle root = records_.back().root;
        // The record goes before the frame, because destroying locals may call back into the
        // runner.
        records_.pop_back();
        root.promise().runner_ = nullptr;
        root.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, std::string name) {
    // Takes the frame from the argument, whose destructor would otherwise destroy it on return.
    Routine::Handle root = std::exchange(routine.handle_, {});
    if (!root) return {};
    const std::uint64_t id = ++lastId_;
    Routine::promise_type& p = root.promise();
    p.runner_ = this;
    p.id_ = id;
    // Recorded before the first resume, so the body can already be found and stopped by id or
    // name.
    records_.push_back({id, root, std::move(name)});
    root.resume();  // may end it (and remove the record): touch nothing of it after this
    return {id};
}

std::size_t RoutineRunner::Find(std::uint64_t id) const {
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].id == id) return i;
    return records_.size();
}

void RoutineRunner::End(std::uint64_t id) {
    const std::size_t index = Find(id);
    // An unknown id is ignored, so ending a routine that has already gone does no harm.
    if (index == records_.size()) return;
    Routine::Handle root = records_[index].root;
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    root.promise().runner_ = nullptr;
    root.destroy();
}

// Only flags or collects and removes nothing, so callers can loop by index and end the collected
// ids afterwards.
void RoutineRunner::StopRecord(std::size_t index, std::vector<std::uint64_t>& toEnd) {
    Record& record = records_[index];
    Routine::promise_type& p = record.root.promise();
    if (p.stopRequested_) return;
    if (p.ChainRunning()) {
        p.stopRequested_ = true;  // it ends at its next wait
    } else {
        toEnd.push_back(record.id);
    }
}

bool RoutineRunner::Stop(RoutineHandle handle) {
    const std::size_t index = Find(handle.id);
    // A routine already asked to stop counts as stopped, so a second call returns false.
    if (index == records_.size() || records_[index].root.promise().stopRequested_) return false;
    std::vector<std::uint64_t> toEnd;
    StopRecord(index, toEnd);
    for (std::uint64_t id : toEnd) End(id);
    return true;
}

void RoutineRunner::StopAll() {
    if (records_.empty()) return;
    std::vector<std::uint64_t> toEnd;
    for (std::size_t i = 0; i < records_.size(); ++i) StopRecord(i, toEnd);
    // Ending destroys frames, whose locals may start or stop routines: by id, not index.
    for (std::uint64_t id : toEnd) End(id);
}

// Several routines may share a name; all of them are stopped.
void RoutineRunner::StopNamed(std::string_view name) {
    std::vector<std::uint64_t> toEnd;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].name == name) StopRecord(i, toEnd);
    for (std::uint64_t id : toEnd) End(id);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const std::size_t index = Find(handle.id);
    // A routine with a stop pending keeps its record until it ends but no longer counts as
    // running; HasNamed and Count follow the same rule.
    return index != records_.size() && !records_[index].root.promise().stopRequested_;
}

bool RoutineRunner::HasNamed(std::string_view name) const {
    for (const Record& r : records_)
        if (r.name == name && !r.root.promise().stopRequested_) return true;
    return false;
}

std::size_t RoutineRunner::Count() const {
    std::size_t n = 0;
    for (const Record& r : records_)
        if (!r.root.promise().stopRequested_) ++n;
    return n;
}

}  // namespace tapcast::platform::scene
