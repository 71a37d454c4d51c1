#pragma once
// The number an offer's discount badge shows: the share off the price as a whole percent.

#include <string>

namespace tapcast::shell {

class DiscountText {
public:
    // discount x 100 in single precision with no fraction digits: 0.35 gives "35", 0.5 "50".
    static std::string Percent(float discount);
};

}  // namespace tapcast::shell
