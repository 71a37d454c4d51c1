/*
 * Loads the attribution tokens from a JSON file and checks them strictly: the result is an empty
 * string on success, otherwise a message naming the file and the first problem found.
 */
#include "features/analytics/AnalyticsManagerConfig.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tapcast::features {

namespace {

constexpr const char* kField = "AreaAttributionTokens";

bool IsToken(const std::string& token) {
    if (token.size() != AnalyticsManagerConfig::TokenLength) return false;
    for (const char c : token)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

std::string AnalyticsManagerConfig::LoadAreaTokens(const std::filesystem::path& file) {
    // Emptied first, so a failed load leaves blank tokens, not those of an earlier load.
    AreaAttributionTokens = {};
    const std::string name = file.filename().string();
    std::ifstream in(file);
    if (!in) return fmt::format("{}: the file cannot be read", name);
    // The false turns parse exceptions off; malformed text yields a discarded value, tested next.
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fmt::format("{}: not a JSON object", name);
    const auto it = root.find(kField);
    if (it == root.end() || !it->is_array()) return fmt::format("{}: {} must be an array of tokens", name, kField);
    if (it->size() != AreaTokensCount)
        return fmt::format("{}: {} holds {} tokens, {} wanted", name, kField, it->size(), AreaTokensCount);
    // Tokens gather in a local array, so a bad one at index 3 does not leave the first three in
    // the config.
    std::array<std::string, AreaTokensCount> tokens;
    for (std::size_t i = 0; i < AreaTokensCount; ++i) {
        const nlohmann::json& token = (*it)[i];
        if (!token.is_string() || !IsToken(token.get<std::string>()))
            return fmt::format("{}: {}[{}] must be {} lowercase letters or digits, not {}", name, kField, i, TokenLength,
                               token.dump());
        tokens[i] = token.get<std::string>();
    }
    AreaAttributionTokens = std::move(tokens);
    return {};
}

}  // namespace tapcast::features
