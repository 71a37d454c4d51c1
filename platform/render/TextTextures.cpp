/*
 * Turns runs of text into white textures and keeps them by face, size and content. FaceFor picks
 * the face, Get returns the cached texture or renders one with a font that is opened once per face
 * and size, and EndFrame advances the frame counter by which old entries are dropped. The textures
 * belong to the renderer passed in, so this object must be destroyed before it.
 */
#include "platform/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "platform/console/Console.h"

namespace tapcast::platform::render {

namespace {

bool IsDevanagari(char32_t c) { return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF); }

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, FontFiles files) : renderer_(renderer), files_(std::move(files)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("text rendering: ") + TTF_GetError());
}

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.text.texture != nullptr) SDL_DestroyTexture(entry.text.texture);
    // Fonts must be closed while SDL_ttf is still initialised; TTF_Quit balances the constructor's
    // TTF_Init, which SDL_ttf counts.
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    TTF_Quit();
}

TextFace TextTextures::FaceFor(std::string_view utf8, bool bold) {
    // Devanagari's code points all take three bytes in UTF-8: E0 A4 xx / E0 A5 xx, and
    // EA A3 Ax..Bx for the extended block.
    for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if ((b0 & 0xF0) != 0xE0) continue;
        // Joins the payload bits of a three-byte sequence: E0 A4 95 gives 0x000 | 0x900 | 0x15 =
        // U+0915, which is Devanagari. One such character decides the face for the whole run, even
        // when bold is asked for.
        const char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) |
                           (static_cast<char32_t>(static_cast<unsigned char>(utf8[i + 1]) & 0x3F) << 6) |
                           static_cast<char32_t>(static_cast<unsigned char>(utf8[i + 2]) & 0x3F);
        if (IsDevanagari(c)) return TextFace::Devanagari;
    }
    return bold ? TextFace::LatinBold : TextFace::Latin;
}

_TTF_Font* TextTextures::Font(TextFace face, int pixelSize) {
    // Get clamps the size to 512, so it stays within the low 16 bits and cannot touch the face.
    const std::uint32_t key = (static_cast<std::uint32_t>(face) << 16) | static_cast<std::uint32_t>(pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::filesystem::path& file =
        face == TextFace::Devanagari ? files_.devanagari : face == TextFace::LatinBold ? files_.latinBold : files_.latin;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        if (!fontWarned_) Console::LogError("text rendering: cannot open " + file.string() + ": " + TTF_GetError());
        fontWarned_ = true;
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, face == TextFace::Devanagari ? "Deva" : "Latn");
    }
    // A null font is stored too, so a file that failed to open is not tried again at that face and
    // size.
    fonts_.emplace(key, font);
    return font;
}

TextTexture TextTextures::Get(TextFace face, int pixelSize, std::string_view utf8) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (utf8.empty()) return {};
    key_.clear();
    key_.push_back(static_cast<char>('0' + static_cast<int>(face)));
    key_.append(std::to_string(pixelSize));  // small: kept inside the string's own buffer
    // Without the separator, size 2 with "4x" and size 24 with "x" would share a key.
    key_.push_back('\x1f');
    key_.append(utf8);
    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.text;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = Font(face, pixelSize)) {
        const std::string text(utf8);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface != nullptr) {
            entry.text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.text.width = surface->w;
            entry.text.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.text.texture != nullptr) {
                SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
                ++created_;
            }
        }
    }
    // Failures are cached as well, with a null texture, so a run that cannot be rendered is not
    // attempted every frame.
    return entries_.emplace(key_, entry).first->second.text;
}

void TextTextures::EndFrame() {
    ++frame_;
    // The sweep runs only every 120 frames, so an entry may outlive the limit: one last used at
    // frame 1 is 119 old at frame 120 and stays, then goes at frame 240.
    if (frame_ % kKeepFrames != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.text.texture != nullptr) SDL_DestroyTexture(it->second.text.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tapcast::platform::render
