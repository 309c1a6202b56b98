#include "core/scenes/SceneLoadingController.h"

#include "core/CoreSources.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Milliseconds of a frame for handing new pictures to the GPU: the new scene's own are many.
constexpr int UsualUploadBudget = 2;
constexpr int ChangingSceneUploadBudget = 4;
/// The most of a frame's time that moves the curtain, as much as the longest frame of game time. A frame that follows a
/// stall takes far longer on a device than one that is drawn; counted whole it would end the fade at once, so that the
/// screen went from the scene to the bare curtain, or back, in a single frame. Slower devices fade on time.
constexpr float LongestFadeStep = 0.1f;
constexpr float FirstFadeStep = 1 / 30.0f;

}  // namespace

void SceneLoadingController::OnCreate() {
    Canvas::Create(GetNode(), CanvasLayer::Curtain)->Add(Dimmer(_darkColor).Alpha(0).Hidden().Bind(_darkImage));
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
    Assets::SetUploadBudgetMilliseconds(ChangingSceneUploadBudget);
    Time::SetScale(1);
    if (!openWithFadeAnim) return LeaveScene();

    _darkImage->SetVisible(true);
    _darkImage->SetBlocksInput(true);
    _fade = Run(FadeCurtain(1, _fadeInSpeed, {this, &SceneLoadingController::LeaveScene}));
}

Task SceneLoadingController::FadeCurtain(float alpha, float duration, Action then) {
    const float from = _darkImage->Alpha();
    // The frame under way when the fade began, such as the one that built the new scene, did its work before; it
    // counts for no more than a frame at 30 a second.
    for (float seconds = 0, longest = FirstFadeStep; seconds < duration; longest = LongestFadeStep) {
        co_await NextFrame();
        seconds = std::min(seconds + std::min(Time::RealDelta(), longest), duration);
        _darkImage->SetAlpha(Lerp(from, alpha, seconds / duration));
    }
    then();
}

float SceneLoadingController::CurtainAlpha() const {
    return _darkImage->IsVisible() ? _darkImage->Alpha() : 0;
}

void SceneLoadingController::LeaveScene() {
    _isFadingToDark = false;
    Time::SetScale(1);
    GroundSources().clearPopupsForSceneChange();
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
    Assets::SetUploadBudgetMilliseconds(UsualUploadBudget);
    Time::SetScale(1);
    if (!_openWithFadeAnim) return FinishChange(current, next);

    _darkImage->SetBlocksInput(false);
    _fade = Run(FadeCurtain(0, _fadeOutSpeed, {this, [=, this] { FinishChange(current, next); }}));
}

void SceneLoadingController::FinishChange(const std::string& current, const std::string& next) {
    _darkImage->SetAlpha(0);
    _darkImage->SetVisible(false);
    _isChangingScene = false;
    SceneChanged(current, next);
}

}  // namespace tandix
