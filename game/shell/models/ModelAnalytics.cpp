/*
 * Defines the null repair as empty: collections held by value cannot be null.
 */
#include "game/shell/models/ModelAnalytics.h"

namespace tapcast::shell {

void ModelAnalytics::FixNulls() {}

}  // namespace tapcast::shell
