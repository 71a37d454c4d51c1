#pragma once
// What the scene-action parser is fuzzed with and checked against, shared by the fuzz entry
// point and the seeded test of the features suite: every set of callbacks (all, none, each
// alone, all throwing an exception, all throwing something else) on one input; the parse
// returns or throws NarrativeParseError whose text begins "failed to parse " and the input, and
// nothing else escapes. Inputs come from one seed: random bytes, grammar tokens joined by "_",
// and mutations of well-formed actions.
//
// Header-only and free of the test framework, so the fuzz target builds on it too.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "features/narrative/NarrativeParseHelper.h"

namespace tapcast::fuzz {

struct NarrativeCallbackSet {
    std::string name;
    features::NarrativeParseCallbacks callbacks;
};

// Every callback reads each byte it is given, so a view past the action shows under the
// sanitizers.
inline std::vector<NarrativeCallbackSet> NarrativeCallbackSets() {
    static volatile std::size_t sink = 0;
    const auto touch = [](std::string_view text) {
        for (const char c : text) sink = sink + static_cast<unsigned char>(c);
    };
    features::NarrativeParseCallbacks all;
    all.OnEmotion = [touch](std::string_view person, std::string_view emotion) {
        touch(person);
        touch(emotion);
    };
    all.OnPos = [touch](std::string_view person, std::string_view pos) {
        touch(person);
        touch(pos);
    };
    all.OnClothViaName = [touch](std::string_view person, std::string_view clothes) {
        touch(person);
        touch(clothes);
    };
    all.OnClothViaIndex = [touch](std::string_view person, int index) {
        touch(person);
        sink = sink + static_cast<std::size_t>(index);
    };
    all.OnSpeak = [touch](std::span<const std::string_view> ids) {
        for (const std::string_view id : ids) touch(id);
    };
    all.OnCurtains = [](bool isShow) { sink = sink + (isShow ? 1 : 0); };
    all.OnProp = [touch](std::string_view prop, bool) { touch(prop); };

    std::vector<NarrativeCallbackSet> sets{{"all", all}, {"none", {}}};
    const auto alone = [&](const char* name, auto member) {
        features::NarrativeParseCallbacks one;
        one.*member = all.*member;
        sets.push_back({std::string(name) + " alone", one});
    };
    using C = features::NarrativeParseCallbacks;
    alone("OnEmotion", &C::OnEmotion);
    alone("OnPos", &C::OnPos);
    alone("OnClothViaName", &C::OnClothViaName);
    alone("OnClothViaIndex", &C::OnClothViaIndex);
    alone("OnSpeak", &C::OnSpeak);
    alone("OnCurtains", &C::OnCurtains);
    alone("OnProp", &C::OnProp);

    const auto throwing = [](auto raise) {
        features::NarrativeParseCallbacks t;
        t.OnEmotion = [raise](std::string_view, std::string_view) { raise(); };
        t.OnPos = [raise](std::string_view, std::string_view) { raise(); };
        t.OnClothViaName = [raise](std::string_view, std::string_view) { raise(); };
        t.OnClothViaIndex = [raise](std::string_view, int) { raise(); };
        t.OnSpeak = [raise](std::span<const std::string_view>) { raise(); };
        t.OnCurtains = [raise](bool) { raise(); };
        t.OnProp = [raise](std::string_view, bool) { raise(); };
        return t;
    };
    sets.push_back({"all throwing an exception", throwing([] { throw std::logic_error("person x is not acting in scene"); })});
    sets.push_back({"all throwing an int", throwing([] { throw 7; })});
    return sets;
}

// "" when every set behaves; else what went wrong, with the set's name.
inline std::string ProbeNarrativeAction(std::string_view action, const std::vector<NarrativeCallbackSet>& sets) {
    const std::string head = "failed to parse " + std::string(action) + ", ";
    for (const NarrativeCallbackSet& set : sets) {
        try {
            features::NarrativeParseHelper::Parse(action, set.callbacks);
        } catch (const features::NarrativeParseError& e) {
            if (action.empty()) return set.name + ": an empty action threw";
            if (!e.Text().starts_with(head)) return set.name + ": the error text is \"" + e.Text() + "\"";
        } catch (const std::exception& e) {
            return set.name + ": another error escaped: " + e.what();
        } catch (...) {
            return set.name + ": something that is not an exception escaped";
        }
    }
    return {};
}

// The inputs of one seed; the same seed gives the same inputs.
class NarrativeActionInputs {
public:
    enum class EKind { RandomBytes, Tokens, Mutation };

    explicit NarrativeActionInputs(std::uint64_t seed) : _rng(seed) {}

    std::string Next() {
        _kind = static_cast<EKind>(Below(3));
        switch (_kind) {
            case EKind::RandomBytes: {
                std::string bytes(Below(25), '\0');
                for (char& b : bytes) b = static_cast<char>(_rng());
                return bytes;
            }
            case EKind::Tokens: {
                std::string joined;
                for (std::size_t n = 1 + Below(6), i = 0; i < n; ++i) {
                    if (i > 0) joined += '_';
                    joined += kTokens[Below(std::size(kTokens))];
                }
                return joined;
            }
            case EKind::Mutation:
                return Mutate(kWellFormed[Below(std::size(kWellFormed))]);
        }
        return {};
    }
    EKind LastKind() const { return _kind; }

private:
    static constexpr const char* kTokens[] = {
        "em", "pos", "cl-folder", "cl-atts", "speak", "curtains", "prop", "on", "off", "no", "girl", "boy", "happy",
        "l", "2", "3", "-1", "+2", "+-3", "2147483647", "2147483648", "-2147483649", "", "x", "Em", "ON", "onn",
        "maybe", "0x1F", " 3", "1.5", "dance"};
    static constexpr const char* kWellFormed[] = {
        "em_girl_very_happy", "em_girl", "pos_boy_l_2", "cl-folder_boy_suit", "cl-atts_boy_3_x", "speak_no",
        "speak_girl_boy", "curtains_on", "curtains_off_now", "prop_lamp_on", "prop_lamp_off", "cl-atts_boy_-12"};
    static constexpr char kBytes[] = {'_', '_', '-', '+', '0', '9', 'a', 'Z', ' ', '\0', '\x7f', '\xc3', '\xff'};

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(_rng() % n); }

    std::string Mutate(std::string text) {
        for (std::size_t edits = 1 + Below(4); edits > 0; --edits) {
            const char byte = Below(4) == 0 ? static_cast<char>(_rng()) : kBytes[Below(sizeof kBytes)];
            switch (Below(4)) {
                case 0:  // replace a byte
                    if (!text.empty()) text[Below(text.size())] = byte;
                    break;
                case 1:  // insert one
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(Below(text.size() + 1)), byte);
                    break;
                case 2:  // remove one
                    if (!text.empty()) text.erase(Below(text.size()), 1);
                    break;
                default:  // cut the end
                    text.resize(Below(text.size() + 1));
                    break;
            }
        }
        return text;
    }

    std::mt19937_64 _rng;
    EKind _kind = EKind::RandomBytes;
};

}  // namespace tapcast::fuzz
