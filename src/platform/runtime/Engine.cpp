/*
 * Owns one run of the game and fixes the order in which everything happens in it. The host calls
 * `Step` for each frame, which advances time, takes input, runs the fixed steps and updates, and
 * ends by destroying what was doomed. Focus, pause and quitting arrive through their own calls
 * between frames. The engine also stores the per-run globals, which are destroyed after the world.
 */
#include "platform/runtime/Engine.h"

#include <malloc.h>
#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <ctime>

#include "platform/runtime/Input.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/TaskScheduler.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenPlayer.h"

namespace tandix {
namespace {

std::atomic<Engine*> currentEngine = nullptr;

/// A longer frame slows the game down, so that a stall neither skips animations nor piles up physics steps.
constexpr float LongestGameFrame = 0.1f;

// Creates the folder and proves it writable by making and deleting a probe file. A failed creation
// is not reported by itself, since the probe then fails too. An empty path skips all of this.
void PrepareDataFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    if (folder.empty()) return;
    std::error_code error;
    // `create_directories` returns true just when it made the folder, so an existing one keeps its
    // permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    std::string probe = folder / ".write-test-XXXXXX";
    const int file = mkstemp(probe.data());
    // A full disk or an exhausted quota does not stop the game from starting.
    if (file < 0 && errno != ENOSPC && errno != EDQUOT) {
        throw FatalError("The data folder " + folder.string() + " cannot be written to");
    }
    if (file < 0) return;
    close(file);
    unlink(probe.c_str());
}

/// With a heap for each thread, every short-lived worker leaves behind the most it ever needed, out of the others'
/// reach.
void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

Engine::Engine(EngineConfig config)
    : clock(std::make_shared<ClockSource>(config.virtualNow)), _config(std::move(config)) {
    if (Exists()) throw FatalError("Only one engine can run at a time");
    ShareOneHeap();
    PrepareDataFolder(_config.dataFolder);
    if (!_config.timeZone.empty()) setenv("TZ", _config.timeZone.c_str(), 1);
    tzset();
    _world = std::make_unique<World>();
    // Published last, so a constructor that throws leaves no current engine behind. The world's
    // constructor therefore cannot use `Engine::Current`.
    currentEngine = this;
}

Engine::~Engine() {
    // Nodes go first, while the globals that their `OnDestroy` may use still exist.
    _world->DestroyEverything();
    // Each entry is taken off the list before its destructor runs, and the list is checked afresh
    // each time, so a global created by another's destructor is destroyed as well.
    while (!_globals.empty()) {
        const GlobalEntry entry = _globals.back();
        _globals.pop_back();
        if (_globalByIndex[entry.index] == entry.object) _globalByIndex[entry.index] = nullptr;
        entry.destroy(entry.object);
    }
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    Engine* engine = currentEngine.load(std::memory_order_relaxed);
    if (!engine) throw FatalError("No engine is running");
    return *engine;
}

bool Engine::Exists() {
    return currentEngine.load(std::memory_order_relaxed) != nullptr;
}

bool Engine::IsMainThread() {
    return Exists() && Current()._thread == std::this_thread::get_id();
}

// Storing a second object under an index replaces what lookups find, but the first stays in
// `_globals` and lives until the engine ends. References to it stay valid until then.
void Engine::StoreGlobal(size_t index, void* object, void (*destroy)(void*)) {
    if (index >= _globalByIndex.size()) _globalByIndex.resize(index + 1);
    _globalByIndex[index] = object;
    _globals.push_back({index, object, destroy});
}

void Engine::Step(float realDelta) {
    AdvanceTime(realDelta);
    Input::BeginFrame();
    Scenes::LoadRequested();
    // After scene loading, so that components of a new scene are started before this frame's
    // hooks.
    _world->StartComponents();
    frameEvents.OnBegin.Raise();
    frameEvents.OnInput.Raise();
    RunFixedSteps();

    frameEvents.OnBeforeUpdate.Raise();
    _world->Call(&Component::OnUpdate);
    Global<TaskScheduler>().Resume(TaskScheduler::Moment::Update);
    // Tweens move between the two update hooks, so `OnLateUpdate` sees this frame's tweened
    // values.
    Global<TweenPlayer>().Advance(time.delta, time.realDelta);
    _world->Call(&Component::OnLateUpdate);
    frameEvents.OnAfterUpdate.Raise();
    EndFrame();
}

void Engine::AdvanceTime(float realDelta) {
    ++time.frame;
    time.realDelta = realDelta;
    // The cap comes before the scale. A real delta of 0.25 at scale 2 gives 0.2 of game time,
    // while `realNow` and a virtual clock advance by the full 0.25.
    time.delta = time.isHeld ? 0 : std::min(realDelta, LongestGameFrame) * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    time.unstepped += time.delta;
    if (clock->IsVirtual()) clock->Advance(realDelta);
}

void Engine::RunFixedSteps() {
    // The remainder below one step stays in `unstepped` for later frames, so a short frame may run
    // no step and a long one several.
    while (time.unstepped >= Time::FixedDelta) {
        time.unstepped -= Time::FixedDelta;
        _world->Call(&Component::OnFixedStep);
        frameEvents.OnFixedStep.Raise();
        Global<TaskScheduler>().Resume(TaskScheduler::Moment::FixedStep);
    }
}

void Engine::EndFrame() {
    // Tasks resume before the doomed nodes go, so they can still reach them.
    Global<TaskScheduler>().Resume(TaskScheduler::Moment::EndOfFrame);
    _world->DestroyDoomed();
    frameEvents.OnEnd.Raise();
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(app.hasFocus, hasFocus) == hasFocus) return;
    _world->Call(&Component::OnApplicationFocus, hasFocus);
    app.onFocus.Raise(hasFocus);
    // Focus handlers ran after the pause had raised `onSuspend`, so it is raised again to remain
    // the last event.
    if (app.isPaused) app.onSuspend.Raise();
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(app.isPaused, isPaused) == isPaused) return;
    if (const auto touch = Input::GetTouch(); touch && isPaused)
        Input::PushTouch(TouchPhase::Canceled, touch->position);
    _world->Call(&Component::OnApplicationPause, isPaused);
    // No frame follows a pause, and the process may never be resumed.
    if (isPaused) EndFrame();
    app.onPause.Raise(isPaused);
    if (isPaused) app.onSuspend.Raise();
}

void Engine::DeliverLink(const std::string& url) {
    app.lastLink = url;
    app.onLink.Raise(url);
}

void Engine::Shutdown() {
    // From a focused, unpaused game, `onSuspend` is raised three times: by the pause, by the focus
    // loss and at the end.
    if (std::exchange(app.hasQuit, true)) return;
    SetPaused(true);
    SetFocus(false);
    _world->Call(&Component::OnApplicationQuit);
    EndFrame();
    app.onQuit.Raise();
    app.onSuspend.Raise();
}

}  // namespace tandix
