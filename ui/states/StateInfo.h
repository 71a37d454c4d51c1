#pragma once
// A named state of a state element: a record of its target's properties. Apply writes the
// record onto a target at once; Take reads a target's current values into it (authoring).

#include <string>
#include <utility>

namespace tapcast::platform::scene {
class CloneMap;
}

namespace tapcast::ui {

struct StateInfo {
    std::string _name;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
};

// The record for targets of type T.
template <class T>
struct StateInfoOf : StateInfo {
    using Target = T;

    virtual ~StateInfoOf() = default;
    virtual void Apply(T& target) const = 0;
    virtual void Take(T& target) = 0;
    // An info that refers to scene objects points them at the copies of a copied tree.
    virtual void RemapReferences(const platform::scene::CloneMap& map) { (void)map; }
};

// The enabled flag of a component.
template <class T>
struct StateBehaviourInfoBase : StateInfoOf<T> {
    bool _enable = true;

    void Apply(T& target) const override { target.SetEnabled(_enable); }
    void Take(T& target) override { _enable = target.Enabled(); }
};

template <class T>
struct StateBehaviourInfo : StateBehaviourInfoBase<T> {};

}  // namespace tapcast::ui
