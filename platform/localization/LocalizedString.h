#pragma once
// A reference to one entry of a string table, with the values that fill its placeholders.
//
// Placeholders in an entry's text:
//   {NAME}               a local variable of type string (NAME: a letter or "_", then letters,
//   {NAME:int}           digits or "_"), or of type int, float or bool;
//   {NAME:float}         a float is written in its shortest form ("1.5"), or with an
//   {NAME:float:F1}      invariant number pattern (platform/text/InvariantFormat.h);
//   {NAME:bool}          a bool as "True" / "False";
//   {0}, {1}, ...        the bound arguments, by position;
//   {{ and }}            a literal "{" and "}".
// Anything else between braces is plain text. A placeholder whose variable has no value yet
// (or whose argument is not bound) stays in the text as written, so a missing value shows.
//
// The variables of a string are the ones its entry's text declares, in the selected locale
// (with the tables' fallback). A variable is set only when the text declares it with that
// type: SetFloat("MULT", 2) does nothing for "{MULT}" (a string variable) or for a text
// without MULT. Set values are kept across entry and locale changes. When a name is
// declared twice with different types the first one counts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tapcast::platform {

class Localization;

enum class LocalVariableType { String, Int, Float, Bool };

class LocalizedString {
public:
    using Value = std::variant<std::string, std::int32_t, float, bool>;

    LocalizedString() = default;
    LocalizedString(std::string table, std::string entry) : table_(std::move(table)), entry_(std::move(entry)) {}

    const std::string& TableReference() const { return table_; }
    const std::string& EntryReference() const { return entry_; }
    void SetReference(std::string table, std::string entry) {
        table_ = std::move(table);
        entry_ = std::move(entry);
    }
    void SetEntry(std::string entry) { entry_ = std::move(entry); }
    bool IsEmpty() const { return table_.empty() || entry_.empty(); }

    // The entry's text before formatting, in the current tables' selected locale (empty when
    // missing or when there are no tables).
    std::string RawText() const;

    bool HasVariable(std::string_view name) const { return VariableType(name).has_value(); }
    std::optional<LocalVariableType> VariableType(std::string_view name) const;
    // True when the value was set (declared with that type).
    bool SetString(std::string_view name, std::string value);
    bool SetInt(std::string_view name, std::int32_t value);
    bool SetFloat(std::string_view name, float value);
    bool SetBool(std::string_view name, bool value);
    // The value set for a name, whatever the current text declares.
    const Value* FindValue(std::string_view name) const;

    // The positional arguments {0}, {1}, ...; numbers are written in their invariant form.
    void SetArguments(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }
    template <class... A>
    void BindArguments(const A&... args) {
        arguments_.clear();
        (arguments_.push_back(ArgumentText(args)), ...);
    }
    const std::vector<std::string>& Arguments() const { return arguments_; }

    // The text with its placeholders filled, from the current tables.
    std::string GetLocalizedString() const;
    std::string GetLocalizedString(const Localization& tables) const;

    // The formatting alone, for a given text.
    std::string Format(std::string_view text) const;

    static std::string ArgumentText(std::string_view text) { return std::string(text); }
    static std::string ArgumentText(const std::string& text) { return text; }
    static std::string ArgumentText(const char* text) { return text; }
    static std::string ArgumentText(std::int32_t value);
    static std::string ArgumentText(std::int64_t value);
    static std::string ArgumentText(float value);
    static std::string ArgumentText(double value);
    static std::string ArgumentText(bool value) { return value ? "True" : "False"; }

private:
    bool Set(std::string_view name, LocalVariableType type, Value value);
    std::optional<LocalVariableType> DeclaredType(std::string_view text, std::string_view name) const;

    struct Variable {
        std::string name;
        Value value;
    };

    std::string table_;
    std::string entry_;
    std::vector<Variable> variables_;
    std::vector<std::string> arguments_;
};

}  // namespace tapcast::platform
