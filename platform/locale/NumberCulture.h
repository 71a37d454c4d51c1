#pragma once
// The rules of a number culture, as a value. Number texts on this platform are always written
// by platform/text (InvariantFormat, Numbers) with the invariant rules, whatever the process
// locale says; a culture value records which rules are in force, so a module that "installs"
// a culture does it here and never through setlocale.

#include <string_view>

namespace tapcast::platform {

struct NumberCulture {
    std::string_view decimalSeparator = ".";
    std::string_view groupSeparator = ",";
    std::string_view percentSymbol = "%";
    // 0: "n %" / "-n %" (the invariant culture's own); 1: "n%" / "-n%".
    int percentPositivePattern = 0;
    int percentNegativePattern = 0;

    static NumberCulture Invariant() { return {}; }
    bool operator==(const NumberCulture&) const = default;
};

}  // namespace tapcast::platform
