#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/Gpu.h"

struct SDL_Window;

namespace tandix {

/// An OpenGL ES 3.0 context and the window it belongs to.
class GlSurface {
public:
    /// A resizable window with depth and stencil. Null, with the reason in `error`, when there is no display or GL.
    static std::unique_ptr<GlSurface> OpenWindow(const std::string& title, int width, int height, std::string& error);
    /// Needs no display; good for drawing into render targets only.
    static std::unique_ptr<GlSurface> OpenOffscreen(std::string& error);

    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    /// Makes the context current.
    Gpu& Activate();
    SDL_Window* NativeWindow() const { return _window; }

private:
    GlSurface() = default;
    static std::unique_ptr<GlSurface> Open(const std::string& title, int width, int height, unsigned flags,
                                           std::string& error);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<Gpu> _gpu;
};

}  // namespace tandix
