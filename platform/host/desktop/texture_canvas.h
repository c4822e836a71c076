#pragma once

#include "platform/base/surface.h"
#include "platform/window/window_canvas.h"

#include <SDL_render.h>
#include <memory>

namespace platform {

// A surface of the window's size in output pixels, shown through a renderer's streaming texture:
// for video drivers with no framebuffer of their own (Wayland), and for outputs of a higher
// density than the window's size in points, where it draws at the output's density rather than
// leaving the compositor to enlarge a picture of half the size.
class TextureCanvas final : public WindowCanvas {
public:
    explicit TextureCanvas(SDL_Window* window);

    Surface surface() override;
    void show(std::span<const SDL_Rect> changed) override;

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    std::unique_ptr<SDL_Renderer, RendererDeleter> m_renderer;
    std::unique_ptr<SDL_Texture, TextureDeleter> m_texture;
    SurfacePtr m_pixels;
};

}
