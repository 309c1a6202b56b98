#pragma once

#include <vector>

#include "platform/tween/Tween.h"
#include "ranking/leaderboard/LeaderboardPages.h"
#include "ranking/leaderboard/RankingController.h"
#include "ui/menu/BaseMenuPage.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;

enum class LeaderboardTabs : std::uint8_t { Tab1 = 1, Tab2 = 2, Tab3 = 3 };
enum class LeaderboardMenuStates : std::uint8_t { Active = 0, NoInternet = 1 };

/// The leaderboard page of the menu: Players, Teams and Friends, the first two for the world or the player's
/// country. It syncs the player record once, fetches the three lists together, and refreshes them quietly after a
/// change of team or a new friend.
class LeaderboardMenuPageAB : public BaseMenuPage {
public:
    explicit LeaderboardMenuPageAB(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::LeaderboardMenu) {}

    RankingTitles CurrentRankingTitle = RankingTitles::global;
    LeaderboardTabs CurrentLeaderboardTab = LeaderboardTabs::Tab1;
    LeaderboardPages CurrentLeaderboardPage = LeaderboardPages::LeaderboardPlayer;
    LeaderboardMenuStates CurrentLeaderboardMenuState = LeaderboardMenuStates::Active;

    void ShowPage() override;
    void HidePage() override {}
    bool IsScrollRestricted() const override { return false; }

    void OnLeaderboardTabButtonClicked(int tab);
    void OnRankingTitleButtonClicked(int title);
    void ShowLeaderboardFriendsTab() { OpenLeaderboardTab(LeaderboardTabs::Tab3); }

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnStart() override;
    void ArrangePage();
    void OnSyncSuccess();
    void OnSyncFail();
    void Fetch(bool isSilent);
    void OnFetched(bool isSilent, ReturnCodes code, const PlayerLeaderboards* players, const TeamLeaderboards* teams,
                   const FriendLeaderboard* friends);
    void OpenLeaderboardTab(LeaderboardTabs tab);
    void ColourTitleButtons();
    void SetTitleTexts();
    void ShowWarning();
    void SendShownEvent(const std::string& name);
    void MarkForUpdate() { _shouldUpdateLeaderboards = true; }
    void OnCountryCodeChanged(const std::string&);
    void OnScrollPageSnap(MenuPages page);

    // The marks on the menu's tab while another page is shown: a gift to collect, or a new total to see.
    bool MakeTabBadges();
    void ShowDueBadge();
    void OnAnySyncSuccess();
    void ShowWarningBadge();
    void HideWarningBadge();
    void ShowRankUpBadge();
    void HideRankUpBadge();

    bool _isSyncInProgress = false, _isSyncCompleted = false, _shouldUpdateLeaderboards = true;
    bool _isTabOpen = false;  // whether a tab has shown its list since the page was made
    PlayerLeaderboards _playerLeaderboardDict;
    TeamLeaderboards _teamLeaderboardDict;
    FriendLeaderboard _friendLeaderboardList;

    Handle<LeaderboardPlayerPage> _playerPage;
    Handle<LeaderboardTeamPage> _teamPage;
    Handle<LeaderboardFriendPage> _friendPage;
    Handle<Widget> _activeStateParent, _noConnectionState, _tabsParent, _titlesParent, _preloader, _warning;
    Handle<LabelWidget> _warningText;
    std::vector<Handle<ButtonWidget>> _tabButtons;
    Handle<ButtonWidget> _globalButton, _localButton;
    Handle<Widget> _leaderboardRankUp, _unselectLeaderboardWarningParent;
    Tween _rankUpTween;
};

}  // namespace tandix
