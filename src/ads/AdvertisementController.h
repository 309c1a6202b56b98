#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

enum class AppOpenType { AppStart, AppResume };

class AdvertisementController : public Component {
public:
    Event<> OnInterstitialAdClosed;
    Event<> OnInterstitialNotLoaded;
    Event<> OnCannotShowInterstitialOneAlreadyShowing;
    Event<> OnInterstitialFailedToDisplay;

    /// Comes before every other call.
    void InitializeVariables();
    void InitializeAdvertisement();

    bool ShouldShowAppOpen(AppOpenType type);
    void ShowAppOpen(AppOpenType type);
};

}  // namespace tandix
