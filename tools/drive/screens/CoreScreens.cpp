/*
 * Lists the samples of start-up, settings and support screens, together with sharing, the store
 * page and the consent prompts. Most entries make a single call to the popup controller or a
 * platform service. The splash and loading screens are built under the current scene's root
 * instead of in scenes of their own, and their canvas is then raised so that the menu behind
 * doesn't cover them.
 */
#include "app/startup/LoadingScreen.h"
#include "app/startup/LogoManager.h"
#include "core/ControllerManager.h"
#include "core/config/UpdateBlockerUI.h"
#include "core/support/SupportLogController.h"
#include "drive/Screens.h"
#include "local/sdk/ConsentScreen.h"
#include "platform/runtime/Scenes.h"
#include "platform/sdk/AppStore.h"
#include "platform/sdk/Sharing.h"
#include "platform/sdk/SupportDesk.h"
#include "platform/sdk/TrackingConsent.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Makes a new canvas on each call, at the same layer that RaiseCanvasUnder uses.
Canvas& CanvasOverMenu() {
    return *Canvas::Create(Scenes::Root(), CanvasLayer::Toast);
}

/// Lifts a screen that has a scene to itself above the menu.
void RaiseCanvasUnder(const Node& node) {
    // The screen must have built its canvas by now, which is why callers do this last.
    node.FindInChildren<Canvas>()->SetSortOrder(CanvasLayer::Toast);
}

void OpenSplash(Driver&) {
    auto& splash = Scenes::Root().Spawn<LogoManager>("Splash");
    splash.SetEnabled(false);  // it would go on to the next scene
    // With the component disabled, nothing else brings the picture in, so it is made opaque by
    // hand.
    splash.GetNode().FindInChildren<PictureWidget>()->SetAlpha(1);
    RaiseCanvasUnder(splash.GetNode());
}

void OpenLoading(Driver&) {
    Node& node = Scenes::Root().AddChild("Loading");
    LoadingScreen* screen = LoadingScreen::Create(node);
    // No loading runs behind this sample, so the bar and its text are set by hand to a state
    // partway through.
    screen->LoadingBar->SetValue(0.6f);
    screen->LoadingText->SetText("Watch an AD from our sponsor while game loads");
    RaiseCanvasUnder(node);
}

// The main page's own, dropped down.
void OpenSettingsBar(Driver& driver) {
    // The settings button is on the main page, so that page has to be showing before the tap.
    driver.Do("home");
    driver.Do("tap #bar-settings");
}

const Screens CoreScreens{
    {"SplashScreen", Stage::Menu, OpenSplash},
    {"LoadingScreen", Stage::Menu, OpenLoading},
    {"UpdateBlockerUI", Stage::Menu, [](Driver&) { CanvasOverMenu().Add(View<UpdateBlockerUI>())->Init(false); }},
    {"SettingsPopup", Stage::Menu, [](Driver&) { Popups().ShowSettingsPopup(); }},
    {"SettingsBarUI", Stage::Menu, OpenSettingsBar},
    {"HelpAndSupportPopup", Stage::Menu, [](Driver&) { Popups().ShowHelpAndSupportPopup(); }},
    {"TermsOfServiceUpdatePopup", Stage::Menu, [](Driver&) { Popups().ShowUpdatedTOSPopup(); }},

    {"SupportConversation", Stage::Menu, [](Driver&) { Service<SupportDesk>().ShowConversation({}); }},
    {"SupportFAQs", Stage::Menu, [](Driver&) { Service<SupportDesk>().ShowFAQs({}); }},
    {"MailDraft", Stage::Menu, [](Driver&) { Controllers().SupportLogController->SendMail("FEEDBACK/SUGGESTION"); }},
    {"ShareSheet", Stage::Menu, [](Driver&) { Service<Sharing>().ShareText("Tandix", "Come and play with me!"); }},
    {"AppStorePage", Stage::Menu, [](Driver&) { Service<AppStore>().OpenStorePage(); }},
    {"ConsentScreen", Stage::Menu, [](Driver&) { ShowConsentScreen({}); }},
    {"TrackingPrompt", Stage::Menu, [](Driver&) { Service<TrackingConsent>().RequestPermission({}); }},
};

}  // namespace
}  // namespace tandix
