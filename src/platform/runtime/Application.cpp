/*
 * Forwards calls to the running engine: settings come from its config, and state and events from
 * its `app` and `frameEvents` fields. Nothing is kept here but the asset folder, so every call
 * except `AssetFolder` throws `FatalError` when no engine runs. The references handed out point
 * into the engine and end with it.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/Engine.h"

namespace tandix {

std::string Application::Version() {
    return Engine::Current().Config().version;
}

const std::filesystem::path& Application::DataFolder() {
    return Engine::Current().Config().dataFolder;
}

const std::filesystem::path& Application::AssetFolder() {
    // Looked up on the first call and then kept for the whole process. The language guards this
    // initialisation against several threads arriving at once.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

bool Application::IsHeadless() {
    return Engine::Current().Config().headless;
}

FrameEvents& Application::Frame() {
    return Engine::Current().frameEvents;
}

Event<bool>& Application::OnFocus() {
    return Engine::Current().app.onFocus;
}

Event<bool>& Application::OnPause() {
    return Engine::Current().app.onPause;
}

Event<>& Application::OnQuit() {
    return Engine::Current().app.onQuit;
}

Event<>& Application::OnSuspend() {
    return Engine::Current().app.onSuspend;
}

bool Application::IsPaused() {
    return Engine::Current().app.isPaused;
}

const std::string& Application::LastLink() {
    return Engine::Current().app.lastLink;
}

Event<const std::string&>& Application::OnLink() {
    return Engine::Current().app.onLink;
}

void Application::Quit() {
    // Sets a flag and returns, so the current frame runs on to its end.
    Engine::Current().app.isQuitRequested = true;
}

int Application::TargetFrameRate() {
    return Engine::Current().app.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Values outside 10 to 240 are pulled to the nearer end: 0 gives 10 and 1000 gives 240.
    Engine::Current().app.targetFrameRate = std::clamp(framesPerSecond, 10, 240);
}

bool Application::KeepsScreenOn() {
    return Engine::Current().app.keepsScreenOn;
}

void Application::SetKeepScreenOn(bool on) {
    Engine::Current().app.keepsScreenOn = on;
}

bool Application::RunsInBackground() {
    return Engine::Current().app.runsInBackground;
}

void Application::SetRunInBackground(bool runs) {
    Engine::Current().app.runsInBackground = runs;
}

}  // namespace tandix
