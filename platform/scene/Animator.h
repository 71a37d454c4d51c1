#pragma once
// An animator as recorded state: a controller (from data) of parameters and layers, each
// layer a set of states (a clip with its duration each) and transitions between them on
// parameter conditions and exit times. It advances in the animation phase; a state whose
// clip does not loop holds at its end while its normalised time runs on past 1. Switching is
// immediate (no blending).
//
// Each frame, per layer: the current state's time moves on (events and ends reported), then
// the first transition whose source is the current state (or any state, never to itself),
// whose conditions all hold and whose exit time is reached, enters its target at time 0 and
// uses up the triggers it tested. Play enters a state at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/AnimatedComponent.h"
#include "platform/scene/AnimationClip.h"

namespace tapcast::platform::scene {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised
};

struct AnimatorStateData {
    std::string name;
    AnimationClipData clip;
    float speed = 1;
};

struct AnimatorLayerData {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerData> layers;
};

struct AnimatorStateInfo {
    std::string_view name;
    int nameHash = 0;
    float length = 0;          // seconds
    float normalizedTime = 0;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return stateName == name; }
};

class Animator final : public Cloneable<Animator, AnimatedComponent> {
public:
    Animator() = default;
    Animator(const Animator& other);

    // A stable hash of a name (FNV-1a), the id of parameters and states.
    static int StringToHash(std::string_view name);

    // Every layer enters its default state; parameters take their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Unknown parameters (or of another type) are reported on the console and ignored.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;

    // Enters a state of a layer at a normalised time; an unknown state is reported on the
    // console and changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 for an unknown layer.
    int GetLayerIndex(std::string_view name) const;
    // Throws std::out_of_range for a layer it does not have.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // States entered since the controller was set (Play and transitions).
    int EnteredStateCount() const { return enteredStates_; }

    UiEvent<const AnimationEvent&>& OnAnimationEvent() { return outputs_.Events(); }
    void BindProperty(std::string property, std::function<void(float)> sink) { outputs_.BindProperty(std::move(property), std::move(sink)); }

    void Advance(float deltaTime) override;

private:
    struct Parameter {
        int hash;
        AnimatorParameterType type;
        float value;
        std::string name;
    };
    struct Layer {
        int state = -1;
        ClipPlayer player{false};
    };

    // A layer's transitions worked out once per controller: states by the first index of
    // their name (so equal names stay equal), parameters by their hash.
    struct CompiledTransition {
        int from = kAnyState;  // or the name's first index, -1 for no such state
        int to = -1;
        std::vector<int> conditionHashes;
    };
    struct CompiledLayer {
        std::vector<int> stateNameIds;
        std::vector<CompiledTransition> transitions;
    };
    static constexpr int kAnyState = -2;

    Parameter* FindParameter(int id, AnimatorParameterType type, bool report);
    const Parameter* FindParameter(int id, AnimatorParameterType type) const;
    bool ConditionHolds(const AnimatorCondition& c, int hash) const;
    void Enter(std::size_t layer, int state, float normalizedTime);
    int StateIndex(const AnimatorLayerData& layer, std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
    std::vector<CompiledLayer> compiled_;
    float speed_ = 1;
    int enteredStates_ = 0;
    AnimationOutputs outputs_;
};

}  // namespace tapcast::platform::scene
