#pragma once
// Owner of one pool per signal type. Pools are created on first request and live as long as
// the context; look-ups are a start-up step (systems keep injected references). The frame end
// visits only the pools that were used since the frame end before (see PlixSignalPoolBase).

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/signals/IPlixSignal.h"
#include "framework/signals/PlixSignal.h"
#include "framework/signals/PlixSignalPoolBase.h"
#include "framework/signals/PlixSignalsConfig.h"

namespace plix {

class PlixSignalsContext {
public:
    PlixSignalsContext() : PlixSignalsContext(PlixSignalsConfig{}) {}
    explicit PlixSignalsContext(PlixSignalsConfig config);

    PlixSignalsContext(const PlixSignalsContext&) = delete;
    PlixSignalsContext& operator=(const PlixSignalsContext&) = delete;

    // The pool of T, the same object for every caller; kept when T derives IPlixNotOneFrame,
    // order-keeping when it derives IPlixKeepOrder.
    template <PlixSignalType T>
    PlixSignal<T>& Get() {
        const std::type_index key(typeid(T));
        if (const auto it = _map.find(key); it != _map.end()) return static_cast<PlixSignal<T>&>(*it->second);
        auto pool = std::make_unique<PlixSignal<T>>(_config, !std::is_base_of_v<IPlixNotOneFrame, T>,
                                                    std::is_base_of_v<IPlixKeepOrder, T>, &_frameEndList);
        PlixSignal<T>& result = *pool;
        _all.push_back(std::move(pool));
        _map.emplace(key, &result);
        _frameEndList.reserve(_all.size());  // listing a pool never allocates
        return result;
    }

    // Ends the frame of every pool (those untouched since the last frame end have nothing to end).
    void OnFrameEnd();
    // Drops every entry of every pool, in creation order.
    void ClearAll();

    int PoolsCount() const { return static_cast<int>(_all.size()); }

private:
    PlixSignalsConfig _config;
    std::unordered_map<std::type_index, PlixSignalPoolBase*> _map;
    std::vector<std::unique_ptr<PlixSignalPoolBase>> _all;
    // The pools used since the last frame end, in the order they were first used.
    PlixFrameEndList _frameEndList;
};

}  // namespace plix
