/*
 * Builds the time-out and aggregate failures; the time-out text is composed once in the
 * constructor, so what() only returns a pointer into the object.
 */
#include "platform/http/HttpErrors.h"

#include <utility>

#include "platform/text/Numbers.h"

namespace tapcast::platform {

RequestTimedOut::RequestTimedOut(double timeoutSec)
    : timeoutSec_(timeoutSec),
      message_("The request was canceled due to the configured time-out of " + Numbers::ToString(timeoutSec) +
               " seconds elapsing.") {}

AggregateError::AggregateError(std::vector<std::exception_ptr> inner)
    : std::runtime_error("One or more errors occurred."), inner_(std::move(inner)) {}

}  // namespace tapcast::platform
