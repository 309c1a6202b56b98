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
    void ShowAppOpenAd();
    void OpenMenu();

    Handle<LoadingScreen> _screen;
    bool _isMenuRequested = false;
};

}  // namespace tandix
