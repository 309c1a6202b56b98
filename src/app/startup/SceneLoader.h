#pragma once

#include <set>

#include "platform/runtime/Component.h"

namespace tandix {

class LoadingScreen;

enum class LoadingAwaitables { Max, Wexa };

/// The boot loading screen: gives the publisher's core, and then the ad SDK, a few seconds each to start.
class SceneLoader : public Component {
public:
    /// The splash's own entry, which the loading screen shares in name only: it does nothing here.
    void StartSecondLogo() {}

private:
    void OnCreate() override;
    void OnStart() override;
    Task Load();
    void TakeProgressStep();

    Handle<LoadingScreen> _screen;
    Tween _barTween;
    int _totalModules = 1;
    int _initializedModules = 0;
    bool _sceneLoaded = false;  // "StarterScene" requested
    std::set<LoadingAwaitables> _awaitables{LoadingAwaitables::Max, LoadingAwaitables::Wexa};
};

}  // namespace tandix
