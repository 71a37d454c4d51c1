/*
 * Decides where an exception from a forgotten task goes: cancellation is dropped, anything else
 * reaches the installed handler or, without one, the console's error log.
 */
#include "platform/tasks/Task.h"

#include <string>

#include "platform/console/Console.h"
#include "platform/tasks/CancellationToken.h"

namespace tapcast::platform {

namespace {

// A function-local static is built on first use, so a handler can be set even during static
// initialisation.
TaskFailureHandler& Handler() {
    static TaskFailureHandler handler;
    return handler;
}

}  // namespace

void SetTaskFailureHandler(TaskFailureHandler handler) { Handler() = std::move(handler); }

void ReportTaskFailure(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return;  // a cancelled task ended as asked
    } catch (...) {
    }
    if (Handler()) {
        Handler()(error);
        return;
    }
    std::string text;
    try {
        // An exception_ptr can't be inspected directly; rethrowing it is how its text is reached.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown exception";
    }
    Console::LogError("Unhandled exception in a task: " + text);
}

}  // namespace tapcast::platform
