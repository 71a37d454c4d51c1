#pragma once
// A trigger asset: it holds one trigger configuration and hands out that same object.
// Feature configs reference trigger assets and pass Inst() on to the trigger engine.

#include "features/triggers/Configs/TriggerBase.h"

namespace tapcast::features {

class ConfigTrigger {
public:
    virtual ~ConfigTrigger() = default;
    virtual TriggerBase& Inst() = 0;
};

// The asset of one trigger kind T.
template <class T>
class ConfigTriggerT : public ConfigTrigger {
public:
    T _trigger;

    TriggerBase& Inst() override { return _trigger; }
};

}  // namespace tapcast::features
