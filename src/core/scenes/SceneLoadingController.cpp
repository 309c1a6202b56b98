#include "core/scenes/SceneLoadingController.h"

#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr Color CurtainColor = Color::Hex(0x232323);
/// The most of a frame's time that moves the curtain. The frame that builds a scene, or that follows a stall, takes
/// far longer on a device than a frame that is drawn; counted whole it would end the fade at once, so that the screen
/// went from the scene to the bare curtain, or back, in a single frame.
constexpr float LongestFadeStep = 1 / 30.0f;

}  // namespace

void SceneLoadingController::OnCreate() {
    Canvas::Create(GetNode(), CanvasLayer::Curtain)->Add(Dimmer(CurtainColor).Alpha(0).Hidden().Bind(_darkImage));
    Scenes::OnLoaded().Add(this, &SceneLoadingController::OnSceneLoaded);
    Scenes::OnActiveChanged().Add(this, &SceneLoadingController::OnActiveSceneChanged);
}

void SceneLoadingController::OpenScene(const std::string& sceneName, bool openWithFadeAnim) {
    _fade.Stop();
    _nextSceneTask.Stop();
    _onEmptySceneLoaded = nullptr;
    _isAwaitingNextScene = false;

    _isChangingScene = true;
    _isFadingToDark = openWithFadeAnim;
    _nextScene = sceneName;
    _openWithFadeAnim = openWithFadeAnim;
    Time::SetScale(1);
    if (!openWithFadeAnim) return LeaveScene();

    _darkImage->SetVisible(true);
    _darkImage->SetBlocksInput(true);
    _fade = Run(FadeCurtain(1, {this, &SceneLoadingController::LeaveScene}));
}

Task SceneLoadingController::FadeCurtain(float alpha, Action then) {
    const float from = _darkImage->Alpha();
    for (float seconds = 0; seconds < FadeSeconds;) {
        co_await NextFrame();
        seconds = std::min(seconds + std::min(Time::RealDelta(), LongestFadeStep), FadeSeconds);
        _darkImage->SetAlpha(Lerp(from, alpha, seconds / FadeSeconds));
    }
    then();
}

float SceneLoadingController::CurtainAlpha() const {
    return _darkImage->IsVisible() ? _darkImage->Alpha() : 0;
}

void SceneLoadingController::LeaveScene() {
    _isFadingToDark = false;
    Time::SetScale(1);
    Popups().ClearPopupQueueAndStack();
    Popups().CloseActivePopupImmediate();
    LoadEmptyScene({this, [this] { _nextSceneTask = Run(LoadNextScene()); }});
}

void SceneLoadingController::LoadEmptyScene(Action onEmptySceneLoaded) {
    _onEmptySceneLoaded = std::move(onEmptySceneLoaded);
    Scenes::Load(GameConstants::EmptyScene);
}

void SceneLoadingController::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == GameConstants::EmptyScene) std::exchange(_onEmptySceneLoaded, nullptr)();
}

Task SceneLoadingController::LoadNextScene() {
    co_await NextFrame();
    Prefs::Flush();
    _isAwaitingNextScene = true;
    Scenes::Load(_nextScene);
}

void SceneLoadingController::OnActiveSceneChanged(const std::string& current, const std::string& next) {
    if (!std::exchange(_isAwaitingNextScene, false)) return;
    Time::SetScale(1);
    if (!_openWithFadeAnim) return FinishChange(current, next);

    _darkImage->SetBlocksInput(false);
    _fade = Run(FadeCurtain(0, {this, [=, this] { FinishChange(current, next); }}));
}

void SceneLoadingController::FinishChange(const std::string& current, const std::string& next) {
    _darkImage->SetAlpha(0);
    _darkImage->SetVisible(false);
    _isChangingScene = false;
    SceneChanged(current, next);
}

}  // namespace tandix
