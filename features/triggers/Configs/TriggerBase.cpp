/*
 * Builds a trigger's log text from the virtual Type() and DebugStrContent(), so one implementation
 * serves the different kinds.
 */
#include "features/triggers/Configs/TriggerBase.h"

#include "features/triggers/Configs/TriggerCompareHelper.h"

namespace tapcast::features {

std::string TriggerBase::DebugStr() const {
    std::string out = "(";
    out += plix::EnumToString(Type());
    out += ' ';
    out += TriggersEnumsExtensions::ToShortStr(CompareType);
    out += ' ';
    out += DebugStrContent();
    out += ')';
    return out;
}

}  // namespace tapcast::features
