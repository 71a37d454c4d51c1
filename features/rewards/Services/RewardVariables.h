#pragma once
// The numbers a supply's description text is filled with, as the texts' string variables
// {VAL}, {MINS}, {SECS} and {HOURS} take them.

#include <string>

namespace tapcast::features {

struct RewardVariables {
    std::string VAL;
    std::string MINS;
    std::string SECS;
    std::string HOURS;

    friend bool operator==(const RewardVariables&, const RewardVariables&) = default;
};

}  // namespace tapcast::features
