/*
 * Runs a controller's layers as state machines. SetController resolves the names in the data to
 * indexes and hashes and enters the default states; Advance then steps each layer's ClipPlayer and
 * looks for a transition to take. Parameters are shared by the layers, which run in index order,
 * so an earlier layer can use up a trigger before a later one tests it. The compiled tables run
 * parallel to the controller's lists and are valid only for the controller they were built from.
 */
#include "platform/scene/Animator.h"

#include <stdexcept>

#include "platform/console/Console.h"

namespace tapcast::platform::scene {

// A copy shares the controller but starts afresh: default parameter values, default states, and
// none of the source's listeners or property bindings.
Animator::Animator(const Animator& other) : Cloneable(other), speed_(other.speed_) { SetController(other.controller_); }

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // Through unsigned char, so that a byte above 127 hashes alike whether or not plain char
        // is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    compiled_.clear();
    enteredStates_ = 0;
    if (!controller_) return;
    // Triggers start unset, whatever default the data gives them.
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_.push_back({StringToHash(p.name), p.type, p.type == AnimatorParameterType::Trigger ? 0 : p.defaultValue, p.name});
    layers_.resize(controller_->layers.size());
    compiled_.assign(controller_->layers.size(), {});
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayerData& data = controller_->layers[l];
        CompiledLayer& compiled = compiled_[l];
        // States A, B, A get the ids 0, 1, 0, so a transition from A applies in both states of
        // that name.
        for (const AnimatorStateData& state : data.states) compiled.stateNameIds.push_back(StateIndex(data, state.name));
        for (const AnimatorTransition& t : data.transitions) {
            CompiledTransition& c = compiled.transitions.emplace_back();
            // An unknown source becomes -1, which matches no state's id, so that transition is not
            // taken.
            c.from = t.from.empty() ? kAnyState : StateIndex(data, t.from);
            c.to = StateIndex(data, t.to);
            for (const AnimatorCondition& condition : t.conditions) c.conditionHashes.push_back(StringToHash(condition.parameter));
        }
        // A layer without states stays at -1: Advance passes over it and
        // GetCurrentAnimatorStateInfo throws for it.
        if (data.states.empty()) continue;
        // An unknown default state falls back to the first one.
        const int state = data.defaultState.empty() ? 0 : StateIndex(data, data.defaultState);
        Enter(l, state < 0 ? 0 : state, 0);
    }
}

int Animator::StateIndex(const AnimatorLayerData& layer, std::string_view name) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The index must be valid for the layer. Entering the current state restarts it. The player is
// given a pointer into the controller's data, which controller_ keeps alive.
void Animator::Enter(std::size_t layer, int state, float normalizedTime) {
    Layer& l = layers_[layer];
    l.state = state;
    l.player.Play(&controller_->layers[layer].states[static_cast<std::size_t>(state)].clip, normalizedTime);
    ++enteredStates_;
}

Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type, bool report) {
    for (Parameter& p : parameters_)
        if (p.hash == id && p.type == type) return &p;
    if (report) Console::LogWarning("Animator: parameter " + std::to_string(id) + " of that type does not exist on '" + Name() + "'.");
    return nullptr;
}

// The getters use this silent form, so an unknown parameter, or one of another type, reads as
// false or 0.
const Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type) const {
    for (const Parameter& p : parameters_)
        if (p.hash == id && p.type == type) return &p;
    return nullptr;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Bool, true)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Bool);
    return p != nullptr && p->value != 0;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Float, true)) p->value = value;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Float);
    return p != nullptr ? p->value : 0;
}
void Animator::SetInteger(int id, int value) {
    // All types share one float field, so whole numbers are exact only up to 16777216 either side
    // of zero.
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Int, true)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Int);
    return p != nullptr ? static_cast<int>(p->value) : 0;
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, true)) p->value = 1;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, true)) p->value = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = FindParameter(StringToHash(name), AnimatorParameterType::Trigger);
    return p != nullptr && p->value != 0;
}

// Looks at the hash alone, not the type. A parameter that does not exist fails every mode, IfNot
// and NotEqual included. If and IfNot ignore the threshold.
bool Animator::ConditionHolds(const AnimatorCondition& c, int id) const {
    for (const Parameter& p : parameters_) {
        if (p.hash != id) continue;
        switch (c.mode) {
            case AnimatorConditionMode::If: return p.value != 0;
            case AnimatorConditionMode::IfNot: return p.value == 0;
            case AnimatorConditionMode::Greater: return p.value > c.threshold;
            case AnimatorConditionMode::Less: return p.value < c.threshold;
            case AnimatorConditionMode::Equals: return p.value == c.threshold;
            case AnimatorConditionMode::NotEqual: return p.value != c.threshold;
        }
    }
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_ || layer < 0 || layer >= LayerCount()) {
        Console::LogWarning("Animator.Play: no layer " + std::to_string(layer) + " on '" + Name() + "'.");
        return;
    }
    const int index = StateIndex(controller_->layers[static_cast<std::size_t>(layer)], state);
    if (index < 0) {
        Console::LogWarning("Animator.Play: state '" + std::string(state) + "' could not be found on '" + Name() + "'.");
        return;
    }
    Enter(static_cast<std::size_t>(layer), index, normalizedTime);
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (!controller_) return -1;
    for (std::size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

// The name in the result is a view into the controller's data, so it must not be kept longer than
// the controller.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount() || layers_[static_cast<std::size_t>(layer)].state < 0)
        throw std::out_of_range("Animator: no such layer.");
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    const AnimatorStateData& s = controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(l.state)];
    return {s.name, StringToHash(s.name), s.clip.duration, l.player.NormalizedTime(), s.clip.loop};
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    // Kept alive: a listener may set another controller.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    for (std::size_t l = 0; l < layers_.size() && controller_ == controller; ++l) {
        if (layers_[l].state < 0) continue;
        const AnimatorLayerData& data = controller->layers[l];
        // Taken before the step, so the whole delta runs at the speed of the state it began in:
        // delta 0.1 with animator speed 2 and state speed 0.5 moves the clip by 0.1.
        const float stateSpeed = data.states[static_cast<std::size_t>(layers_[l].state)].speed;
        layers_[l].player.Advance(deltaTime * speed_ * stateSpeed, outputs_, static_cast<int>(l));
        // SetController has rebuilt the layers and tables by then, and the old controller's data
        // no longer matches them.
        if (controller_ != controller) return;
        const CompiledLayer& compiled = compiled_[l];
        // Read after the step, since a listener may have called Play; transitions are then tested
        // from the state it entered.
        const int current = compiled.stateNameIds[static_cast<std::size_t>(layers_[l].state)];
        for (std::size_t i = 0; i < data.transitions.size(); ++i) {
            const AnimatorTransition& t = data.transitions[i];
            const CompiledTransition& c = compiled.transitions[i];
            // The ban on entering the current state covers only transitions from any state; one
            // that names its source may lead back to it and restart it.
            if (c.from == kAnyState ? c.to == current : c.from != current) continue;
            // Slack: frame deltas in floats fall a hair short of the exit time they reach.
            if (t.hasExitTime && layers_[l].player.NormalizedTime() + 1e-5f < t.exitTime) continue;
            bool holds = true;
            for (std::size_t k = 0; k < t.conditions.size() && holds; ++k) holds = ConditionHolds(t.conditions[k], c.conditionHashes[k]);
            if (!holds) continue;
            const int target = c.to;
            // Tested before triggers are reset, so a transition to an unknown state does not use
            // them up.
            if (target < 0) continue;
            // Only triggers named in this transition's conditions are reset; others stay set until
            // a transition tests them or ResetTrigger is called.
            for (const int id : c.conditionHashes) {
                for (Parameter& p : parameters_)
                    if (p.hash == id && p.type == AnimatorParameterType::Trigger) p.value = 0;
            }
            Enter(l, target, 0);
            // At most one transition per layer and frame; the state entered gets its first step,
            // with any events at 0, in the next Advance.
            break;
        }
    }
}

}  // namespace tapcast::platform::scene
