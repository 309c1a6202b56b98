/*
 * Runs the desktop window: it collects SDL events, passes them on as touches, keys and text, and
 * steps and draws the engine at a steady pace. Run drains the events, then either renders a frame
 * or, in the background, waits for the next event. Minimising and focus changes meet in Report,
 * which alone decides whether the engine is paused. Touch state is shared between the mouse and
 * window handlers, so that a press cut short by a focus change is cancelled.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <thread>

#include "platform/render/GlSurface.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"

namespace tandix {
namespace {

constexpr glm::ivec2 UsualSize{540, 960};
constexpr glm::ivec2 SmallestSize{270, 480};
constexpr int TitleBarHeight = 60;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool withControl = false;
};

// The stated size has to match the entries: a spare element would be zero-filled, and code 0 is
// SDLK_UNKNOWN, so unrecognised keys would trigger it. Each key code appears once, which lets
// HandleKey go through the whole table without sending a key twice.
constexpr std::array<KeyBinding, 12> KeyBindings = {{
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_c, Key::Copy, true},
    {SDLK_v, Key::Paste, true},
}};

void ShrinkToFitDisplay(SDL_Window* window) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    if (usable.h >= UsualSize.y) return;
    // Leaves room for the title bar but does not go below the smallest size. With 728 usable rows
    // the height is 668 and the width 668 * 540 / 960 = 375; dividing first would give 0 in
    // integers.
    const int height = std::max(usable.h - TitleBarHeight, SmallestSize.y);
    SDL_SetWindowSize(window, height * UsualSize.x / UsualSize.y, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

Window::Window(const std::string& title) {
    // Lets the click that brings the window to the front also count as a press in the game. Both
    // hints are set before the window is created, as SDL may read them at that point.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::string error;
    _surface = GlSurface::OpenWindow(title, UsualSize.x, UsualSize.y, error);
    if (!_surface) throw FatalError("Cannot open a window with OpenGL ES 3.0: " + error);
    SDL_SetWindowMinimumSize(_surface->NativeWindow(), SmallestSize.x, SmallestSize.y);
    ShrinkToFitDisplay(_surface->NativeWindow());
    // The swap interval applies to the current GL context, so the surface is activated first.
    // Under software rendering there is no wait for the display, and the sleep in RunFrame alone
    // sets the pace.
    SDL_GL_SetSwapInterval(_surface->Activate().IsSoftware() ? 0 : 1);
    SDL_StartTextInput();
    // Measured after the window may have shrunk, so Width and Height are right before Run starts.
    MeasureSize();
}

// Defined here because destroying the unique_ptr needs the full GlSurface type, which the header
// only declares.
Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
    // SDL wants writable pixels and its surface only points at them, so the copy must outlive the
    // surface. SDL_SetWindowIcon takes its own copy, after which both can go.
    Bitmap copy = icon;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.Pixels().data(), copy.Width(), copy.Height(), 32,
                                                              copy.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_surface->NativeWindow(), surface);
    SDL_FreeSurface(surface);
}

void Window::Raise() {
    // Restoring is limited to the minimised case, as it would also bring a maximised window back
    // to its normal size.
    if (_isMinimised) SDL_RestoreWindow(_surface->NativeWindow());
    SDL_RaiseWindow(_surface->NativeWindow());
}

void Window::Run(Engine& engine) {
    Screen::Resize(_size.x, _size.y);
    _lastFrame = _nextFrame = Clock::now();
    while (true) {
        // A close event stops the draining at once, so later events do not reach an engine about
        // to shut down.
        for (SDL_Event event; !_isClosed && SDL_PollEvent(&event);) Handle(engine, event);
        if (_isClosed || engine.app.isQuitRequested) break;
        OnTick.Raise();
        if (_isInBackground) {
            Sleep(engine);
        } else {
            RunFrame(engine);
        }
    }
    // Hidden first, so no frozen picture stays on screen during the shutdown.
    SDL_HideWindow(_surface->NativeWindow());
    engine.Shutdown();
}

void Window::RunFrame(Engine& engine) {
    const Clock::time_point now = Clock::now();
    // The step length is measured from the start of the previous frame to the start of this one,
    // so it includes drawing and sleeping.
    engine.Step(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
    Global<Renderer>().DrawFrame(_surface->Activate());
    SDL_GL_SwapWindow(_surface->NativeWindow());
    (Application::KeepsScreenOn() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();

    // Frames keep to a steady beat, but one that ran late is not made up for.
    const auto interval = std::chrono::microseconds(1'000'000 / std::max(Application::TargetFrameRate(), 1));
    // At 60 frames a second the interval is 16,666 microseconds. A frame that takes 40 ms is
    // already past its slot, so the next slot becomes now and the beat continues from there. A
    // target rate of 0 counts as 1, which avoids a division by zero.
    _nextFrame = std::max(_nextFrame + interval, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

void Window::Sleep(Engine& engine) {
    constexpr int LongestWaitMs = 1000;
    if (SDL_Event event; SDL_WaitEventTimeout(&event, LongestWaitMs)) Handle(engine, event);
    // Resetting both times keeps the wait out of the first frame's step and out of its pacing.
    _lastFrame = _nextFrame = Clock::now();
}

void Window::Handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(engine, event.window); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_MOUSEWHEEL: Input::PushWheel(event.wheel.preciseY, _pointer); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        default: break;
    }
}

void Window::HandleWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetMinimised(engine, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetMinimised(engine, false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetWindowFocus(engine, false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetWindowFocus(engine, true); break;
        case SDL_WINDOWEVENT_EXPOSED:
            // A game that stands still still shows its last frame when another window uncovers it.
            if (_isInBackground && !_isMinimised) {
                Global<Renderer>().DrawFrame(_surface->Activate());
                SDL_GL_SwapWindow(_surface->NativeWindow());
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event's own size is in window units, so the drawable is measured again in
            // pixels.
            MeasureSize();
            Screen::Resize(_size.x, _size.y);
            break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Kept up to date without a press too, because wheel events use it as their position.
        _pointer = ToScreen(event.motion.x, event.motion.y);
        if (_isTouching) Input::PushTouch(TouchPhase::Moved, _pointer);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    _pointer = ToScreen(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONUP) return EndTouch(TouchPhase::Ended);
    // A second press without a release between them does not begin another touch.
    if (!std::exchange(_isTouching, true)) Input::PushTouch(TouchPhase::Began, _pointer);
}

void Window::HandleKey(const SDL_KeyboardEvent& event) {
    const bool withControl = (event.keysym.mod & KMOD_CTRL) != 0;
    for (const KeyBinding& binding : KeyBindings) {
        // Only bindings that ask for Ctrl check it, so plain C is not a copy and arrives as typed
        // text instead.
        if (binding.code != event.keysym.sym || (binding.withControl && !withControl)) continue;
        // Holding Esc must not close one popup after the other.
        if (!event.repeat || binding.key != Key::Back) Input::PushKey(binding.key);
    }
}

void Window::SetMinimised(Engine& engine, bool isMinimised) {
    if (std::exchange(_isMinimised, isMinimised) == isMinimised) return;
    Report(engine);
}

void Window::SetWindowFocus(Engine& engine, bool hasFocus) {
    // The release may go to another window, so the touch is ended here, even when the game keeps
    // running without focus.
    EndTouch(TouchPhase::Canceled);
    _hasWindowFocus = hasFocus;
    Report(engine);
}

void Window::Report(Engine& engine) {
    // A game allowed to run in the background keeps stepping after losing focus, yet is still told
    // that it has none. Minimising pauses it in either case.
    const bool isInBackground = _isMinimised || (!_hasWindowFocus && !Application::RunsInBackground());
    if (std::exchange(_isInBackground, isInBackground) != isInBackground) {
        EndTouch(TouchPhase::Canceled);
        engine.SetPaused(isInBackground);
    }
    engine.SetFocus(_hasWindowFocus && !_isMinimised);
}

void Window::EndTouch(TouchPhase phase) {
    // Clearing the flag as it is read gives each started touch one ending: a release after a
    // cancel sends nothing.
    if (std::exchange(_isTouching, false)) Input::PushTouch(phase, _pointer);
}

void Window::MeasureSize() {
    SDL_GL_GetDrawableSize(_surface->NativeWindow(), &_size.x, &_size.y);
    // A window may report a size of 0; the floor of 1 keeps later divisions by the size valid.
    _size = glm::max(_size, 1);
}

// On a dense display the mouse is measured in larger units than the picture.
Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_surface->NativeWindow(), &points.x, &points.y);
    // Flips y to count from the bottom and aims at the middle of the unit. In a 540 by 960 window
    // with a 1080 by 1920 drawable, the top left (0, 0) becomes (0.5, 959.5) and then (1, 1919).
    return Vec2(x + 0.5f, points.y - y - 0.5f) * Vec2(_size) / Vec2(glm::max(points, 1));
}

}  // namespace tandix
