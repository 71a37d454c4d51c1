/*
 * Checks the component members of a template node and converts them to plain data, before a scene
 * object exists. The object readers go through ForMembers, which turns away unknown names, and
 * then check what must be there or must agree. Names that refer to a parameter, a state or a
 * default clip are looked up while reading, so a wrong one fails with its path instead of
 * surfacing during play. This makes the order matter: ReadAnimator takes parameters before layers,
 * and ReadLayer takes states before the transitions between them.
 */
#include "platform/assets/ObjectTemplateMembers.h"

#include <algorithm>
#include <utility>

#include "platform/assets/TemplateJson.h"

namespace tapcast::platform::template_members {

using nlohmann::json;
using namespace template_json;

namespace {

// Matches the text exactly, case included, against the caller's table. N is deduced from that
// table, so a new row needs no change here. With the table in ReadSkeleton, "full" is refused with
// "one of Full, AnimationOnly, None is expected".
template <class Enum, std::size_t N>
Enum ReadEnum(const json& value, const std::string& where, const std::pair<const char*, Enum> (&names)[N]) {
    const std::string text = ReadString(value, where);
    for (const auto& [name, e] : names)
        if (text == name) return e;
    std::string expected;
    for (const auto& [name, e] : names) {
        (void)e;
        expected += expected.empty() ? "" : ", ";
        expected += name;
    }
    // No return follows, so this function relies on Fail never coming back.
    Fail(where, "one of " + expected + " is expected");
}

// Calls `read(name, member, path)` for every member, refusing names not in `known`.
template <class Read>
void ForMembers(const json& value, const std::string& where, std::initializer_list<std::string_view> known, Read&& read) {
    // Needed before items(), which also walks arrays and would hand over their indexes as member
    // names.
    RequireObject(value, where);
    for (const auto& [name, member] : value.items()) {
        const std::string at = Member(where, name);
        // This check lets callers end their if chain with a plain else, which can then only mean
        // the one name left. A name added to `known` needs a branch of its own, or its value lands
        // in that else. Absent members go unnoticed here; the callers test for those.
        if (std::find(known.begin(), known.end(), name) == known.end()) Fail(at, "unknown member");
        read(name, member, at);
    }
}

// `time` may be left out and then keeps the default of ClipEvent; the name may not.
scene::ClipEvent ReadEvent(const json& value, const std::string& where) {
    scene::ClipEvent e;
    ForMembers(value, where, {"time", "name"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "time") e.time = ReadFloat(m, at);
        else e.name = ReadName(m, at);
    });
    if (e.name.empty()) Fail(Member(where, "name"), "missing");
    return e;
}

// A key is a pair of time and value: "keys": [[0, 1], [0.5, 0]] holds 1 at time 0 and 0 at time
// 0.5.
scene::ClipTrack ReadTrack(const json& value, const std::string& where) {
    scene::ClipTrack t;
    ForMembers(value, where, {"property", "keys"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "property") {
            t.property = ReadName(m, at);
            return;
        }
        RequireArray(m, at);
        for (std::size_t i = 0; i < m.size(); ++i) {
            const auto k = ReadFloats<2>(m[i], Index(at, i));
            // Equal times are allowed, so a value can jump: times 0, 0.5, 0.5 pass, while 0, 0.5,
            // 0.4 fails at index 2. The first key has nothing to be compared with.
            if (!t.keys.empty() && k[0] < t.keys.back().time) Fail(Index(at, i), "keys must be in time order");
            t.keys.push_back({k[0], k[1]});
        }
    });
    if (t.property.empty()) Fail(Member(where, "property"), "missing");
    // Catches both an absent "keys" and an empty array.
    if (t.keys.empty()) Fail(Member(where, "keys"), "at least one key is expected");
    return t;
}

// The default is kept as a float whatever the parameter's type: true becomes 1, false becomes 0,
// and anything else goes through ReadFloat.
scene::AnimatorParameter ReadParameter(const json& value, const std::string& where) {
    static constexpr std::pair<const char*, scene::AnimatorParameterType> kTypes[] = {
        {"Float", scene::AnimatorParameterType::Float},
        {"Int", scene::AnimatorParameterType::Int},
        {"Bool", scene::AnimatorParameterType::Bool},
        {"Trigger", scene::AnimatorParameterType::Trigger}};
    scene::AnimatorParameter p;
    ForMembers(value, where, {"name", "type", "default"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "name") p.name = ReadName(m, at);
        else if (name == "type") p.type = ReadEnum(m, at, kTypes);
        else p.defaultValue = m.is_boolean() ? (m.get<bool>() ? 1.0f : 0.0f) : ReadFloat(m, at);
    });
    if (p.name.empty()) Fail(Member(where, "name"), "missing");
    // An enum left at its initial value looks the same as one that was read, so the JSON itself is
    // asked, unlike the name, where empty means absent.
    Required(value, where, "type");
    return p;
}

// `parameters` is the full list of the same controller, which ReadAnimator has read by now. Mode
// and threshold are optional and keep the defaults of AnimatorCondition.
scene::AnimatorCondition ReadCondition(const json& value, const std::string& where,
                                       const std::vector<scene::AnimatorParameter>& parameters) {
    static constexpr std::pair<const char*, scene::AnimatorConditionMode> kModes[] = {
        {"If", scene::AnimatorConditionMode::If},         {"IfNot", scene::AnimatorConditionMode::IfNot},
        {"Greater", scene::AnimatorConditionMode::Greater}, {"Less", scene::AnimatorConditionMode::Less},
        {"Equals", scene::AnimatorConditionMode::Equals}, {"NotEqual", scene::AnimatorConditionMode::NotEqual}};
    scene::AnimatorCondition c;
    ForMembers(value, where, {"parameter", "mode", "threshold"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "parameter") {
            c.parameter = ReadName(m, at);
            if (std::none_of(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == c.parameter; }))
                Fail(at, "no parameter \"" + c.parameter + "\"");
        } else if (name == "mode") {
            c.mode = ReadEnum(m, at, kModes);
        } else {
            c.threshold = ReadFloat(m, at);
        }
    });
    Required(value, where, "parameter");
    return c;
}

// Searches only the states added so far, which is what lets ReadLayer use it to find a state given
// twice.
bool HasState(const scene::AnimatorLayerData& layer, const std::string& name) {
    return std::any_of(layer.states.begin(), layer.states.end(), [&](const auto& s) { return s.name == name; });
}

// Goes over the same object twice, first for the states and then for the rest. The JSON library
// hands members over sorted by name, so in a single pass "default" would come before "states" and
// find no state to refer to.
scene::AnimatorLayerData ReadLayer(const json& value, const std::string& where,
                                   const std::vector<scene::AnimatorParameter>& parameters) {
    scene::AnimatorLayerData layer;
    RequireObject(value, where);
    // States first: the default and the transitions name them.
    const json& states = RequireArray(Required(value, where, "states"), Member(where, "states"));
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string at = Index(Member(where, "states"), i);
        scene::AnimatorStateData state;
        ForMembers(states[i], at, {"name", "speed", "clip"}, [&](const std::string& name, const json& m, const std::string& a) {
            if (name == "name") state.name = ReadName(m, a);
            else if (name == "speed") state.speed = ReadFloat(m, a);
            else state.clip = ReadClip(m, a);
        });
        if (state.name.empty()) Fail(Member(at, "name"), "missing");
        // The default and the transitions name their states, so two of the same name could not be
        // told apart. The test has to stand before the push_back, or each state would find itself.
        if (HasState(layer, state.name)) Fail(Member(at, "name"), "\"" + state.name + "\" is there twice");
        // A clip without a name, or no clip at all, takes the state's: state "Idle" with a clip of
        // only a duration gets a clip named "Idle".
        if (state.clip.name.empty()) state.clip.name = state.name;
        layer.states.push_back(std::move(state));
    }
    if (layer.states.empty()) Fail(Member(where, "states"), "at least one state is expected");
    // "states" is listed only so that it is not refused; it has no branch, having been read above.
    ForMembers(value, where, {"name", "default", "states", "transitions"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "name") {
            layer.name = ReadString(m, at);
        } else if (name == "default") {
            // When this member is absent, the default state stays as AnimatorLayerData sets it.
            layer.defaultState = ReadName(m, at);
            if (!HasState(layer, layer.defaultState)) Fail(at, "no state \"" + layer.defaultState + "\"");
        } else if (name == "transitions") {
            RequireArray(m, at);
            for (std::size_t i = 0; i < m.size(); ++i) {
                const std::string t = Index(at, i);
                scene::AnimatorTransition tr;
                ForMembers(m[i], t, {"from", "to", "conditions", "exitTime"}, [&](const std::string& n, const json& v, const std::string& a) {
                    // All states are known by now, so both ends can name any of them, whatever
                    // their order. `from` may be left out and stays as AnimatorTransition sets it;
                    // `to` is demanded after the members are read.
                    if (n == "from" || n == "to") {
                        std::string state = ReadName(v, a);
                        if (!HasState(layer, state)) Fail(a, "no state \"" + state + "\"");
                        (n == "from" ? tr.from : tr.to) = std::move(state);
                    } else if (n == "conditions") {
                        RequireArray(v, a);
                        for (std::size_t k = 0; k < v.size(); ++k) tr.conditions.push_back(ReadCondition(v[k], Index(a, k), parameters));
                    } else {
                        // The member's presence switches the exit time on, so "exitTime": 0 is not
                        // the same as leaving it out.
                        tr.hasExitTime = true;
                        tr.exitTime = ReadFloat(v, a);
                    }
                });
                Required(m[i], t, "to");
                layer.transitions.push_back(std::move(tr));
            }
        }
    });
    return layer;
}

// An empty string counts as "Default", so both spellings put the renderer in the same layer.
std::string ReadLayerName(const json& value, const std::string& where) {
    std::string layer = ReadString(value, where);
    return layer.empty() ? "Default" : layer;
}

}  // namespace

// Serves animator states and clip animations alike. An absent name is let through, because the two
// callers treat it differently: ReadLayer puts in the state's name, ReadClipAnimation refuses the
// clip.
scene::AnimationClipData ReadClip(const json& value, const std::string& where) {
    scene::AnimationClipData clip;
    ForMembers(value, where, {"name", "duration", "loop", "events", "tracks"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "name") {
            clip.name = ReadName(m, at);
        } else if (name == "duration") {
            clip.duration = ReadFloat(m, at);
            // Zero passes, so a clip without length is valid data.
            if (clip.duration < 0) Fail(at, "0 or more seconds are expected");
        } else if (name == "loop") {
            clip.loop = ReadBool(m, at);
        } else if (name == "events") {
            RequireArray(m, at);
            for (std::size_t i = 0; i < m.size(); ++i) clip.events.push_back(ReadEvent(m[i], Index(at, i)));
        } else {
            RequireArray(m, at);
            for (std::size_t i = 0; i < m.size(); ++i) clip.tracks.push_back(ReadTrack(m[i], Index(at, i)));
        }
    });
    // As 0 is a legal duration, the value cannot show that the member was absent.
    Required(value, where, "duration");
    return clip;
}

// No member is required: an empty object still gives the node a sprite renderer, with the defaults
// of the struct.
ObjectTemplateSpriteRenderer ReadSpriteRenderer(const json& value, const std::string& where) {
    ObjectTemplateSpriteRenderer sr;
    ForMembers(value, where, {"sprite", "sortingOrder", "sortingLayer", "color"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "sprite") sr.sprite = ReadString(m, at);
        else if (name == "sortingOrder") sr.sortingOrder = ReadInt(m, at);
        else if (name == "sortingLayer") sr.sortingLayer = ReadLayerName(m, at);
        else sr.color = ReadColor(m, at);
    });
    return sr;
}

std::shared_ptr<const scene::AnimatorController> ReadAnimator(const json& value, const std::string& where) {
    auto controller = std::make_shared<scene::AnimatorController>();
    RequireObject(value, where);
    // Read ahead of the loop below, where "layers" sorts before "parameters" and the conditions
    // would find an empty list. A controller without parameters is accepted, but then a condition
    // naming one fails.
    if (value.contains("parameters")) {
        const std::string at = Member(where, "parameters");
        const json& params = RequireArray(value.at("parameters"), at);
        for (std::size_t i = 0; i < params.size(); ++i) {
            scene::AnimatorParameter p = ReadParameter(params[i], Index(at, i));
            // Conditions refer to parameters by name, so a name may occur only once in a
            // controller.
            for (const auto& known : controller->parameters)
                if (known.name == p.name) Fail(Member(Index(at, i), "name"), "\"" + p.name + "\" is there twice");
            controller->parameters.push_back(std::move(p));
        }
    }
    ForMembers(value, where, {"parameters", "layers"}, [&](const std::string& name, const json& m, const std::string& at) {
        // The parameters are done already; their name is in the list only to be accepted.
        if (name != "layers") return;
        RequireArray(m, at);
        for (std::size_t i = 0; i < m.size(); ++i) controller->layers.push_back(ReadLayer(m[i], Index(at, i), controller->parameters));
    });
    if (controller->layers.empty()) Fail(Member(where, "layers"), "at least one layer is expected");
    return controller;
}

// An empty object is valid and gives a component without clips.
ObjectTemplateClipAnimation ReadClipAnimation(const json& value, const std::string& where) {
    ObjectTemplateClipAnimation ca;
    ForMembers(value, where, {"clips", "default", "playAutomatically"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "clips") {
            RequireArray(m, at);
            for (std::size_t i = 0; i < m.size(); ++i) {
                auto clip = ReadClip(m[i], Index(at, i));
                // There is no state here to lend its name, and the default is looked up by clip
                // name.
                if (clip.name.empty()) Fail(Member(Index(at, i), "name"), "missing");
                // Held as shared constant data, so Build can give the same clip to every instance
                // without copying it.
                ca.clips.push_back(std::make_shared<const scene::AnimationClipData>(std::move(clip)));
            }
        } else if (name == "default") {
            ca.defaultClip = ReadName(m, at);
        } else {
            ca.playAutomatically = ReadBool(m, at);
        }
    });
    // Stands after the loop, so that all clips are in the list whatever the order of the members.
    // An empty default means that none was given, and is not looked up.
    if (!ca.defaultClip.empty() &&
        std::none_of(ca.clips.begin(), ca.clips.end(), [&](const auto& c) { return c->name == ca.defaultClip; }))
        Fail(Member(where, "default"), "no clip \"" + ca.defaultClip + "\"");
    return ca;
}

// Takes only the name of the data. `asset` stays empty until LoadSkeletons fills it; failing that,
// Build loads the data by this name.
ObjectTemplateSkeleton ReadSkeleton(const json& value, const std::string& where) {
    static constexpr std::pair<const char*, skeleton::SkeletonOffscreenUpdate> kModes[] = {
        {"Full", skeleton::SkeletonOffscreenUpdate::Full},
        {"AnimationOnly", skeleton::SkeletonOffscreenUpdate::AnimationOnly},
        {"None", skeleton::SkeletonOffscreenUpdate::None}};
    ObjectTemplateSkeleton sk;
    ForMembers(value, where, {"data", "enabled", "offscreen", "sortingOrder", "sortingLayer"},
               [&](const std::string& name, const json& m, const std::string& at) {
                   if (name == "data") sk.data = ReadName(m, at);
                   else if (name == "enabled") sk.enabled = ReadBool(m, at);
                   else if (name == "offscreen") sk.offscreen = ReadEnum(m, at, kModes);
                   else if (name == "sortingOrder") sk.sortingOrder = ReadInt(m, at);
                   else sk.sortingLayer = ReadLayerName(m, at);
               });
    Required(value, where, "data");
    return sk;
}

// Both members are optional. The length counts only together with a clip, since Build sets the two
// as a pair and skips them when the clip is empty.
ObjectTemplateVideoPlayer ReadVideoPlayer(const json& value, const std::string& where) {
    ObjectTemplateVideoPlayer vp;
    ForMembers(value, where, {"clip", "length"}, [&](const std::string& name, const json& m, const std::string& at) {
        if (name == "clip") vp.clip = ReadName(m, at);
        else {
            vp.length = ReadFloat(m, at);
            if (vp.length < 0) Fail(at, "0 or more seconds are expected");
        }
    });
    return vp;
}

}  // namespace tapcast::platform::template_members
