#pragma once
// One in-app product of the game. Its values come from the game's product configuration;
// `Id` is the name of the product's EDonateId value, which is also the store's product id.

#include <span>
#include <string>
#include <string_view>

#include "modules/payments/EProductType.h"
#include "modules/payments/IAPContentType.h"

namespace tapcast::modules {

class GameProduct {
public:
    std::string Id;
    double FallbackPrice = 0.0;  // US dollars, shown when the store gives no price
    std::string AppleId;
    std::string GoogleId;
    EProductType Type = EProductType::Consumable;
    modules::IAPContentType IAPContentType = modules::IAPContentType::NoAds;

    // "Product: Type = {0} | IAPContentType = {1} | Id = {2}"
    std::string ToString() const;
};

class GameProductExtensions {
public:
    // The first product with that id (exact comparison); throws std::runtime_error
    // "there is no game product with provided product ID" when none has it.
    static const GameProduct& GetById(std::span<const GameProduct> products, std::string_view productId);
    static const std::string& GetStoreSpecificId(std::span<const GameProduct> products, std::string_view productId);
};

}  // namespace tapcast::modules
