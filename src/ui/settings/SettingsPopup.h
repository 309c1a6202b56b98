#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class Ui;

/// The sound and vibration switches, the account, and the ways to support and privacy.
class SettingsPopup : public Popup {
public:
    /// Wipes the key-value store and quits. The layout has no control for it.
    void OnResetButtonClicked();

private:
    void BuildLayout() override;
    void OnStart() override { ArrangeAppropriateUI(); }
    void OnHandleBackButton() override;

    Ui BuildSwitches();
    Ui BuildAccount();
    Ui BuildLinks();
    Ui BuildDeletionPanel();
    /// The click sound, then `handler`.
    Action Clicked(void (SettingsPopup::*handler)());
    void ArrangeAppropriateUI();

    void OnSoundButtonClicked();
    void OnVibrationButtonClicked();
    void OnFacebookButtonClicked();
    void OnGooglePlayGamesButtonClicked();
    void OnSocialAnswer();
    void OnRestorePurchaseButtonClicked();
    void OnPrivacyButtonClicked();
    void OnHelpAndSupportButtonClicked();
    void OnProfileButtonClicked();
    void SendMail();
    void ShowDeletionPanel();
    void HideDeletionPanel();
    void OnDeleteAccountConfirmed();

    Handle<ButtonWidget> _soundButton, _vibrationButton, _facebookButton, _restoreButton;
    Handle<Widget> _dialog, _googlePlayGamesRow, _deletionPanel, _preloader;
};

}  // namespace tandix
