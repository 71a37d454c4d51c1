#pragma once
// JSON form of the saved records: one member per field, named as the field. Reading leaves
// every field that the JSON lacks (or holds as null) at the value it already has, so a record
// read into a fresh object keeps its defaults for fields that an older build did not write.
//
//   struct ModelUpgrade { EUpgradeId Id{}; int32_t Lvl = 0; };
//   TAPCAST_RECORD_JSON(ModelUpgrade, Id, Lvl)
//
// declares to_json / from_json (found by argument-dependent lookup, so nlohmann and the
// binary serializer use them) and TapcastRecordFields, the list of (name, member) pairs.
// Stand at namespace scope, in the record's namespace. Enum fields are stored as their
// integer; optional fields as null when empty; time points as their tick count.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/values/PlixEnum.h"

namespace tapcast::shell::record_json {

template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
};

template <class T>
void Write(nlohmann::json& out, const T& value) {
    out = value;
}

template <class Clock, class Duration>
void Write(nlohmann::json& out, const std::chrono::time_point<Clock, Duration>& value) {
    out = static_cast<std::int64_t>(value.time_since_epoch().count());
}

template <class T>
void Write(nlohmann::json& out, const std::optional<T>& value) {
    if (value)
        Write(out, *value);
    else
        out = nullptr;
}

template <class T>
void Write(nlohmann::json& out, const std::vector<std::optional<T>>& values) {
    out = nlohmann::json::array();
    for (const auto& v : values) Write(out.emplace_back(), v);
}

// Reads a present, non-null value over `value`.
template <class T>
void Read(const nlohmann::json& in, T& value) {
    in.get_to(value);
}

template <class Clock, class Duration>
void Read(const nlohmann::json& in, std::chrono::time_point<Clock, Duration>& value) {
    value = std::chrono::time_point<Clock, Duration>(Duration(in.get<std::int64_t>()));
}

template <class T>
void Read(const nlohmann::json& in, std::optional<T>& value) {
    if (in.is_null()) {
        value.reset();
        return;
    }
    T item{};
    Read(in, item);
    value = std::move(item);
}

template <class T>
void Read(const nlohmann::json& in, std::vector<std::optional<T>>& values) {
    if (!in.is_array()) throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(in.type_name()), &in);
    values.clear();
    values.reserve(in.size());
    for (const auto& item : in) Read(item, values.emplace_back());
}

template <class T>
void ReadField(const nlohmann::json& in, const char* name, T& value) {
    const auto it = in.find(name);
    if (it == in.end()) return;
    if constexpr (requires { value.reset(); value.has_value(); }) {
        Read(*it, value);  // optional: null means empty
    } else {
        if (it->is_null()) return;
        Read(*it, value);
    }
}

template <class R, class Fields>
void WriteAll(nlohmann::json& out, const R& record, const Fields& fields) {
    out = nlohmann::json::object();
    std::apply([&](const auto&... f) { (Write(out[f.name], record.*(f.member)), ...); }, fields);
}

template <class R, class Fields>
void ReadAll(const nlohmann::json& in, R& record, const Fields& fields) {
    if (!in.is_object())
        throw nlohmann::json::type_error::create(302, "type must be object, but is " + std::string(in.type_name()), &in);
    std::apply([&](const auto&... f) { (ReadField(in, f.name, record.*(f.member)), ...); }, fields);
}

}  // namespace tapcast::shell::record_json

#define TAPCAST_DETAIL_RECORD_FIELD(T, m) \
    ::tapcast::shell::record_json::Field<T, decltype(T::m)> { #m, &T::m }

#define TAPCAST_RECORD_JSON(T, ...)                                                               \
    [[maybe_unused]] inline auto TapcastRecordFields(const T*) {                                  \
        return std::make_tuple(PLIX_DETAIL_FOR_EACH(TAPCAST_DETAIL_RECORD_FIELD, T, __VA_ARGS__)); \
    }                                                                                             \
    [[maybe_unused]] inline void to_json(nlohmann::json& out, const T& record) {                  \
        ::tapcast::shell::record_json::WriteAll(out, record, TapcastRecordFields(&record));       \
    }                                                                                             \
    [[maybe_unused]] inline void from_json(const nlohmann::json& in, T& record) {                 \
        ::tapcast::shell::record_json::ReadAll(in, record, TapcastRecordFields(&record));         \
    }

// A record without stored fields.
#define TAPCAST_RECORD_JSON_EMPTY(T)                                                              \
    [[maybe_unused]] inline void to_json(nlohmann::json& out, const T&) { out = nlohmann::json::object(); } \
    [[maybe_unused]] inline void from_json(const nlohmann::json& in, T&) {                        \
        if (!in.is_object())                                                                      \
            throw nlohmann::json::type_error::create(302, "type must be object, but is " + std::string(in.type_name()), &in); \
    }
