#pragma once
// A pool field of a system. Declared as a member with its owner,
//
//   plix::Pool<FooCmd, plix::Consume> _fooCmd{this};
//
// it registers itself with the system; the injector points it at the context's pool of
// FooCmd, after which every access is one pointer dereference:
//
//   for (auto& cmd : _fooCmd) ...      _barEvent->Add().Id = 3;
//
// A static field is declared without an owner and registered from the system's constructor
// with RegisterStaticPool(s_field).

#include <type_traits>

#include "framework/signals/IPlixSignal.h"
#include "framework/signals/PlixSignal.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/PlixOrderTags.h"

namespace plix {

namespace detail {
[[noreturn]] void ThrowPoolNotInjected();
}

template <class T, class... Tags>
class Pool {
    static_assert(PlixSignalType<T>, "a pool field holds a signal type");
    static_assert((std::is_base_of_v<PoolTag, Tags> && ...), "pool field tags are plix::Consume, Produce, ...");

public:
    using SignalType = T;

    // A static field: register it with RegisterStaticPool.
    Pool() = default;
    explicit Pool(IPlixSystem* owner) { RegisterIn(*owner); }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    bool IsInjected() const { return _signal != nullptr; }

    PlixSignal<T>& Signal() const {
        if (_signal == nullptr) [[unlikely]]
            detail::ThrowPoolNotInjected();
        return *_signal;
    }
    PlixSignal<T>* operator->() const { return &Signal(); }
    PlixSignal<T>& operator*() const { return Signal(); }

    auto begin() const { return Signal().begin(); }
    auto end() const { return typename PlixSignal<T>::Sentinel{}; }

private:
    friend class IPlixSystem;

    void RegisterIn(IPlixSystem& owner) { owner.RegisterPoolField(this, &Bind); }

    static void Bind(void* field, PlixSignalsContext& signals) {
        static_cast<Pool*>(field)->_signal = &signals.Get<T>();
    }

    PlixSignal<T>* _signal = nullptr;
};

}  // namespace plix
