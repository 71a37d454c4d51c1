#pragma once
// The composite kinds: And holds when all its nested triggers held, Or when one did. The
// nested configurations are the triggers of the listed assets, or a list made in code.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "features/triggers/Configs/ConfigTrigger.h"
#include "features/triggers/Configs/TriggerBase.h"

namespace tapcast::features {

template <class TSelf, ETriggerType TType>
class TriggerCompositeBase : public TriggerKind<TSelf, TType> {
public:
    std::vector<std::shared_ptr<ConfigTrigger>> _configs;

    // The nested triggers in list order: made from the assets on first use, the same list
    // afterwards. An asset slot left empty gives an empty entry.
    const std::vector<std::shared_ptr<TriggerBase>>& Nesteds() const {
        if (!_nesteds) {
            std::vector<std::shared_ptr<TriggerBase>> made;
            made.reserve(_configs.size());
            for (const std::shared_ptr<ConfigTrigger>& config : _configs)
                made.push_back(config ? std::shared_ptr<TriggerBase>(config, &config->Inst()) : nullptr);
            _nesteds = std::move(made);
        }
        return *_nesteds;
    }

protected:
    TriggerCompositeBase() = default;
    explicit TriggerCompositeBase(std::vector<std::shared_ptr<TriggerBase>> nesteds) : _nesteds(std::move(nesteds)) {}
    TriggerCompositeBase(const TriggerCompositeBase&) = default;
    TriggerCompositeBase& operator=(const TriggerCompositeBase&) = default;

private:
    mutable std::optional<std::vector<std::shared_ptr<TriggerBase>>> _nesteds;
};

class TriggerAnd final : public TriggerCompositeBase<TriggerAnd, ETriggerType::And> {
public:
    TriggerAnd() = default;
    explicit TriggerAnd(std::vector<std::shared_ptr<TriggerBase>> nesteds) : TriggerCompositeBase(std::move(nesteds)) {}
};

class TriggerOr final : public TriggerCompositeBase<TriggerOr, ETriggerType::Or> {
public:
    TriggerOr() = default;
    explicit TriggerOr(std::vector<std::shared_ptr<TriggerBase>> nesteds) : TriggerCompositeBase(std::move(nesteds)) {}
};

}  // namespace tapcast::features
