/*
 * Turns one action string into one callback call: Parse splits it at the underscores into views,
 * ParseParts picks the branch by the first part, and the remaining parts are rejoined, read as a
 * number or checked as on/off. Problems found inside are thrown as a private Failure, and Parse
 * alone adds the action's text, so the inner helpers need not know it. The views point into the
 * caller's string, so a callback that keeps a name has to copy it.
 */
#include "features/narrative/NarrativeParseHelper.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace tapcast::features {

NarrativeParseError::NarrativeParseError(std::string_view action, std::string_view reason)
    : NarrativeParseError(fmt::format("failed to parse {}, {}", action, reason)) {}

// The base copies the text before the member takes it by move; bases are initialised first, so the
// move cannot empty what what() returns.
NarrativeParseError::NarrativeParseError(std::string text) : std::runtime_error(text), _text(std::move(text)) {}

namespace {

// What is wrong inside one action; Parse wraps its text.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds views only, so it must not outlive the action it was made from.
class Parts {
public:
    explicit Parts(std::string_view action) {
        std::size_t start = 0;
        for (std::size_t at = action.find('_'); at != std::string_view::npos; at = action.find('_', start)) {
            _parts.push_back(action.substr(start, at - start));
            start = at + 1;
        }
        // The rest after the last underscore is added even when empty, so there is at least one
        // part: "em_girl_" gives "em", "girl" and "".
        _parts.push_back(action.substr(start));
    }

    std::span<const std::string_view> All() const { return _parts; }
    std::string_view At(std::size_t index) const {
        if (index >= _parts.size()) throw Failure(fmt::format("part {} is missing", index));
        return _parts[index];
    }

private:
    std::vector<std::string_view> _parts;
};

bool OnOff(std::string_view word) {
    if (word == "on") return true;
    if (word == "off") return false;
    throw Failure(fmt::format("on or off expected, not '{}'", word));
}

// A whole decimal int: an optional sign and digits, nothing else.
int ReadInt(std::string_view text) {
    std::string_view digits = text;
    // The sign is dropped for the digit check alone. "+-3" leaves "-3", whose minus the loop below
    // then refuses.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty()) throw Failure(fmt::format("'{}' is not an integer", text));
    for (const char c : digits)
        if (c < '0' || c > '9') throw Failure(fmt::format("'{}' is not an integer", text));
    // from_chars takes a minus but no plus.
    const std::string_view number = text.front() == '+' ? digits : text;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits alone do not make an int: "99999999999" passes the loop above and is stopped here.
    if (error == std::errc::result_out_of_range) throw Failure(fmt::format("'{}' is out of the int range", text));
    if (error != std::errc() || end != number.data() + number.size())
        throw Failure(fmt::format("'{}' is not an integer", text));
    return value;
}

// By ASCII only: the process locale must not change an id.
std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void ParseParts(const Parts& parts, const NarrativeParseCallbacks& cb) {
    const std::string_view type = parts.At(0);
    if (type == "em") {
        if (!cb.OnEmotion) return;
        const std::string_view person = parts.At(1);
        // Names may hold underscores themselves: "em_girl_very_happy" arrives as person "girl" and
        // emotion "VERY_HAPPY".
        cb.OnEmotion(person, UpperAscii(NarrativeParseHelper::ConcatParts(parts.All(), 2)));
    } else if (type == "pos") {
        if (!cb.OnPos) return;
        const std::string_view person = parts.At(1);
        // A missing position is no failure here: "pos_girl" passes the check for part 1 and hands
        // the callback an empty position.
        cb.OnPos(person, NarrativeParseHelper::ConcatParts(parts.All(), 2));
    } else if (type == "cl-folder") {
        if (!cb.OnClothViaName) return;
        const std::string_view person = parts.At(1);
        cb.OnClothViaName(person, NarrativeParseHelper::ConcatParts(parts.All(), 2));
    } else if (type == "cl-atts") {
        if (!cb.OnClothViaIndex) return;
        const std::string_view person = parts.At(1);
        cb.OnClothViaIndex(person, ReadInt(parts.At(2)));
    } else if (type == "speak") {
        if (!cb.OnSpeak) return;
        // Part 0 always exists, so the subspan is valid; a bare "speak" gives the callback an
        // empty span.
        cb.OnSpeak(parts.All().subspan(1));
    } else if (type == "curtains") {
        // The word is checked before the callback: a wrong one fails in every pass.
        const bool isShow = OnOff(parts.At(1));
        if (cb.OnCurtains) cb.OnCurtains(isShow);
    } else if (type == "prop") {
        const std::string_view prop = parts.At(1);
        const bool isShow = OnOff(parts.At(2));
        if (cb.OnProp) cb.OnProp(prop, isShow);
    } else {
        throw Failure("action type is unknown");
    }
}

}  // namespace

void NarrativeParseHelper::Parse(std::string_view action, const NarrativeParseCallbacks& callbacks) {
    if (action.empty()) return;
    try {
        ParseParts(Parts(action), callbacks);
    } catch (const NarrativeParseError& e) {
        throw NarrativeParseError(action, e.Text());
    } catch (const std::exception& e) {
        throw NarrativeParseError(action, e.what());
    } catch (...) {
        throw NarrativeParseError(action, "an error that is not an exception");
    }
}

std::string NarrativeParseHelper::ConcatParts(std::span<const std::string_view> parts, int from) {
    std::string joined;
    if (from < 0) from = 0;
    for (std::size_t i = static_cast<std::size_t>(from); i < parts.size(); ++i) {
        // Compared with the start index, not with an empty result, so empty leading parts survive:
        // "pos_girl__r2" joined from 2 gives "_r2".
        if (i > static_cast<std::size_t>(from)) joined += '_';
        joined += parts[i];
    }
    return joined;
}

}  // namespace tapcast::features
