#pragma once
// QA "ForceEnd": the results are evaluated now. One frame.

#include "framework/signals/IPlixSignal.h"

namespace tapcast::features {

struct CompetitionForceFinishCmd : plix::IPlixSignal {};

}  // namespace tapcast::features
