#pragma once

#include <string>

#include "core/scenes/MenuPages.h"
#include "core/util/GameConstants.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace tandix {

class Widget;

/// Every change of scene: clears the popups, passes through the empty scene so that two scenes are never in memory
/// together, and flushes the key-value store on the way.
class SceneLoadingController : public Component {
public:
    /// The scene is active and the curtain is gone.
    Event<const std::string& /*current*/, const std::string& /*next*/> SceneChanged;
    /// Where a return to the menu lands.
    MenuPages LastMenuPage = MenuPages::MainMenu;

    /// A change that is under way gives way to this one.
    void OpenScene(const std::string& sceneName, bool openWithFadeAnim);
    void LoadEmptyScene(Action onEmptySceneLoaded);

    bool IsChangingScene() const { return _isChangingScene; }
    /// The curtain is closing over the old scene; a popup that closes meanwhile leaves its backdrop, which would
    /// otherwise lift for a moment before the curtain is dark.
    bool IsFadingToDark() const { return _isFadingToDark; }
    /// 0 when the curtain is down.
    float CurtainAlpha() const;
    /// Where the change under way leads.
    const std::string& GetNextScene() const { return _nextScene; }

private:
    void OnCreate() override;
    void LeaveScene();
    void OnSceneLoaded(const std::string& sceneName);
    Task LoadNextScene();
    void OnActiveSceneChanged(const std::string& current, const std::string& next);
    void FinishChange(const std::string& current, const std::string& next);
    Task FadeCurtain(float alpha, float duration, Action then);

    Handle<Widget> _darkImage;
    TaskHandle _fade;
    TaskHandle _nextSceneTask;
    Action _onEmptySceneLoaded;
    std::string _nextScene;
    bool _openWithFadeAnim = false;
    float _fadeInSpeed = 0.5f;                // seconds to the dark
    float _fadeOutSpeed = 0.5f;               // seconds back
    Color _darkColor = Color::Hex(0x232323);  // the curtain's own opacity goes from 0 to 1 and back
    bool _isChangingScene = false;
    bool _isFadingToDark = false;
    bool _isAwaitingNextScene = false;
};

}  // namespace tandix
