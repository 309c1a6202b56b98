/*
 * Builds the settings dialog and routes its controls to the controllers that own the settings.
 * There are three layers: the dialog, a hidden deletion question that takes its place, and a
 * hidden spinner that covers the popup during sign-in calls. Handlers that change a switch or a
 * sign-in refresh the widgets from the controllers afterwards, so the popup keeps no copy of a
 * setting. The ways to help and to the profile close this popup first and open the next one from
 * the close callback.
 */
#include "ui/settings/SettingsPopup.h"

#include "core/ControllerManager.h"
#include "core/audio/VibrationController.h"
#include "core/events/EventSystemController.h"
#include "core/settings/SettingsController.h"
#include "core/settings/TextLinkController.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "platform/runtime/Application.h"
#include "platform/sdk/AdMediation.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "player/social/FacebookController.h"
#include "player/social/GooglePlayGamesController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float LinkButtonWidth = 380;

Ui Captioned(const Ui& control, const char* caption) {
    return Column({control, Label(caption, Theme::Strong).FontSize(40)}).Gap(6);
}

// The label grows into the space left by the icon and the button of fixed width, so the buttons of
// several rows line up.
Ui AccountRow(const char* icon, const char* name, const ButtonUi& button) {
    const Ui label = Label(name, Theme::Strong).FontSize(42).AlignLeft().SingleLine().Grow();
    return Row({Picture(icon).Size(100), label, button.Compact().Width(250)}).Gap(20).FillWidth();
}

ButtonUi LinkButton(const char* caption, const char* name, Action onTap, const Swatch& swatch = Theme::Secondary) {
    return Button(caption, swatch).Compact().FontSize(42).Width(LinkButtonWidth).Named(name).OnTap(std::move(onTap));
}

// Icon and colour change together, so a switch never shows one state by its picture and the other
// by its swatch.
void ShowSwitch(ButtonWidget& button, bool isOn, const char* onIcon, const char* offIcon) {
    button.SetIcon(isOn ? onIcon : offIcon);
    button.SetSwatch(isOn ? Theme::Green : Theme::Grey);
}

}  // namespace

void SettingsPopup::BuildLayout() {
    const Ui version = Label("Version " + Application::Version(), Theme::Caption).FontSize(32);
    Add(Dialog("Settings", {BuildSwitches(), BuildAccount(), BuildLinks(), version})
            .Bind(_dialog)
            .OnClose(this, &SettingsPopup::OnCloseButtonClicked));
    Add(BuildDeletionPanel().Hidden().Bind(_deletionPanel));
    // Added last and solid, to lie over both the dialog and the deletion panel.
    Add(Stack({Spinner().Size(180)}).Cover().Solid().Hidden().Bind(_preloader));
}

Ui SettingsPopup::BuildSwitches() {
    // Each tap goes through Clicked, so the handlers named here play no sound of their own.
    const auto square = [this](const char* icon, const char* name, void (SettingsPopup::*handler)()) {
        return IconButton(icon).Size(180).Named(name).OnTap(Clicked(handler));
    };
    return Row({
                   Captioned(square(Icon::Sound, "sound", &SettingsPopup::OnSoundButtonClicked).Bind(_soundButton),
                             "Sound"),
                   Captioned(square(Icon::Vibration, "vibration", &SettingsPopup::OnVibrationButtonClicked)
                                 .Bind(_vibrationButton),
                             "Vibration"),
                   Captioned(square(Icon::Person, "profile", &SettingsPopup::OnProfileButtonClicked), "Profile"),
               })
        .Gap(70);
}

Ui SettingsPopup::BuildAccount() {
    const ButtonUi social = Button("Sign in").Named("social").OnTap(Clicked(&SettingsPopup::OnFacebookButtonClicked));
    const ButtonUi games =
        Button("Sign in").Named("game-services").OnTap(Clicked(&SettingsPopup::OnGooglePlayGamesButtonClicked));
    // For the social network the button is bound, as its text changes with the sign-in. For the
    // game services the whole row is bound, because it disappears once the player is signed in.
    return Well({
                    Label("Save your progress", Theme::Caption),
                    AccountRow(Icon::Friends, "Social Network", social.Bind(_facebookButton)),
                    AccountRow(Icon::Cloud, "Game Services", games).Bind(_googlePlayGamesRow),
                })
        .Gap(14);
}

Ui SettingsPopup::BuildLinks() {
    const Ui grid =
        Grid(2,
             {
                 LinkButton("Help", "help", Clicked(&SettingsPopup::OnHelpAndSupportButtonClicked)),
                 LinkButton("Contact Us", "mail", Clicked(&SettingsPopup::SendMail)),
                 LinkButton("Privacy", "privacy", Clicked(&SettingsPopup::OnPrivacyButtonClicked)),
                 LinkButton("Delete Account", "delete", Clicked(&SettingsPopup::ShowDeletionPanel), Theme::Danger),
             })
            .Gap(20);
    // As wide as the grid below it: two columns of 380 and the gap of 20 make 780. This width
    // replaces the one set by LinkButton, and a change to the grid's gap has to be repeated here.
    const Ui restore =
        LinkButton("Restore Purchases", "restore", Clicked(&SettingsPopup::OnRestorePurchaseButtonClicked), Theme::Pay)
            .Width(2 * LinkButtonWidth + 20)
            .Bind(_restoreButton);
    return Column({restore, grid}).Gap(20);
}

Ui SettingsPopup::BuildDeletionPanel() {
    // One action serves both the Cancel button and the dialog's close, so either way leads back to
    // the settings.
    const Action cancel = Clicked(&SettingsPopup::HideDeletionPanel);
    const UiList content = {
        Picture(Icon::Warning).Size(260).Wiggle(),
        Label("Your levels, gold and boosters will be gone for good. This cannot be undone."),
        Row({
                LinkButton("Cancel", "cancel", cancel),
                LinkButton("Delete", "confirm", Clicked(&SettingsPopup::OnDeleteAccountConfirmed), Theme::Danger),
            })
            .Gap(20),
    };
    return Dialog("Delete Account?", content).Ribbon(Theme::Red).OnClose(cancel);
}

Action SettingsPopup::Clicked(void (SettingsPopup::*handler)()) {
    // The action is tied to this popup, and the member pointer is captured by value, as the
    // parameter is gone when the tap comes. A handler wired this way must not play the click
    // itself, or it would sound twice.
    return {this, [this, handler] {
                PlayClickButtonAudio();
                (this->*handler)();
            }};
}

// Reads the shown states back from the controllers, so it can run on start and after a change
// alike. It uses the bound widgets and therefore needs the layout to be built.
void SettingsPopup::ArrangeAppropriateUI() {
    const ControllerManager& controllers = Controllers();
    // The controller tells whether the audio is muted, while the switch shows whether it is on,
    // hence the negation.
    ShowSwitch(*_soundButton, !controllers.SettingsController->IsAudioMuted(), Icon::Sound, Icon::SoundOff);
    ShowSwitch(*_vibrationButton, controllers.UserController->GetIsVibrationActive(), Icon::Vibration,
               Icon::VibrationOff);
    _facebookButton->SetText(controllers.FacebookController->IsLoggedIn() ? "Logout" : "Sign in");
    _googlePlayGamesRow->SetVisible(!controllers.GooglePlayGamesController->IsLoggedIn());
}

void SettingsPopup::OnHandleBackButton() {
    OnCloseButtonClicked();
}

void SettingsPopup::OnSoundButtonClicked() {
    Controllers().SettingsController->MuteAudio();
    ArrangeAppropriateUI();
}

void SettingsPopup::OnVibrationButtonClicked() {
    Controllers().VibrationController->ToggleVibration();
    ArrangeAppropriateUI();
}

void SettingsPopup::OnFacebookButtonClicked() {
    // The spinner goes up before the call. If the controller answered at once and the order were
    // reversed, the spinner would be shown after the answer and stay.
    _preloader->SetVisible(true);
    FacebookController& social = *Controllers().FacebookController;
    // Logging out and connecting share one answer method, since both end in the same refresh.
    if (social.IsLoggedIn()) return social.LogoutFromFacebook({this, &SettingsPopup::OnSocialAnswer});
    social.ConnectToFacebook({this, &SettingsPopup::OnSocialAnswer});
}

void SettingsPopup::OnGooglePlayGamesButtonClicked() {
    GooglePlayGamesController& games = *Controllers().GooglePlayGamesController;
    // With nothing left to connect, the answer is handled directly: the refresh hides the row, and
    // no spinner appears.
    if (games.IsLoggedIn()) return OnSocialAnswer();
    _preloader->SetVisible(true);
    games.ConnectToGooglePlayGames(false, {this, &SettingsPopup::OnSocialAnswer});
}

void SettingsPopup::OnSocialAnswer() {
    // The answer can come after the player has closed the popup, and its widgets must not be
    // touched then.
    if (IsClosed()) return;
    _preloader->SetVisible(false);
    // The answer carries no result. Whether the player is signed in is told by what the
    // controllers report now.
    ArrangeAppropriateUI();
}

void SettingsPopup::OnRestorePurchaseButtonClicked() {
    // Keeps a second tap from sending the event again. The popup closes when the event's callback
    // runs.
    _restoreButton->SetInteractable(false);
    Controllers().EventSystemController->SendEvent(RestorePurchasesEvent({this, [this] { ClosePopup(); }}));
}

void SettingsPopup::OnPrivacyButtonClicked() {
    // The privacy link is the fallback for when the consent screen reports an error; a null error
    // means there is nothing more to do. The lambda captures nothing, so it does not depend on
    // this popup still being there.
    Service<AdMediation>().ShowConsentManagement([](const AdError* error) {
        if (error) TextLinkController::OpenLink("PRIVACY");
    });
}

void SettingsPopup::OnHelpAndSupportButtonClicked() {
    // Help opens from the close callback and asks for the settings again when it closes, so the
    // player comes back here. Both lambdas go through the popup controller and capture nothing,
    // since this popup is closed by then.
    ClosePopup(false, [] { Popups().ShowHelpAndSupportPopup({.OnPopupClose = [] { Popups().ShowSettingsPopup(); }}); });
}

void SettingsPopup::OnProfileButtonClicked() {
    // Unlike help, the profile gets no close callback here, so closing it does not return to the
    // settings.
    ClosePopup(false, [] { Popups().ShowProfilePopup(); });
}

void SettingsPopup::SendMail() {
    Controllers().SupportLogController->SendMail("FEEDBACK/SUGGESTION");
}

// The question replaces the dialog instead of lying over it, and HideDeletionPanel is the exact
// reverse. The two calls must stay paired, or both would be visible or neither.
void SettingsPopup::ShowDeletionPanel() {
    _dialog->SetVisible(false);
    _deletionPanel->SetVisible(true);
}

void SettingsPopup::HideDeletionPanel() {
    _deletionPanel->SetVisible(false);
    _dialog->SetVisible(true);
}

void SettingsPopup::OnDeleteAccountConfirmed() {
    // The Delete Account link only opens the question; the deletion itself takes this second tap.
    Controllers().UserController->DeleteUser();
    ClosePopup();
}

void SettingsPopup::OnResetButtonClicked() {
    // Plays the click itself, as it is not wired through Clicked.
    PlayClickButtonAudio();
    Prefs::DeleteAll();
    Application::Quit();
}

}  // namespace tandix
