/*
 * Runs the game engine frame by frame on a virtual clock and turns command lines into JSON
 * answers. A launch builds the engine, installs the local services, runs the launch hooks and then
 * starts the game; quitting runs the quit hooks while the engine still exists and then destroys
 * it. The clock is saved in the data folder after launches, executed commands and quits, so a
 * later launch carries on from there.
 */
#include "drive/Driver.h"

#include <fstream>

#include "app/Game.h"
#include "drive/Command.h"
#include "local/LocalServices.h"
#include "platform/net/Http.h"
#include "platform/runtime/Screen.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

constexpr const char* ClockFile = "driver_clock";

int64_t RememberedClock(const std::filesystem::path& dataFolder) {
    int64_t seconds = 0;
    // A missing or unreadable file leaves zero, which falls back to the clock source's present
    // time.
    std::ifstream(dataFolder / ClockFile) >> seconds;
    return seconds > 0 ? seconds : ClockSource().Now();
}

}  // namespace

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
    EngineConfig config = _options.engine;
    if (!config.virtualNow) config.virtualNow = RememberedClock(config.dataFolder);
    // A given start time serves for one launch. If it stayed, a restart would jump back to it
    // instead of going on from the remembered clock.
    _options.engine.virtualNow.reset();
    _engine.emplace(config);
    Log::OnLine().Add({Unowned, [this](LogType type, const std::string& line) {
                           if (type >= LogType::Error) _errors.push_back(line);
                       }});
    Settings::Set("remoteConfigOverlay", _options.remoteConfig);
    if (_options.beforeServices) _options.beforeServices();
    InstallLocalServices();
    for (const auto hook : LaunchHook::All()) hook(*this);
    StartGame();
    RememberClock();
}

// Overwritten in place and at a fixed width, so that being killed never leaves it empty.
void Driver::RememberClock() const {
    const auto path = _options.engine.dataFolder / ClockFile;
    // Opening for both reading and writing keeps the old content but needs an existing file;
    // opening for writing alone creates the first one.
    const auto mode = std::filesystem::exists(path) ? std::ios::in | std::ios::out : std::ios::out;
    std::ofstream(path, mode) << fmt::format("{:<20}\n", WallClock::Now() + 1);
}

void Driver::Quit() {
    if (HasQuit()) return;
    for (const auto hook : QuitHook::All()) hook(*this);
    _engine->Shutdown();
    Http::WaitForLoopback();
    RememberClock();
    _engine.reset();
}

void Driver::Restart() {
    Quit();
    Launch();
}

json::Value Driver::Do(const std::string& line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = Command::All().find(name);
    if (command == Command::All().end()) throw DriverError("unknown command: " + name);
    // Without an engine there is nothing for other commands to act on; restart is let through
    // because it launches a new one.
    if (HasQuit() && name != "restart") throw DriverError("the game has quit");

    json::Value answer = json::Value::Object({{"ok", true}});
    command->second(*this, arguments, answer);
    return answer;
}

json::Value Driver::Execute(const std::string& line) {
    json::Value answer;
    try {
        answer = Do(line);
    } catch (const DriverError& error) {
        answer = json::Value::Object({{"ok", false}, {"error", error.what()}});
    }
    if (!HasQuit()) RememberClock();
    return answer;
}

void Driver::StepFrames(int count) {
    for (int i = 0; i < count; ++i, ++_framesRun) {
        Http::WaitForLoopback();
        // While the app is paused only the clock advances. Such frames still count in the total.
        if (Application::IsPaused()) {
            _engine->clock->Advance(FrameSeconds);
        } else if (_frameRunner) {
            _frameRunner([this] { _engine->Step(FrameSeconds); });
        } else {
            _engine->Step(FrameSeconds);
        }
    }
    Http::WaitForLoopback();
}

void Driver::Wait(float seconds) {
    StepFrames(RoundToInt(seconds / FrameSeconds));
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, float patience) {
    // The condition is tested before any frame runs, so one that already holds costs none. The
    // default 60 seconds allow 3600 frames, with a last test after the final one. Frames that the
    // condition itself runs are not counted against the patience.
    for (int frames = RoundToInt(patience / FrameSeconds); !condition(); --frames) {
        if (frames <= 0) throw DriverError("gave up waiting for " + what);
        StepFrames();
    }
}

void Driver::Touch(TouchPhase phase, Vec2 pixel) {
    Input::PushTouch(phase, FlipY(pixel));
    StepFrames();
}

Vec2 Driver::FlipY(Vec2 pixel) {
    return {pixel.x, Screen::Size().y - pixel.y};
}

}  // namespace tandix
