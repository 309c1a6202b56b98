#pragma once

#include "platform/ui/Builder.h"
#include "ui/popup/Popup.h"

namespace tandix {

struct TimeoutReportPopupArgs : PopupArgs {
    Handle<class LevelScene> GamePlaySceneController;
    bool PowerUpPurchased = false;
    bool DiscountChecked = false;
    bool DiscountOffered = false;
    int PhraseIndex = -1;  // none yet
    bool InterstitialBlocked = false;
};

/// Ends an eye break: tells how the level is going, sells a UFO and resumes play.
/// It keeps its state in its record, with which it comes back from the store or the remove-ads offer.
class TimeoutReportPopup : public Popup {
public:
    enum class Outlook { Losing, Middle, Winning };

    static Outlook GetOutlook(int pairsLeft, int secondsLeft);

private:
    TimeoutReportPopupArgs& Report() const { return Args<TimeoutReportPopupArgs>(); }
    void ArrangePopup() override;
    Ui BuildUfoOffer();
    int UfoPrice() const;
    void ApplyBoughtLook();
    void ShowOutlook();
    Action Reopen() const;

    void OnOutlookButtonClicked();
    void OnPowerUpButtonClicked();
    void OnRemoveAdsButtonClicked();
    void OnResumeButtonClicked();
    void Resume();

    Handle<class GoldCounter> _gold;
    Handle<Widget> _outlook, _ufo, _powerUpButton, _powerUpCheckIcon, _powerUpRecommendText, _powerUpDiscounted;
};

}  // namespace tandix
