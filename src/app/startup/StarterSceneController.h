#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class LoadingScreen;

/// Starts the services and loads the player, then opens the menu after an app-open ad or a fixed loading time.
/// It waits for nothing that needs the network.
class StarterSceneController : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void RecordAppVersion();
    Task Prepare();
    Task LoadWithAd();
    Task LoadWithoutAd();
    /// Only while the loading screen is there.
    void UpdateLoadingBar(float fill);
    void StartLoadingTimeout(float seconds);
    Task LoadingTimeout(float seconds);
    void StopLoadingTimeout();
    void ShowAppOpenAd();
    /// The start-up ad is over; the ad's refusals and failures open the menu at once as well.
    void OnInterstitialClosed();
    /// Leaves the ads' events, once, and opens the menu.
    void OpenMenu();

    Handle<LoadingScreen> _screen;
    TaskHandle _timeoutRoutine;
    bool _hasTimedOut = false;
    bool _isMenuRequested = false;
};

}  // namespace tandix
