/*
 * Finds products by id in a caller's list and formats one as text.
 */
#include "modules/payments/GameProduct.h"

#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::modules {

std::string GameProduct::ToString() const {
    return fmt::format("Product: Type = {} | IAPContentType = {} | Id = {}", plix::EnumToString(Type),
                       plix::EnumToString(IAPContentType), Id);
}

const GameProduct& GameProductExtensions::GetById(std::span<const GameProduct> products, std::string_view productId) {
    // With duplicate ids the earliest entry wins; an empty list ends in the throw.
    for (const auto& product : products)
        if (product.Id == productId) return product;
    throw std::runtime_error("there is no game product with provided product ID");
}

const std::string& GameProductExtensions::GetStoreSpecificId(std::span<const GameProduct> products,
                                                             std::string_view productId) {
    // The reference points into the caller's products, so it is valid no longer than they are; an
    // unknown id throws from GetById.
    return GetById(products, productId).GoogleId;
}

}  // namespace tapcast::modules
