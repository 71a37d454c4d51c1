#pragma once
// The base of every reward kind. A reward is plain data; sizing and applying it belong to
// the rewards feature. Saved rewards keep their concrete kind (RewardJson.h).

#include <memory>

#include "game/shell/models/ERewardType.h"

namespace tapcast::shell {

class RewardBase {
public:
    virtual ~RewardBase() = default;

    virtual ERewardType Type() const = 0;

    // Member-wise copy of the concrete reward: value fields copied, nested rewards and asset
    // references shared with this one.
    std::unique_ptr<RewardBase> Clone() const { return CloneImpl(); }

    // Same kind and equal stored content (nested rewards compared by content).
    bool SameAs(const RewardBase& other) const { return Type() == other.Type() && EqualsImpl(other); }

protected:
    RewardBase() = default;
    RewardBase(const RewardBase&) = default;
    RewardBase& operator=(const RewardBase&) = default;

private:
    virtual std::unique_ptr<RewardBase> CloneImpl() const = 0;
    // Called only with a reward of the same kind.
    virtual bool EqualsImpl(const RewardBase& other) const = 0;
};

// The fixed kinds: they say exactly what the player gets and are applied unchanged.
class IRewardFixed {
public:
    virtual ~IRewardFixed() = default;
    virtual ERewardType Type() const = 0;

protected:
    IRewardFixed() = default;
    IRewardFixed(const IRewardFixed&) = default;
    IRewardFixed& operator=(const IRewardFixed&) = default;
};

// Gives a concrete kind its constant Type (which serves IRewardFixed too when listed), its
// copy and its comparison. Derived declares `friend bool operator==(...) = default`.
template <class Derived, ERewardType Kind, class... Interfaces>
class RewardOf : public RewardBase, public Interfaces... {
public:
    static constexpr ERewardType KIND = Kind;

    ERewardType Type() const final { return Kind; }

    // The kind itself carries no fields; lets Derived default its comparison.
    friend bool operator==(const RewardOf&, const RewardOf&) { return true; }

private:
    std::unique_ptr<RewardBase> CloneImpl() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool EqualsImpl(const RewardBase& other) const final {
        return static_cast<const Derived&>(*this) == static_cast<const Derived&>(other);
    }
};

}  // namespace tapcast::shell
