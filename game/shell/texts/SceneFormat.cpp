/*
 * Fills the one slot of a text format by a single-pass walk over its characters. The same walk
 * serves Check, which passes no output, and FillTo, which walks once dry and then again to write,
 * so the result is either the whole filled text or the bare value. Fill wraps FillTo with a string
 * of its own.
 */
#include "game/shell/texts/SceneFormat.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::shell {
namespace {

// Walks the format once, writing into `out` when given. Empty when it can be filled.
std::string_view Walk(std::string_view format, std::string_view value, std::string* out) {
    bool hasSlot = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{') {
            // Tested before the slot, so "{{0}}" is the literal text {0} and does not count as a
            // slot. substr stops at the end of the format, so a lone brace in last place matches
            // neither test and is refused.
            if (format.substr(i, 2) == "{{") {
                if (out != nullptr) out->push_back('{');
                i += 2;
                continue;
            }
            if (format.substr(i, 3) != "{0}") return "only the slot {0} can be filled";
            if (out != nullptr) out->append(value);
            hasSlot = true;
            i += 3;
            continue;
        }
        if (c == '}') {
            if (format.substr(i, 2) != "}}") return "a } without its {";
            if (out != nullptr) out->push_back('}');
            i += 2;
            continue;
        }
        if (out != nullptr) out->push_back(c);
        ++i;
    }
    if (!hasSlot) return "the slot {0} is missing";
    return {};
}

}  // namespace

std::optional<std::string> SceneFormat::Check(std::string_view format) {
    const std::string_view wrong = Walk(format, {}, nullptr);
    if (wrong.empty()) return std::nullopt;
    return std::string(wrong);
}

void SceneFormat::FillTo(std::string& out, std::string_view format, std::string_view value) {
    // Cleared before format and value are read, so neither may be a view of out's own text.
    out.clear();
    const std::string_view wrong = Walk(format, {}, nullptr);
    if (!wrong.empty()) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "SceneFormat: \"{}\" cannot be filled ({}); the value is shown bare",
                              format, wrong);
        out.append(value);
        return;
    }
    Walk(format, value, &out);
}

std::string SceneFormat::Fill(std::string_view format, std::string_view value) {
    std::string out;
    FillTo(out, format, value);
    return out;
}

}  // namespace tapcast::shell
