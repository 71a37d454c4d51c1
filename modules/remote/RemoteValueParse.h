#pragma once
// The parse rules of remote configuration values: a text from the SDK to an int, a bool or
// a float, or the reason it is not one. The remote side is outside the game's control, so a
// value is taken only when it is plainly one of the type and within the range the game can
// use; everything else keeps the game's own value.
//
//   int    blanks around allowed; an optional sign and decimal digits within int32; or the
//          exact texts "true" (1) and "false" (0).
//   bool   blanks around allowed; "true" or "false" in any letter case; or the exact texts
//          "1" (true) and "0" (false).
//   float  blanks around allowed; an optional sign, digits with an optional fraction ("." is
//          the decimal separator; "5." and ".5" too) and an optional exponent. Never the
//          process locale. Refused: no number ("1,5" too: a group separator would make it
//          15), NaN and infinities in any spelling, and magnitudes beyond the float range
//          (1e300). A value too small for a float reads as 0.
// An empty text is no value (Absent).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tapcast::modules {

enum class ERemoteValueStatus {
    Absent,         // no value: the default stays, nothing to report
    Accepted,
    Malformed,      // not a value of the type
    NonFinite,      // NaN or an infinity
    OutOfRange,     // beyond the type's range
    OutOfKeyRange,  // a number of the type, outside what the key allows
};

std::string_view RemoteValueStatusText(ERemoteValueStatus status);

template <class T>
struct RemoteParsed {
    ERemoteValueStatus Status = ERemoteValueStatus::Absent;
    T Value{};

    bool IsAccepted() const { return Status == ERemoteValueStatus::Accepted; }
};

// The inclusive range a key allows.
template <class T>
struct RemoteRange {
    T Min;
    T Max;
};

RemoteParsed<std::int32_t> ParseRemoteInt(std::string_view text, std::optional<RemoteRange<std::int32_t>> range = {});
RemoteParsed<bool> ParseRemoteBool(std::string_view text);
RemoteParsed<float> ParseRemoteFloat(std::string_view text, std::optional<RemoteRange<float>> range = {});

}  // namespace tapcast::modules
