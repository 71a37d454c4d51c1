#pragma once
// Shaped text as textures, cached by content: one texture per (font, pixel size, text),
// drawn white and tinted when used, so a label that only changes colour or place makes no
// new texture. Runs are shaped whole by SDL_ttf with HarfBuzz (kerning, ligatures and the
// vowel signs of Devanagari need the whole run). Latin and Cyrillic use DejaVu Sans, a run
// with Devanagari Noto Sans Devanagari, both from the Debian font packages.
//
// Entries not used for kKeepFrames frames are released, so a text that changes every frame
// (a ticking counter) does not grow the cache.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace tapcast::platform::render {

enum class TextFace { Latin, LatinBold, Devanagari };

struct FontFiles {
    std::filesystem::path latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path latinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path devanagari = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf";
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (an empty run, a missing font)
    int width = 0;
    int height = 0;
};

class TextTextures {
public:
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr int kMaxPixelSize = 512;

    TextTextures(SDL_Renderer* renderer, FontFiles files);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The face a run of UTF-8 text needs.
    static TextFace FaceFor(std::string_view utf8, bool bold);
    // The white texture of a run at a pixel size (clamped to 1..kMaxPixelSize).
    TextTexture Get(TextFace face, int pixelSize, std::string_view utf8);
    // Marks the end of a drawn frame: releases what was not used lately.
    void EndFrame();

    std::uint64_t TexturesCreated() const { return created_; }
    std::size_t CachedCount() const { return entries_.size(); }

private:
    struct Entry {
        TextTexture text;
        std::uint64_t lastUsed = 0;
    };
    _TTF_Font* Font(TextFace face, int pixelSize);

    SDL_Renderer* renderer_;
    FontFiles files_;
    std::unordered_map<std::uint32_t, _TTF_Font*> fonts_;  // face << 16 | size
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // reused: a lookup of a cached run allocates nothing
    std::uint64_t frame_ = 0;
    std::uint64_t created_ = 0;
    bool fontWarned_ = false;
};

}  // namespace tapcast::platform::render
