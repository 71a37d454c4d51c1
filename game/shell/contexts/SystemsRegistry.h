#pragma once
// Which system types exist and how to make them, by name. The composition root creates the
// registry over its order tables; each feature's registration function adds its own systems:
//
//   registry.Register<TimeSystem>("TimeSystem");
//   registry.Register("TimeSystem", [] { return std::make_unique<TimeSystem>(); });
//
// The registry only describes; the systems context makes one new object per group entry at
// every game initialisation.

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/systems/IPlixSystem.h"

namespace tapcast::shell {

class SystemsRegistry {
public:
    using Factory = std::function<std::unique_ptr<plix::IPlixSystem>()>;
    using NameTable = std::span<const std::string_view>;

    // Only names found in the tables can be registered, so a misspelt name fails at once.
    // The names are copied.
    explicit SystemsRegistry(std::initializer_list<NameTable> tables);

    // Throws std::logic_error for a name of no table, a second registration of a name and an
    // empty factory.
    void Register(std::string_view name, Factory make);

    template <class T>
        requires std::derived_from<T, plix::IPlixSystem> && std::default_initializable<T>
    void Register(std::string_view name) {
        Register(name, [] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<T>()); });
    }

    // For hosts that run the game without its scene (a headless test): swaps the factory of a
    // registered system, or drops the registration so that the groups leave the system out.
    // Both throw std::logic_error for a name not registered; Replace also for an empty factory.
    void Replace(std::string_view name, Factory make);
    void Unregister(std::string_view name);

    // For hosts that watch the game (a test's recorder): a system the Main group runs right
    // before the system `before` of its table, or after all of them when `before` is empty,
    // observers of one place in the order added. The game itself adds none. Throws
    // std::logic_error for an empty factory and a `before` of no table.
    struct Observer {
        Factory make;
        std::string before;
    };
    void AddObserver(Factory make, std::string_view before = {});
    const std::vector<Observer>& Observers() const { return _observers; }

    bool IsRegistered(std::string_view name) const;
    // A new object of the system. Throws std::out_of_range for a name not registered.
    std::unique_ptr<plix::IPlixSystem> Create(std::string_view name) const;

    // Names not registered yet: of one table in its order, or of all tables in theirs, each
    // name once.
    std::vector<std::string_view> MissingNames(NameTable table) const;
    std::vector<std::string_view> MissingNames() const;

private:
    bool IsKnown(std::string_view name) const;

    std::vector<std::vector<std::string>> _tables;
    std::map<std::string, Factory, std::less<>> _factories;
    std::vector<Observer> _observers;
};

}  // namespace tapcast::shell
