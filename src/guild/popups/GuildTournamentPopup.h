#pragma once

#include <map>

#include "economy/rewards/RewardRecords.h"
#include "player/network/wire/GuildEventRecords.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class CountdownLabel;
class LabelWidget;
class ScrollWidget;

enum class GuildTournamentTabs : uint8_t { Tab1 = 1, Tab2 = 2 };

/// The team tournament: the teams of the group and the members of the player's team with their stars; once it is
/// over, the team's rank and the player's share, and the button that claims it.
class GuildTournamentPopup : public Popup {
public:
    GuildTournamentTabs CurrentGuildTournamentTab = GuildTournamentTabs::Tab1;

    void OpenGuildTournamentTab(GuildTournamentTabs tab);
    /// The rank of the player's team, or 50 when it is not in the ranking.
    static int GetGuildTournamentTeamRank(const std::vector<GuildTournamentTeamDTO>& ranking);

private:
    void ArrangePopup() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnActiveEvent(ReturnCodes code, const GetActiveGuildEventResponseDTO* answer);
    void OnClaimGuildTournamentRewardButtonClicked();
    /// 1 or 2, from the tab buttons.
    void OnGuildTournamentTabButtonClicked(int guildTournamentTab);
    void PlayPressed(GuildTournamentTabs tab);
    void SetLoading(bool loading);
    void ShowWarning();
    bool IsPopupClosed() const { return IsClosed() || !GetNode().IsActiveInHierarchy(); }

    int _guildTournamentTeamRank = 0;
    GuildTournamentReward _earnedGuildTournamentMemberReward;
    Handle<Widget> _content, _tabs, _teamList, _memberList, _preloader, _warning, _runningGroup, _finishedGroup,
        _goldRewardGroup, _noRewardGroup, _runningDescription;
    Handle<ButtonWidget> _teamTabButton, _memberTabButton, _claimButton;
    Handle<ScrollWidget> _teamScroll, _memberScroll;
    Handle<LabelWidget> _rankText, _goldRewardText, _warningText;
    Handle<CountdownLabel> _countdown;
};

}  // namespace tandix
