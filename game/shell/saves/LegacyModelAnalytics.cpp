/*
 * Gives FixNulls an empty body, so calling it changes nothing.
 */
#include "game/shell/saves/LegacyModelAnalytics.h"

namespace tapcast::shell {

void LegacyModelAnalytics::FixNulls() {}

}  // namespace tapcast::shell
