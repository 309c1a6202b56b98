#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/WallClock.h"

namespace tandix {

class World;

/// Everything that a run takes from outside. The same values and the same input give the same run.
struct EngineConfig {
    std::filesystem::path dataFolder;
    std::string version = "1.0.0";
    bool headless = true;
    bool verbose = false;
    int width = 540, height = 960;
    Rect safeArea;  // empty: the whole screen
    uint64_t seed = 1;
    std::optional<int64_t> virtualNow;  // unix seconds; the wall clock then moves with the frames
    std::string timeZone;               // empty: the system's
};

/// One run of the game, driven by a host: the window, the driver or a test. There is one at a time.
/// Game code does not use this class but `Time`, `Application`, `Scenes` and the like, which stand on it.
class Engine {
public:
    /// Throws `FatalError` when the data folder cannot be written.
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();
    static bool IsMainThread();

    const EngineConfig& Config() const { return _config; }
    World& GetWorld() { return *_world; }

    /// Runs one frame, without drawing it. `realDelta` is the seconds since the last one.
    void Step(float realDelta);

    // What the device reports. Repeats are ignored.
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    void DeliverLink(const std::string& url);
    /// Pause, focus loss and quit, once each, and then the work that was waiting for the end of the frame.
    void Shutdown();

    void* FindGlobal(size_t index) const { return index < _globalByIndex.size() ? _globalByIndex[index] : nullptr; }
    void StoreGlobal(size_t index, void* object, void (*destroy)(void*));

    struct TimeState {
        float delta = 0, realDelta = 0, scale = 1;
        bool isHeld = false;
        double now = 0, realNow = 0;
        double unstepped = 0;  // game time that no fixed step has covered yet
        int64_t frame = 0;
    } time;

    struct AppState {
        bool hasFocus = true, isPaused = false, isQuitRequested = false, hasQuit = false, keepsScreenOn = false;
        bool runsInBackground = true;
        int targetFrameRate = 60;
        std::string lastLink;
        Event<bool> onFocus, onPause;
        Event<> onQuit, onSuspend;
        Event<const std::string&> onLink;
    } app;

    std::shared_ptr<ClockSource> clock;
    FrameEvents frameEvents;
    Event<LogType, const std::string&> OnLogLine;

private:
    struct GlobalEntry {
        size_t index;
        void* object;
        void (*destroy)(void*);
    };

    void AdvanceTime(float realDelta);
    void RunFixedSteps();
    void EndFrame();

    EngineConfig _config;
    std::thread::id _thread = std::this_thread::get_id();
    std::unique_ptr<World> _world;
    std::vector<void*> _globalByIndex;
    std::vector<GlobalEntry> _globals;  // in order of creation
};

}  // namespace tandix
