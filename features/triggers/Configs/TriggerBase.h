#pragma once
// The configuration of one trigger: a condition on the player's progress, held inside a
// configuration asset and never changed by the trigger engine (remote tuning may rewrite an
// area-progress target before the game starts). Each kind derives from it.

#include <string>

#include "features/triggers/Configs/ECompareType.h"
#include "features/triggers/Configs/ETriggerType.h"

namespace tapcast::features {

class TriggerBase {
public:
    virtual ~TriggerBase() = default;

    ECompareType CompareType = ECompareType::GreaterOrEqual;

    virtual ETriggerType Type() const = 0;
    virtual bool CanBecomeTrueAfterFalse() const { return true; }
    virtual bool CanBecomeFalseAfterTrue() const { return false; }
    // The kind's parameters for log lines; empty in the base.
    virtual std::string DebugStrContent() const { return _debugStrContent; }

protected:
    explicit TriggerBase(ETriggerType type) : _type(type) {}
    TriggerBase(const TriggerBase&) = default;
    TriggerBase& operator=(const TriggerBase&) = default;

    ETriggerType _type;  // stored with the asset; equal to Type()

private:
    std::string _debugStrContent;
};

}  // namespace tapcast::features
