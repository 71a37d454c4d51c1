#pragma once
// The configuration of one trigger: a condition on the player's progress, held inside a
// configuration asset and never changed by the trigger engine (remote tuning may rewrite an
// area-progress target before the game starts). Each kind derives from it.

#include <memory>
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
    // A member-wise copy; lists of nested triggers are shared with the original.
    virtual std::unique_ptr<TriggerBase> Clone() const = 0;

    // "(AreaProgress >= 0.500)": the kind, the comparison and the parameters. Throws
    // std::out_of_range when the comparison is outside ECompareType.
    std::string DebugStr() const;

protected:
    explicit TriggerBase(ETriggerType type) : _type(type) {}
    TriggerBase(const TriggerBase&) = default;
    TriggerBase& operator=(const TriggerBase&) = default;

    ETriggerType _type;  // stored with the asset; equal to Type()

private:
    std::string _debugStrContent;
};

// The part every kind repeats: its kind value, constructor and copy.
template <class TSelf, ETriggerType TType>
class TriggerKind : public TriggerBase {
public:
    static constexpr ETriggerType kType = TType;

    ETriggerType Type() const override { return TType; }
    std::unique_ptr<TriggerBase> Clone() const override {
        return std::make_unique<TSelf>(static_cast<const TSelf&>(*this));
    }

protected:
    TriggerKind() : TriggerBase(TType) {}
    TriggerKind(const TriggerKind&) = default;
    TriggerKind& operator=(const TriggerKind&) = default;
};

}  // namespace tapcast::features
