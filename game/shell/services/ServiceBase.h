#pragma once
// Base of every feature service. A service is created by the registry, then initialised
// once with the configs, the models and the registry itself:
//
//   class FooService final : public ServiceBase {
//   public:
//       static constexpr std::string_view ServiceName = "FooService";
//   protected:
//       void InitImpl(ConfigsContext& configs, ModelsContext& models, ServicesContext& services) override {
//           _bar = &services.GetWithLazyInit<BarService>();  // BarService initialises first
//           _baz = Lazy<BazService>(services);               // looked up on first Inst()
//       }
//   };
//
// ServiceName is the service's name in the order table and in lookup errors.

#include <concepts>
#include <string_view>
#include <type_traits>

namespace tapcast::shell {

class ConfigsContext;  // each feature includes the configs it reads
class ModelsContext;   // and the models it reads (game/shell/models/ModelsContext.h)
class ServicesContext;

class ServiceBase {
public:
    // A deferred handle of another service: the first Inst() initialises it if needed and
    // keeps it; a handle never read initialises nothing. T may be incomplete where the
    // handle is declared. Inst() is defined in ServicesContext.h.
    template <class T>
    class Lazy {
    public:
        Lazy() = default;
        explicit Lazy(ServicesContext& services) : _services(&services) {}

        T& Inst();
        bool IsResolved() const { return _inst != nullptr; }

    private:
        ServicesContext* _services = nullptr;
        T* _inst = nullptr;
    };

    virtual ~ServiceBase() = default;
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;

    // Runs InitImpl once. Reached again while InitImpl runs (or after it threw), it throws
    // "cyclic dependency detected": the service never leaves the initialising state then.
    void LazyInit(ConfigsContext& configs, ModelsContext& models, ServicesContext& services);

    bool IsIniting() const { return _isIniting; }
    bool IsInited() const { return _isInited; }

protected:
    ServiceBase() = default;

    virtual void InitImpl(ConfigsContext& configs, ModelsContext& models, ServicesContext& services) = 0;

private:
    bool _isIniting = false;
    bool _isInited = false;
};

template <class T>
concept ServiceType = std::is_base_of_v<ServiceBase, T> && requires {
    { T::ServiceName } -> std::convertible_to<std::string_view>;
};

// A cheap stable key per service type: the address of a variable that exists once per type.
using ServiceTypeId = const void*;

namespace detail {
template <class T>
inline constexpr char kServiceTypeTag = 0;

// A default-made Lazy read before it was given a registry.
[[noreturn]] void ThrowLazyUnbound();
}  // namespace detail

template <class T>
constexpr ServiceTypeId ServiceTypeIdOf() {
    return &detail::kServiceTypeTag<T>;
}

}  // namespace tapcast::shell
