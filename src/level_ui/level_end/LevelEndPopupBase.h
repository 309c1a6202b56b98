#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/WallClock.h"
#include "platform/ui/Builder.h"
#include "ui/popup/Popup.h"

namespace tandix {

class CrownRushPanel;

/// What the two level-end popups share: the ways on from a finished level, and the panels below the dialog.
class LevelEndPopupBase : public Popup {
public:
    void ClosePopup(bool closeDark = true, Action onClose = {}) override;
    void SetButtonsInteractableStatus(bool interactable);

protected:
    /// `level` is the one to be played next. `placement` names the interstitial of a normal level.
    void Begin(const DateTime& challengeDate, int level, bool isSuccess, std::string placement);
    /// Adds the dialog, and below it the banners and panels that are due. The other game is advertised only when
    /// `crossPromotionLevel` is given and high enough.
    void Present(const Ui& dialog, std::optional<int> crossPromotionLevel);
    /// Once the popup stands, also again after one stacked over it: slides the panels in.
    void ShowPanels(float crownRushSeconds);
    void ShowCrownRushPanel(float seconds);
    void ShowCrossPromotionPanel();
    /// The stars and the "Level 7 Clear" of a win.
    Ui BuildClearHeader(const std::string& text);
    /// The way home or to the calendar, beside `mainButton`, which may be empty.
    Ui BuildButtons(const Ui& mainButton);
    Ui BuildNextButton();

    bool IsChallenge() const { return _challengeDate != DateTime{}; }
    bool CheckReturnToMainMenuRequirements() const;
    /// The treasure quest has a win to celebrate before the player moves on.
    static bool CanShowTreasureQuestProgress();

    // Ways on, which still work when the popup is gone. The first two show the interstitial.
    Action LeaveForMenu() const;
    Action LeaveForLevel(const DateTime& challengeDate) const;
    static Action PickBoosters(const DateTime& challengeDate, Action onPlay);

    /// What every button that leads away does first.
    virtual void OnLeaving();
    static void AskForRemoveAdsOffer();

    void OnPopupHideStarted() override;

    DateTime _challengeDate;
    int _level = 0;

private:
    Ui BuildEventBanner();
    Ui BuildCrossPromotionPanel();
    void OnNextButtonClicked();
    void OnHomeButtonClicked();
    void OnCheckStreakEventOutButtonClicked();
    void OnCrossPromotionPlayButtonClicked();
    void OnIdfaButtonClicked();
    void OnHandleBackButton() override;

    std::string _placement;
    bool _isSuccess = false;
    bool _isTreasureQuestUnderWay = false;  // in progress, or waiting with its reward
    Handle<Widget> _buttons, _homeButton, _crossPromotionPanel, _idfaBanner;
    Handle<CrownRushPanel> _crownRushPanel;
};

}  // namespace tandix
