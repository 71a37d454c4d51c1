#pragma once
// The action strings of scene frames ("em_girl_happy", "pos_girl_r2", "speak_girl_boy",
// "curtains_off", "prop_lamp_on", "cl-folder_boy_suit", "cl-atts_boy_3"): one action becomes
// one call of the callback of its type. Parts are split at every "_" (empty parts remain) and
// handed on as views of the action, valid during the call.
//
// Any failure, a callback's own included, comes out as one NarrativeParseError "failed to
// parse {0}, {1}": the action and what was wrong.

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tapcast::features {

class NarrativeParseError : public std::runtime_error {
public:
    NarrativeParseError(std::string_view action, std::string_view reason);

    // The whole text; what() stops at a zero byte the action may hold.
    const std::string& Text() const { return _text; }

private:
    explicit NarrativeParseError(std::string text);

    std::string _text;
};

// Every callback may be left empty: its type then ends the parse without reading further
// parts, but for the on/off words of "curtains" and "prop", which are checked in every pass.
struct NarrativeParseCallbacks {
    std::function<void(std::string_view personId, std::string_view emotionName)> OnEmotion;
    std::function<void(std::string_view personId, std::string_view posId)> OnPos;
    std::function<void(std::string_view personId, std::string_view clothesName)> OnClothViaName;
    std::function<void(std::string_view personId, int clothesIndex)> OnClothViaIndex;
    std::function<void(std::span<const std::string_view> personIds)> OnSpeak;
    std::function<void(bool isShow)> OnCurtains;
    std::function<void(std::string_view propId, bool isShow)> OnProp;
};

class NarrativeParseHelper {
public:
    // Nothing for an empty action. Throws NarrativeParseError for anything malformed and
    // for any error a callback throws.
    static void Parse(std::string_view action, const NarrativeParseCallbacks& callbacks);

    // The parts from `from` to the end joined with "_"; "" when `from` is at or past the end.
    static std::string ConcatParts(std::span<const std::string_view> parts, int from);
};

}  // namespace tapcast::features
