#pragma once

#include "platform/ui/Builder.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class RVButton;

struct StarPopupArgs : PopupArgs {
    bool IsDailyChallenge = false;
    int StarCount = 0;
    int ScoreComparisonPercentage = 0;
    Callback<int /*multiplier*/> OnClaim;
};

/// Shows the stars of a won level and offers to multiply them by what a sweeping pointer stops on. The price is a
/// video, a skip-it, or nothing with a pro pass.
class StarPopup : public Popup {
public:
    /// `indicatorX` runs from -630 to 630.
    static int GetMultiplier(float indicatorX, bool isDailyChallenge);

private:
    void ArrangePopup() override;
    Ui BuildCounter();
    Ui BuildMultiplierBar();
    Ui BuildClaimButtons();
    void OnHandleBackButton() override;

    void StartGamificationSequence();
    void PlaceIndicator(float x);
    bool UsesSkipIt() const;
    void SetButtonsInteractableStatus(bool interactable);

    void OnClaimX1StarButtonClicked();
    /// Before the video button pays, or waits for an ad.
    void OnClaimX3StarButtonClicked();
    void OnClaimWithProPassClicked();
    void OnMultipliedStarsEarned();
    void OnVideoMissed();
    int ExtraStars() const;
    /// Hands the multiplied stars to the level, once.
    void PayMultipliedStars();
    /// Pays the multiplied stars at once, then lets them fly and closes.
    void ClaimMultipliedStars();
    Task StartCollectStars();
    Tween FlyStar(int worth);
    void Claim(int multiplier);

    int _claimMultiplier = 2;
    int _shownStars = 0;
    bool _hasProPass = false;
    bool _isPaid = false;
    Tween _gamificationSequence;

    Handle<LabelWidget> _starCountText;
    Handle<Widget> _starIcon, _indicator, _buttons;
    Handle<ButtonWidget> _claimX1Button, _claimX3Button;
    Handle<RVButton> _videoButton;  // without a pro pass
    std::vector<Handle<Widget>> _bands;
};

}  // namespace tandix
