/*
 * Finds the placeholders in an entry's text and fills them with stored variables and positional
 * arguments. Scan is the one parser: DeclaredType runs it to learn which type a name is declared
 * with, and Format runs it to build the output, so both agree on what counts as a placeholder. The
 * setters go through Set, which accepts a value only if the entry's text in the current tables
 * declares it, so tables must be loaded before variables are set. Format itself needs no tables.
 */
#include "platform/localization/LocalizedString.h"

#include <charconv>
#include <stdexcept>

#include "platform/localization/Localization.h"
#include "platform/text/InvariantFormat.h"
#include "platform/text/Numbers.h"

namespace tapcast::platform {

namespace {

// The views point into the scanned text, so a Placeholder must not outlive it. An argument uses
// only index; a variable uses name, type and format, and its type stays String when none is
// written.
struct Placeholder {
    bool isArgument = false;
    std::size_t index = 0;
    std::string_view name;
    LocalVariableType type = LocalVariableType::String;
    std::string_view format;
};

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// Takes the content between the braces; nullopt means it is ordinary text. For "MULT:float:F1" the
// head is "MULT", the type "float" and the format "F1".
std::optional<Placeholder> ParsePlaceholder(std::string_view content) {
    Placeholder p;
    const std::size_t colon = content.find(':');
    const std::string_view head = content.substr(0, colon);
    if (head.empty()) return std::nullopt;
    if (head.front() >= '0' && head.front() <= '9') {
        // Arguments are ready-made strings, so they take no type or pattern: "{0:F1}" stays text.
        if (colon != std::string_view::npos) return std::nullopt;
        const auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), p.index);
        // The whole head must be a number that fits: "0x" stops at the "x" and is rejected, as is
        // an index too large for size_t.
        if (ec != std::errc() || end != head.data() + head.size()) return std::nullopt;
        p.isArgument = true;
        return p;
    }
    if (!IsNameStart(head.front())) return std::nullopt;
    for (const char c : head)
        if (!IsNameChar(c)) return std::nullopt;
    p.name = head;
    if (colon == std::string_view::npos) return p;

    const std::string_view rest = content.substr(colon + 1);
    const std::size_t colon2 = rest.find(':');
    const std::string_view type = rest.substr(0, colon2);
    if (type == "string") p.type = LocalVariableType::String;
    else if (type == "int") p.type = LocalVariableType::Int;
    else if (type == "float") p.type = LocalVariableType::Float;
    else if (type == "bool") p.type = LocalVariableType::Bool;
    else return std::nullopt;
    if (colon2 != std::string_view::npos) {
        // Only numbers have patterns, so "{NAME:bool:F1}" is text; so is "{NAME:int:}" with its
        // empty pattern.
        if (p.type != LocalVariableType::Int && p.type != LocalVariableType::Float) return std::nullopt;
        p.format = rest.substr(colon2 + 1);
        if (p.format.empty()) return std::nullopt;
    }
    return p;
}

// Calls text(view) for literal runs and placeholder(p, raw) for each placeholder, in order.
template <class OnText, class OnPlaceholder>
void Scan(std::string_view text, OnText&& onText, OnPlaceholder&& onPlaceholder) {
    // i is the read position and run the start of the literal text not yet passed on; each emit
    // must move run past what was consumed, or text is repeated.
    std::size_t i = 0;
    std::size_t run = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Tested before placeholders so that escapes win. In "{{NAME}}" the first pair emits "{"
        // and sets run to 2; the second, at 6, emits "NAME}", giving "{NAME}" as literal text.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            onText(text.substr(run, i - run + 1));  // one brace of the pair
            i += 2;
            run = i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close == std::string_view::npos) break;
            if (auto p = ParsePlaceholder(text.substr(i + 1, close - i - 1))) {
                onText(text.substr(run, i - run));
                onPlaceholder(*p, text.substr(i, close - i + 1));
                i = close + 1;
                run = i;
                continue;
            }
        }
        // After a brace that opens no valid placeholder only one character is skipped, so a later
        // one is still found: in "{x {NAME}}" the content "x {NAME" fails, then "{NAME}" matches
        // at position 3.
        ++i;
    }
    onText(text.substr(run));
}

// Relies on LocalVariableType listing its members in the same order as the alternatives of Value;
// change both together.
LocalVariableType TypeOf(const LocalizedString::Value& value) {
    return static_cast<LocalVariableType>(value.index());
}

// Handles only the int and float alternatives; other values append nothing. An empty format
// selects the plain form, which is also what the retry after an unknown pattern uses.
void AppendNumber(std::string& out, const LocalizedString::Value& value, std::string_view format) {
    try {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            if (format.empty()) Numbers::Append(out, *i);
            else InvariantFormat::Append(out, static_cast<std::int64_t>(*i), format);
        } else if (const auto* f = std::get_if<float>(&value)) {
            if (format.empty()) Numbers::Append(out, *f);
            else InvariantFormat::Append(out, *f, format);
        }
    } catch (const std::logic_error&) {
        // A pattern the invariant formatter does not know: the plain form instead.
        AppendNumber(out, value, {});
    }
}

}  // namespace

std::string LocalizedString::RawText() const {
    const Localization* tables = Localization::Current();
    if (tables == nullptr || IsEmpty()) return {};
    const std::string* text = tables->FindEntry(table_, entry_);
    return text != nullptr ? *text : std::string();
}

// Scans to the end but keeps the first match, so in "{N:int} {N:float}" the type of N is Int.
std::optional<LocalVariableType> LocalizedString::DeclaredType(std::string_view text, std::string_view name) const {
    std::optional<LocalVariableType> found;
    Scan(text, [](std::string_view) {}, [&](const Placeholder& p, std::string_view) {
        if (!found && !p.isArgument && p.name == name) found = p.type;
    });
    return found;
}

std::optional<LocalVariableType> LocalizedString::VariableType(std::string_view name) const {
    const Localization* tables = Localization::Current();
    if (tables == nullptr || IsEmpty()) return std::nullopt;
    const std::string* text = tables->FindEntry(table_, entry_);
    if (text == nullptr) return std::nullopt;
    return DeclaredType(*text, name);
}

bool LocalizedString::Set(std::string_view name, LocalVariableType type, Value value) {
    // An undeclared name, a missing entry or absent tables give an empty optional, which equals no
    // type, so these cases are refused here too.
    if (VariableType(name) != type) return false;
    for (auto& v : variables_) {
        if (v.name == name) {
            v.value = std::move(value);
            return true;
        }
    }
    variables_.push_back({std::string(name), std::move(value)});
    return true;
}

bool LocalizedString::SetString(std::string_view name, std::string value) {
    return Set(name, LocalVariableType::String, std::move(value));
}
bool LocalizedString::SetInt(std::string_view name, std::int32_t value) { return Set(name, LocalVariableType::Int, value); }
bool LocalizedString::SetFloat(std::string_view name, float value) { return Set(name, LocalVariableType::Float, value); }
bool LocalizedString::SetBool(std::string_view name, bool value) { return Set(name, LocalVariableType::Bool, value); }

const LocalizedString::Value* LocalizedString::FindValue(std::string_view name) const {
    for (const auto& v : variables_)
        if (v.name == name) return &v.value;
    return nullptr;
}

std::string LocalizedString::Format(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    Scan(text, [&](std::string_view run) { out += run; }, [&](const Placeholder& p, std::string_view raw) {
        if (p.isArgument) {
            if (p.index < arguments_.size()) out += arguments_[p.index];
            else out += raw;
            return;
        }
        const Value* value = FindValue(p.name);
        if (value == nullptr) {
            out += raw;
            return;
        }
        // The stored value's type decides, not the one this text declares: values survive a locale
        // change, so an int 5 set earlier still prints "5" where the new text says "{N}".
        switch (TypeOf(*value)) {
            case LocalVariableType::String: out += std::get<std::string>(*value); break;
            case LocalVariableType::Bool: out += std::get<bool>(*value) ? "True" : "False"; break;
            case LocalVariableType::Int:
            case LocalVariableType::Float: AppendNumber(out, *value, p.format); break;
        }
    });
    return out;
}

std::string LocalizedString::GetLocalizedString(const Localization& tables) const {
    if (IsEmpty()) return {};
    const std::string* text = tables.FindEntry(table_, entry_);
    return text != nullptr ? Format(*text) : std::string();
}

std::string LocalizedString::GetLocalizedString() const {
    const Localization* tables = Localization::Current();
    return tables != nullptr ? GetLocalizedString(*tables) : std::string();
}

std::string LocalizedString::ArgumentText(std::int32_t value) { return Numbers::ToString(value); }
std::string LocalizedString::ArgumentText(std::int64_t value) { return Numbers::ToString(value); }
std::string LocalizedString::ArgumentText(float value) { return Numbers::ToString(value); }
std::string LocalizedString::ArgumentText(double value) { return Numbers::ToString(value); }

}  // namespace tapcast::platform
