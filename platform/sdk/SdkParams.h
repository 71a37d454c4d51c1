#pragma once
// The typed parameters of one analytics, attribution or mission event and their JSON text.
// The order of the parameters is kept; the text of no parameters is "{}".
//
//   SdkParams params{{"area", 3}, {"offer", "welcome"}, {"k", 1.5f}};
//   SdkParamsToJson(params)   // {"area":3,"offer":"welcome","k":1.5}
//
// Numbers are written locale-free; a float is written as the shortest text of the float
// itself (0.1f is 0.1, not its widened double). JSON has no NaN or infinity: those are null.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tapcast::platform {

struct SdkParam {
    using Value = std::variant<std::int32_t, bool, float, double, std::string>;

    std::string name;
    Value value;

    SdkParam(std::string paramName, std::int32_t v) : name(std::move(paramName)), value(v) {}
    SdkParam(std::string paramName, bool v) : name(std::move(paramName)), value(v) {}
    SdkParam(std::string paramName, float v) : name(std::move(paramName)), value(v) {}
    SdkParam(std::string paramName, double v) : name(std::move(paramName)), value(v) {}
    SdkParam(std::string paramName, std::string v) : name(std::move(paramName)), value(std::move(v)) {}
    SdkParam(std::string paramName, std::string_view v) : name(std::move(paramName)), value(std::string(v)) {}
    SdkParam(std::string paramName, const char* v) : name(std::move(paramName)), value(std::string(v)) {}

    bool operator==(const SdkParam&) const = default;
};

using SdkParams = std::vector<SdkParam>;

// One JSON object; a name given twice is written twice (the reader keeps the last).
std::string SdkParamsToJson(const SdkParams& params);
// The type of each value, in the parameters' order, as one JSON array: "int", "bool",
// "float", "double" or "text". A whole float and an int read the same in the object above.
std::string SdkParamTypesToJson(const SdkParams& params);

// A JSON string literal of the text, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonQuoted(std::string_view text);
void AppendJsonQuoted(std::string& out, std::string_view text);

}  // namespace tapcast::platform
