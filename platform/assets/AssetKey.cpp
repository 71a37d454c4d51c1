/*
 * Judges asset keys by their text alone and then turns the accepted ones into paths under a root.
 * Resolve first runs Refusal, then compares the canonical paths, so the text rules and the file
 * system both have to agree before a path is handed out.
 */
#include "platform/assets/AssetKey.h"

#include <system_error>

#include <fmt/format.h>

namespace tapcast::platform {

namespace {

// Printable form of a key for messages: control bytes (the NUL among them) as \xNN.
std::string Printable(std::string_view key) {
    std::string out;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) out += fmt::format("\\x{:02X}", byte);
        else out += c;
    }
    return out;
}

bool HasParentPart(std::string_view key) {
    // Whole parts are compared, so "a/../b" is found while "a..b" passes.
    std::size_t start = 0;
    while (start <= key.size()) {
        const std::size_t end = key.find('/', start);
        const std::string_view part = key.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> AssetKey::Refusal(std::string_view key) {
    if (key.empty()) return std::string("Asset key is empty");
    const auto refuse = [&](std::string_view why) {
        return fmt::format("Asset key \"{}\" is refused: {}", Printable(key), why);
    };
    if (key.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    if (key.find('\\') != std::string_view::npos) return refuse("it holds a backslash");
    if (key.front() == '/' || key.front() == '~') return refuse("it is an absolute path");
    if (HasParentPart(key)) return refuse("it names a parent folder (\"..\")");
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetKey::Resolve(const std::filesystem::path& root, std::string_view key) {
    if (Refusal(key)) return std::nullopt;
    std::error_code error;
    // weakly_canonical follows links in the part of the path that exists and accepts a missing
    // tail, so a key without a file can still resolve.
    const auto base = std::filesystem::weakly_canonical(root, error);
    if (error) return std::nullopt;
    const auto file = std::filesystem::weakly_canonical(base / std::filesystem::path(key), error);
    if (error) return std::nullopt;
    // A symbolic link inside the data folder must not lead out of it either.
    const auto relative = file.lexically_relative(base);
    // With root /data, a file at /data2/x gives ../data2/x and is refused, where a plain prefix
    // test would let it through.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return file;
}

}  // namespace tapcast::platform
