#pragma once
// The analytics events as the SDK stand-in wrote them (tests/support/AnalyticsEventsReader.h).

#include "tests/support/AnalyticsEventsReader.h"

namespace tapcast::root::test {

using tapcast::testing::AnalyticsEventsReader;
using tapcast::testing::SentEvent;

}  // namespace tapcast::root::test
