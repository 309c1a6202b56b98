#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/runtime/Event.h"
#include "platform/runtime/Input.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace tandix {

class Bitmap;
class Engine;
class GlSurface;

/// The desktop's stand-in for a phone: a resizable portrait window in which the mouse is a finger, Esc is the back key
/// and minimising sends the game to the background. So does losing the focus, unless the game runs in the background.
class Window {
public:
    /// Throws `FatalError` when there is no display or no OpenGL ES 3.0.
    explicit Window(const std::string& title);
    ~Window();

    /// In pixels, for the engine's configuration.
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    void SetIcon(const Bitmap& icon);

    /// Steps and draws frames until the window is closed or the game asks to quit, then shuts the engine down.
    void Run(Engine& engine);
    /// Brings a minimised or covered window to the front.
    void Raise();

    /// Raised before every frame, and once a second while the game is in the background.
    Event<> OnTick;

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame(Engine& engine);
    void Sleep(Engine& engine);
    void Handle(Engine& engine, const SDL_Event& event);
    void HandleWindow(Engine& engine, const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void SetMinimised(Engine& engine, bool isMinimised);
    void SetWindowFocus(Engine& engine, bool hasFocus);
    /// Tells the engine what the window's state comes to: paused in the background, focused or not.
    void Report(Engine& engine);
    void EndTouch(TouchPhase phase);
    void MeasureSize();
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<GlSurface> _surface;
    glm::ivec2 _size{0};
    Vec2 _pointer{0};
    bool _isTouching = false;
    bool _isMinimised = false;
    bool _hasWindowFocus = true;  // until the window system says otherwise
    bool _isInBackground = false;
    bool _isClosed = false;
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
};

}  // namespace tandix
