#pragma once

#include <map>
#include <vector>

#include "economy/rewards/RewardRecords.h"
#include "platform/ui/Builder.h"
#include "player/network/wire/RankingRecords.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class CountdownLabel;
class DialogWidget;
class LabelWidget;
class ProPassClaimPanel;
class ScrollWidget;
class TournamentItem;
class TournamentPopup;

using TournamentRewards = std::map<int, TournamentReward>;  // by rank, from 1

/// The standings of one tournament: while it runs, the group and a countdown; once it is over, the player's rank,
/// the prize and the claim button. The player's own row stays pinned at the bottom while it is scrolled out of sight.
class PanelTournament : public Widget {
public:
    explicit PanelTournament(TournamentPopup& popup) : _popup(popup) {}

    void ArrangeAppropriateUI(bool isTournamentActive, int rank, const std::vector<TournamentPlayerDTO>& players,
                              const TournamentRewards& rewardsByRank);

protected:
    void BuildLayout() override;
    void OnUpdate() override;
    virtual bool IsPro() const { return false; }
    virtual Ui ExtraButtons() { return Ui(); }
    void InitializeTournament(const std::vector<TournamentPlayerDTO>& players, const TournamentRewards& rewardsByRank);
    void ClearTournamentRankingItems();
    void UpdatePinnedRow();

    Handle<TournamentPopup> _popup;
    bool _isRunning = false;
    int _rank = 0;
    Handle<Widget> _runningDescription, _finishedDescription, _listPanel, _pinned, _goldPrize, _powerUpPrize, _noPrize;
    Handle<ScrollWidget> _list;
    Handle<CountdownLabel> _countdown;
    Handle<LabelWidget> _rankText, _goldText, _powerUpText;
    Handle<class PictureWidget> _powerUpPicture;
    Handle<ButtonWidget> _claimButton;
    std::vector<Handle<TournamentItem>> _rows;
    Handle<TournamentItem> _ownRow;
};

/// The pro tournament's standings, whose prizes hold pro-pass tokens, with a button that tells what the pass is.
class PanelProTournament : public PanelTournament {
public:
    using PanelTournament::PanelTournament;

private:
    bool IsPro() const override { return true; }
    Ui ExtraButtons() override;
};

/// The star tournament's popup: syncs, fetches the standings, shows them in the star or the pro panel, and claims
/// the prize once the tournament is over. The prize and the tokens of a successful claim are granted even when the
/// answer comes after the popup closed; only the view steps are then left out.
class TournamentPopup : public Popup {
public:
    void GetTournamentData();
    void ShowPreLoader();
    void HidePreLoader();
    void SetWarningStatus(bool status);
    void SetCloseButtonStatus(bool status);
    bool IsPopupClosed() const { return IsClosed() || !GetNode().IsActiveInHierarchy(); }
    void SetReward(const TournamentReward& reward) { _earnedReward = reward; }
    void OnClaimTournamentRewardButtonClicked();
    void OnShowInfoPanel();
    void OnHideInfoPanel();

private:
    void BuildLayout() override;
    void OnStart() override;
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnGetTournamentData(bool isSuccess, bool isTournamentActive, const std::vector<TournamentPlayerDTO>& players,
                             const std::vector<TournamentRewardDTO>& rewards);
    void OnInvitationContinue();
    /// The view's part of a claim's answer; the effects have been applied already.
    void ShowClaimResult(bool isSuccess, bool hasTokensRisen);
    void ShowClaimPanel(bool hasWon);

    TournamentReward _earnedReward;
    Handle<DialogWidget> _dialog;
    Handle<ButtonWidget> _closeButton;
    Handle<Widget> _content, _preloader, _warning, _invitation, _infoPanel, _claimOverlay;
    Handle<LabelWidget> _warningText;
    Handle<PanelTournament> _starPanel;
    Handle<PanelProTournament> _proPanel;
    Handle<ProPassClaimPanel> _claimPanel;
};

}  // namespace tandix
