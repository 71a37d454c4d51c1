/*
 * Keeps a surface in memory as the target of a software renderer, so a drawn scene can be read
 * back as pixels or a PNG. Draw passes the scene to the SceneRenderer and then presents, and Pixel
 * and SavePng read that same surface. SummarisePicture works from a file alone and shares no state
 * with the canvas.
 */
#include "platform/render/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <unordered_set>

#include "platform/console/Console.h"

namespace tapcast::platform::render {

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file) {
    if (surface == nullptr) return false;
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        Console::LogError("screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<PictureSummary> SummarisePicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return std::nullopt;
    // Palette and 24-bit files become one 32-bit value per pixel, so equal colours compare equal;
    // three red pixels and one blue count as 2.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
    PictureSummary summary{rgba->w, rgba->h, 0};
    std::unordered_set<std::uint32_t> colours;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
    }
    summary.colours = colours.size();
    SDL_FreeSurface(rgba);
    return summary;
}

SoftwareCanvas::SoftwareCanvas(int width, int height, RenderPalette palette, FontFiles fonts)
    : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("software canvas: the size must be positive");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) throw std::runtime_error(std::string("software canvas: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        // A throwing constructor never reaches the destructor, so the surface is released here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("software canvas: ") + SDL_GetError());
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, std::move(palette), std::move(fonts));
}

SoftwareCanvas::~SoftwareCanvas() {
    scene_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface and so goes before it.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareCanvas::Draw(const scene::Scene& scene) {
    scene_->Draw(scene);
    // Presenting flushes SDL's queued draw commands; before that the surface may lack them.
    SDL_RenderPresent(renderer_);
}

Rgba SoftwareCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Rows are stepped by pitch, which may exceed width * 4. RGBA32 fixes the byte order as r, g,
    // b, a on any endianness.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& file) const { return render::SavePng(surface_, file); }

}  // namespace tapcast::platform::render
