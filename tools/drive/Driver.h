#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Value.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Input.h"

namespace tandix {

/// A command could not do what it was asked; the text becomes the answer's "error".
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    EngineConfig engine;  // without `virtualNow` the clock goes on from where the data folder last stood
    json::Value remoteConfig = json::Value::Object();  // laid over the shipped one
    std::function<void()> beforeServices;              // called in each new engine, before anything else runs
};

/// The whole game without a window, on a virtual clock. See docs/driver.md.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    static constexpr float PatienceSeconds = 60;

    explicit Driver(DriverOptions options);
    ~Driver();

    /// Runs one command line; the answer has "ok", and "error" when that is false.
    json::Value Execute(const std::string& line);
    /// The same, throwing `DriverError`: for commands made of other commands.
    json::Value Do(const std::string& line);

    void StepFrames(int count = 1);
    void Wait(float seconds);
    /// Each frame's step is then run through `runner`, which may draw or time it; an empty one runs steps bare again.
    using FrameRunner = std::function<void(const std::function<void()>& step)>;
    void RunFramesThrough(FrameRunner runner) { _frameRunner = std::move(runner); }
    /// Over all restarts.
    int64_t FramesRun() const { return _framesRun; }
    /// Runs frames until the condition holds; throws when patience runs out.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float patience = PatienceSeconds);

    /// One frame with that touch, at `pixel` from the top left.
    void Touch(TouchPhase phase, Vec2 pixel);
    /// Between screen space and the driver's pixels, either way.
    static Vec2 FlipY(Vec2 pixel);

    void Quit();
    void Restart();
    bool HasQuit() const { return !_engine; }

    Engine& GetEngine() { return *_engine; }
    /// Changes take effect at the next restart.
    DriverOptions& Options() { return _options; }
    /// The engine's error lines, over all restarts.
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    void Launch();
    void RememberClock() const;

    DriverOptions _options;
    std::vector<std::string> _errors;
    int64_t _framesRun = 0;
    FrameRunner _frameRunner;
    std::optional<Engine> _engine;
};

}  // namespace tandix
