/*
 * Renders a purchase result as labelled multi-line text for log output.
 */
#include "modules/payments/PurchaseResult.h"

#include <fmt/format.h>

#include "modules/payments/PaymentsText.h"
#include "platform/text/Numbers.h"

namespace tapcast::modules {

std::string PurchaseResult::ToString() const {
    using payments_text::BoolText;
    // The eight placeholders are filled by position, and the receipt, transaction and token labels
    // have none. A new field needs its argument at the matching place in the list.
    return fmt::format(
        "PurchaseResult: \n Status: {}\n ProductId: {}\n IsRestoredPurchase: {}\n LocalizedCurrencyISO: {}"
        "\n LocalizedPrice: {}\n IsPriceGetError: {}\n Receipt: \n TransactionId: \n PurchaseToken: "
        "\n StoreSpecificProductId: {}\n Error: {}",
        plix::EnumToString(Status), ProductId, BoolText(IsRestoredPurchase), LocalizedCurrencyISO,
        platform::Numbers::ToString(LocalizedPrice), BoolText(IsPriceGetError), StoreSpecificProductId, Error);
}

}  // namespace tapcast::modules
