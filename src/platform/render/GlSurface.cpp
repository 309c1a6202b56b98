/*
 * Opens an OpenGL ES 3.0 context through SDL, in a visible window or on the offscreen driver, and
 * ties window and context to one object's lifetime. The two public openers only choose driver and
 * flags; Open does the shared work and reports failure as null plus a message. The Gpu is made by
 * the first Activate, because its constructor calls GL and needs the context to be current.
 */
#include "platform/render/GlSurface.h"

#include <SDL.h>
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#endif

namespace tandix {
namespace {

// SDL reads these attributes when it creates the window and context, so they must be set before
// both.
void RequestGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // cameras draw into targets of their own
}

/// GL drivers hold some memory in static variables for good. Once they are unloaded, the leak check would report it.
void KeepDriversLoadedForLeakCheck() {
#if __has_feature(address_sanitizer)
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    // Names are gathered first and opened after the walk, so the loader is not re-entered from its
    // own callback. RTLD_NOLOAD loads nothing new; with RTLD_NODELETE it pins what is already
    // there.
    dl_iterate_phdr(note, &libraries);
    for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

std::unique_ptr<GlSurface> GlSurface::OpenWindow(const std::string& title, int width, int height, std::string& error) {
#ifndef __ANDROID__
    // Left to itself, SDL falls back to a window that nobody can see. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    return Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
}

std::unique_ptr<GlSurface> GlSurface::OpenOffscreen(std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats the SDL_VIDEODRIVER environment variable. The reset below leaves the
    // choice open for a later window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    auto surface = Open("", 1, 1, SDL_WINDOW_HIDDEN, error);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return surface;
}

std::unique_ptr<GlSurface> GlSurface::Open(const std::string& title, int width, int height, unsigned flags,
                                           std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("there is no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Created only after the subsystem started, so the destructor's SDL_QuitSubSystem matches one
    // successful init, on the failing path too.
    std::unique_ptr<GlSurface> surface(new GlSurface);
    RequestGlEs3();
    surface->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | flags);
    if (surface->_window) surface->_context = SDL_GL_CreateContext(surface->_window);
    if (surface->_context) return surface;
    // Read before `surface` is destroyed, since its destructor calls SDL and could replace the
    // message.
    error = SDL_GetError();
    return nullptr;
}

GlSurface::~GlSurface() {
    KeepDriversLoadedForLeakCheck();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Gpu& GlSurface::Activate() {
    SDL_GL_MakeCurrent(_window, _context);
    if (!_gpu) _gpu.emplace();
    return *_gpu;
}

}  // namespace tandix
