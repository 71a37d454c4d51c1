#pragma once
// A picture in memory drawn by SDL's software renderer: no display, no video driver. The
// headless screenshots, the render tests and the benchmark draw into one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/RenderPalette.h"
#include "platform/render/SceneRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tapcast::platform::render {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Writes a surface as a PNG; false (and a console line) when it cannot.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file);

// What a picture file holds, for checks of written screenshots.
struct PictureSummary {
    int width = 0;
    int height = 0;
    std::size_t colours = 0;  // distinct RGBA values
};
// None when the file is not a picture SDL_image reads.
std::optional<PictureSummary> SummarisePicture(const std::filesystem::path& file);

class SoftwareCanvas {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    SoftwareCanvas(int width, int height, RenderPalette palette = RenderPalette::LoadDefault(), FontFiles fonts = {});
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Draw(const scene::Scene& scene);
    // The pixel at (x, y) from the top-left; transparent black outside.
    Rgba Pixel(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;
    SceneRenderer& Renderer() { return *scene_; }
    const SceneRenderer& Renderer() const { return *scene_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace tapcast::platform::render
