#pragma once
// The purchase configuration and the product list of one A/B mode must agree: every product
// the game sells (an offer or one of its tracks, a gold pack, the piggy bank, a ticket pack
// sold in the store, an on-sale no-ads product) needs an entry in the product list, and the
// entry's content type has to match what its reward grants. Otherwise a purchase would be
// paid for, reported done and grant nothing, or grant no-ads without the matching event.

#include <string>
#include <string_view>

namespace tapcast::features {

class ConfigDonates;
class ConfigDonatesProducts;

class DonateProductsCheck {
public:
    DonateProductsCheck() = delete;

    // Empty when both agree; else the first disagreement in one line naming both files and
    // the product.
    static std::string Check(const ConfigDonates& donates, const ConfigDonatesProducts& products,
                             std::string_view donatesFile, std::string_view productsFile);
};

}  // namespace tapcast::features
