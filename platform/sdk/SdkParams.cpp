/*
 * Writes event parameters as compact JSON text by appending to one string. SdkParamsToJson and
 * SdkParamTypesToJson walk the same list in the same order, so entry i of the types array belongs
 * to member i of the object. Names and text values go through AppendJsonQuoted, which does the
 * escaping.
 */
#include "platform/sdk/SdkParams.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/text/Numbers.h"

namespace tapcast::platform {

void AppendJsonQuoted(std::string& out, std::string_view text) {
    // The replace handler matters: with the library's default one, dump throws on bytes that are
    // not UTF-8.
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonQuoted(std::string_view text) {
    std::string out;
    AppendJsonQuoted(out, text);
    return out;
}

namespace {

// A template, so that a float reaches Numbers::Append as a float and is not widened first.
template <class F>
void AppendNumber(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    Numbers::Append(out, value);
}

}  // namespace

std::string SdkParamsToJson(const SdkParams& params) {
    std::string out = "{";
    bool first = true;
    for (const SdkParam& param : params) {
        if (!first) out += ',';
        first = false;
        AppendJsonQuoted(out, param.name);
        out += ':';
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Chosen at compile time by the exact type held; the last branch is left with
                // float and double.
                if constexpr (std::is_same_v<V, bool>) out += v ? "true" : "false";
                else if constexpr (std::is_same_v<V, std::string>) AppendJsonQuoted(out, v);
                else if constexpr (std::is_same_v<V, std::int32_t>) Numbers::Append(out, v);
                else AppendNumber(out, v);
            },
            param.value);
    }
    out += '}';
    return out;
}

// For {"area", 3} and {"k", 1.5f} the result is ["int","float"].
std::string SdkParamTypesToJson(const SdkParams& params) {
    std::string out = "[";
    bool first = true;
    for (const SdkParam& param : params) {
        if (!first) out += ',';
        first = false;
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>) out += "\"bool\"";
                else if constexpr (std::is_same_v<V, std::string>) out += "\"text\"";
                else if constexpr (std::is_same_v<V, std::int32_t>) out += "\"int\"";
                else if constexpr (std::is_same_v<V, float>) out += "\"float\"";
                else out += "\"double\"";
            },
            param.value);
    }
    out += ']';
    return out;
}

}  // namespace tapcast::platform
