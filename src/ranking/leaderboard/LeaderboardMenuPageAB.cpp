/*
 * Runs the leaderboard page of the menu, with tabs for players, teams and friends, and the badges
 * on its entry in the tab bar. ArrangePage picks between the offline and the active state;
 * ShowPage then waits for a full sync, fetches the lists, and OnFetched stores them and opens a
 * tab. Later visits skip the sync and fetch quietly, if an update is due at all. The sub-pages get
 * pointers to the lists stored here, and _isSyncInProgress, _isSyncCompleted and _isTabOpen record
 * how far the page has come.
 */
#include "ranking/leaderboard/LeaderboardMenuPageAB.h"

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "core/util/CommonUtil.h"
#include "guild/GuildController.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "player/sync/SyncGate.h"
#include "ranking/referral/ReferralController.h"
#include "ui/menu/MenuScrollItemUI.h"
#include "ui/menu/MenuTabBar.h"
#include "ui/menu/MenuUI.h"
#include "ui/menu/pages/PageParts.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The first frames of the page as it slides in draw its pictures; the sync, its answer, the lists' answer and the
// first rows then come a frame each.
constexpr int SyncAfterFrames = 2;
// The order follows LeaderboardTabs: entry 0 belongs to Tab1, entry 1 to Tab2 and entry 2 to Tab3.
// TabIcons must keep the same order.
constexpr const char* TabTitles[] = {"Players", "Teams", "Friends"};
constexpr const char* TabIcons[] = {Icon::Trophy, Icon::TabTeam, Icon::Heart};

std::string CountryTitle() {
    return CommonUtil::UppercaseEveryFirst(Player().GetCountry());
}

// Past the very first menu of the first start of the game.
bool IsPastFirstMenu() {
    return Player().GetSessionCount() > 1 || Controllers().SessionDataController->MainMenuShowAmount > 0;
}

bool IsWarningBadgeDue() {
    return IsPastFirstMenu() && !Player().GetReferralGifts().empty();
}

// ShowPage stores the current total as the previous one, so the two differ only if the score has
// changed since the player last looked. A change in either direction counts.
bool IsRankUpBadgeDue() {
    return IsPastFirstMenu() && Player().GetUserTotalScore() != Player().GetLeaderboardPreviousTotalScore();
}

}  // namespace

// Nearly everything starts hidden and is revealed by ArrangePage, ShowPage and OpenLeaderboardTab
// as the state allows. The tab buttons must be made in tab order, because OpenLeaderboardTab takes
// the button at index i for tab i + 1.
void LeaderboardMenuPageAB::BuildLayout() {
    UiList tabs;
    for (int tab = 1; tab <= 3; ++tab) {
        tabs.push_back(Button(TabTitles[tab - 1], Theme::Purple)
                           .WithIcon(TabIcons[tab - 1])
                           .Compact()
                           .Width(310)
                           .Named(fmt::format("leaderboardtab{}", tab))
                           .OnTap(this, [this, tab] { OnLeaderboardTabButtonClicked(tab); })
                           .Bind(_tabButtons));
    }
    const UiList titles = {
        Button("World", Theme::Secondary)
            .Compact()
            .Width(380)
            .Named("title-global")
            .OnTap(this, [this] { OnRankingTitleButtonClicked(1); })
            .Bind(_globalButton),
        Button("Country", Theme::Secondary)
            .Compact()
            .Width(380)
            .Named("title-local")
            .OnTap(this, [this] { OnRankingTitleButtonClicked(2); })
            .Bind(_localButton),
    };
    // The sub-pages share one place, so OpenLeaderboardTab hides the old one before it shows the
    // next.
    const UiList subPages = {
        View<LeaderboardPlayerPage>(*this).Fill().Hidden().Bind(_playerPage),
        View<LeaderboardTeamPage>(*this).Fill().Hidden().Bind(_teamPage),
        View<LeaderboardFriendPage>(*this).Fill().Hidden().Bind(_friendPage),
    };
    const UiList overlays = {
        Spinner().Size(160).Hidden().Bind(_preloader),
        PageNotice(Icon::Warning, Label(Theme::Strong).Bind(_warningText)).Hidden().Bind(_warning),
    };
    const UiList active = {
        Row(tabs).Gap(12).Hidden().Bind(_tabsParent),
        Row(titles).Gap(16).Hidden().Bind(_titlesParent),
        Stack({Stack(subPages).Fill(), Stack(overlays)}).Grow().FillWidth(),
    };
    Add(Ground({0x8A4DF0, 0x3A2BC4}));
    Add(Column({
                   Banner("Leaderboard", Theme::Orange),
                   Column(active).Gap(20).Grow().FillWidth().Hidden().Bind(_activeStateParent),
                   Column({Prize(Icon::NoConnection, 300),
                           PageNotice(Icon::NoConnection, Label("No Connection", Theme::Strong))})
                       .Gap(30)
                       .Hidden()
                       .Bind(_noConnectionState),
               })
            .Gap(20)
            .Width(1000)
            .Padding({0, 20, 0, 70})
            .Fill());
}

// The buttons and parents bound in BuildLayout must exist by now, since the first three calls
// already use them. The page listens to each successful sync, whoever started it, for the badge;
// its own wait for a sync goes through WhenFullySynced.
void LeaderboardMenuPageAB::OnCreate() {
    ColourTitleButtons();
    SetTitleTexts();
    ArrangePage();
    const ControllerManager& controllers = Controllers();
    controllers.UserController->OnCountryCodeChanged.Add(this, &LeaderboardMenuPageAB::OnCountryCodeChanged);
    controllers.NetworkController->OnNetworkConnectivityChanged.Add({this, [this](bool) { ArrangePage(); }});
    controllers.GuildController->OnGuildJoin.Add(this, &LeaderboardMenuPageAB::MarkForUpdate);
    controllers.GuildController->OnGuildLeave.Add(this, &LeaderboardMenuPageAB::MarkForUpdate);
    controllers.GuildController->OnGuildUpdate.Add(this, &LeaderboardMenuPageAB::MarkForUpdate);
    controllers.ReferralController->OnReferralFriendAdded.Add(this, &LeaderboardMenuPageAB::MarkForUpdate);
    controllers.SyncController->OnSyncSuccess.Add(this, &LeaderboardMenuPageAB::OnAnySyncSuccess);
    if (MenuUI) MenuUI->OnScrollPageSnap.Add(this, &LeaderboardMenuPageAB::OnScrollPageSnap);
}

void LeaderboardMenuPageAB::OnStart() {
    // The tab bar is built by now; the page was first arranged before it was.
    if (CurrentLeaderboardMenuState == LeaderboardMenuStates::Active && MakeTabBadges()) ShowDueBadge();
}

// Runs at creation and again on each change of connectivity. It hides everything first, so neither
// state can leave parts of the other on screen. If the player is already on this page it goes
// straight on to ShowPage; otherwise only a badge may be due.
void LeaderboardMenuPageAB::ArrangePage() {
    _preloader->SetVisible(false);
    _warning->SetVisible(false);
    _activeStateParent->SetVisible(false);
    _noConnectionState->SetVisible(false);
    _tabsParent->SetVisible(false);
    _titlesParent->SetVisible(false);
    if (MakeTabBadges()) {
        HideRankUpBadge();
        HideWarningBadge();
    }
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        CurrentLeaderboardMenuState = LeaderboardMenuStates::NoInternet;
        _noConnectionState->SetVisible(true);
        return;
    }
    CurrentLeaderboardMenuState = LeaderboardMenuStates::Active;
    _activeStateParent->SetVisible(true);
    if (MenuUI && MenuUI->CurrentMenuPage() == MenuPage) return ShowPage();
    if (MakeTabBadges()) ShowDueBadge();
}

// Marks the current score as seen, then takes one of three ways: after a completed sync it shows
// the stored lists or refreshes them quietly, during a sync it leaves the wait to finish, and
// otherwise it starts one. Offline it does nothing, so the score does not count as seen.
void LeaderboardMenuPageAB::ShowPage() {
    if (CurrentLeaderboardMenuState == LeaderboardMenuStates::NoInternet) return;
    Player().SetLeaderboardPreviousTotalScore(Player().GetUserTotalScore());
    if (MakeTabBadges()) {
        HideRankUpBadge();
        HideWarningBadge();
    }
    if (_isSyncCompleted) {
        if (!_shouldUpdateLeaderboards) {
            // ArrangePage may have hidden the tabs after a change of connectivity, so they are
            // shown again even though the lists are still current.
            _tabsParent->SetVisible(true);
            return;
        }
        _preloader->SetVisible(true);
        return Fetch(true);
    }
    if (_isSyncInProgress) return;
    // Set before the delay, so that a second ShowPage within those frames does not start another
    // wait.
    _isSyncInProgress = true;
    _preloader->SetVisible(true);
    _warning->SetVisible(false);
    AfterFrames(SyncAfterFrames, [this] {
        WhenFullySynced({this, &LeaderboardMenuPageAB::OnSyncSuccess}, {this, &LeaderboardMenuPageAB::OnSyncFail});
    });
}

// The fetch is not silent, so its answer opens a tab instead of refreshing the one in view.
void LeaderboardMenuPageAB::OnSyncSuccess() {
    _isSyncInProgress = false;
    _isSyncCompleted = true;
    _warning->SetVisible(false);
    _preloader->SetVisible(true);
    Fetch(false);
}

// With _isSyncCompleted false, the next ShowPage tries the sync again and does not settle for
// stored lists.
void LeaderboardMenuPageAB::OnSyncFail() {
    _isSyncInProgress = false;
    _isSyncCompleted = false;
    _preloader->SetVisible(false);
    ShowWarning();
    _tabsParent->SetVisible(false);
}

void LeaderboardMenuPageAB::Fetch(bool isSilent) {
    RankingController* ranking = Controllers().RankingController;
    if (!ranking) return CrashlyticsLog("Ranking Controller was null");
    ranking->GetAllLeaderboards(
        {this,
         [this, isSilent](ReturnCodes code, const PlayerLeaderboards* players, const TeamLeaderboards* teams,
                          const FriendLeaderboard* friends) { OnFetched(isSilent, code, players, teams, friends); }});
}

// The three pointers are read only after the code has proved OK. A failure returns before
// _shouldUpdateLeaderboards is cleared, so a refresh that was due stays due for the next visit.
void LeaderboardMenuPageAB::OnFetched(bool isSilent, ReturnCodes code, const PlayerLeaderboards* players,
                                      const TeamLeaderboards* teams, const FriendLeaderboard* friends) {
    // The player may have left the page while the request was on its way.
    if (IsPageClosed()) return;
    _preloader->SetVisible(false);
    if (code != ReturnCodes::OK) return ShowWarning();
    _warning->SetVisible(false);
    _shouldUpdateLeaderboards = false;
    // The lists are copied into members because the sub-pages are handed the addresses of these
    // members, which stay the same from one fetch to the next.
    _playerLeaderboardDict = *players;
    _teamLeaderboardDict = *teams;
    _friendLeaderboardList = *friends;
    _tabsParent->SetVisible(true);
    // A quiet refresh after a fetch that failed has no tab to refresh yet: it opens one as the first fetch would.
    if (!isSilent || !_isTabOpen) {
        // A player with referral gifts lands on the friends tab, anyone else on the players tab.
        const bool hasGifts = !Player().GetReferralGifts().empty();
        return OpenLeaderboardTab(hasGifts ? LeaderboardTabs::Tab3 : LeaderboardTabs::Tab1);
    }
    // Teams or players are redrawn only while in view; otherwise they get the new data from
    // OpenLeaderboardTab when their tab opens.
    if (CurrentLeaderboardPage == LeaderboardPages::LeaderboardTeam) _teamPage->UpdatePage(&_teamLeaderboardDict);
    if (CurrentLeaderboardPage == LeaderboardPages::LeaderboardPlayer) _playerPage->UpdatePage(&_playerLeaderboardDict);
}

// Moves the page to a tab: colours the buttons, hides the old sub-page, shows the new one and
// reports it. _isTabOpen, once set here, tells OnFetched that a quiet refresh has something to
// refresh.
void LeaderboardMenuPageAB::OpenLeaderboardTab(LeaderboardTabs tab) {
    CurrentLeaderboardTab = tab;
    _isTabOpen = true;
    _warning->SetVisible(false);
    _preloader->SetVisible(false);
    for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
        _tabButtons[i]->SetSwatch(static_cast<int>(i) + 1 == static_cast<int>(tab) ? Theme::Primary : Theme::Purple);
    }
    // CurrentLeaderboardPage still names the old sub-page here. The second switch overwrites it,
    // so hiding has to come first.
    switch (CurrentLeaderboardPage) {
        case LeaderboardPages::LeaderboardPlayer: _playerPage->HidePage(); break;
        case LeaderboardPages::LeaderboardTeam: _teamPage->HidePage(); break;
        case LeaderboardPages::LeaderboardFriend: _friendPage->HidePage(); break;
    }
    std::string name;
    switch (tab) {
        case LeaderboardTabs::Tab1:
            _titlesParent->SetVisible(true);
            CurrentLeaderboardPage = LeaderboardPages::LeaderboardPlayer;
            _playerPage->ShowPage(&_playerLeaderboardDict);
            name = "players";
            break;
        case LeaderboardTabs::Tab2:
            _titlesParent->SetVisible(true);
            CurrentLeaderboardPage = LeaderboardPages::LeaderboardTeam;
            _teamPage->ShowPage(&_teamLeaderboardDict);
            name = "teams";
            break;
        case LeaderboardTabs::Tab3:
            // The friends list has no split into world and country, so the title buttons go away
            // with it.
            _titlesParent->SetVisible(false);
            CurrentLeaderboardPage = LeaderboardPages::LeaderboardFriend;
            _friendPage->ShowPage(&_friendLeaderboardList);
            name = "friends";
            break;
    }
    SendShownEvent(name);
}

void LeaderboardMenuPageAB::OnLeaderboardTabButtonClicked(int tab) {
    if (tab < 1 || tab > 3) return;
    // A tap on the open tab does nothing. Before any tab has been opened, CurrentLeaderboardTab is
    // only a starting value, so the tap must go through even if it matches.
    if (static_cast<LeaderboardTabs>(tab) != CurrentLeaderboardTab || !_isTabOpen) {
        OpenLeaderboardTab(static_cast<LeaderboardTabs>(tab));
    }
}

// Title 2 means the country and any other number the world. The choice is stored before the
// sub-page updates and the event goes out, because SendShownEvent reads it. It holds for players
// and teams alike, so it survives a change between those tabs.
void LeaderboardMenuPageAB::OnRankingTitleButtonClicked(int title) {
    const auto chosen = title == 2 ? RankingTitles::local : RankingTitles::global;
    if (chosen == CurrentRankingTitle) return;
    CurrentRankingTitle = chosen;
    ColourTitleButtons();
    std::string name;
    if (CurrentLeaderboardPage == LeaderboardPages::LeaderboardTeam) {
        _teamPage->UpdatePage(&_teamLeaderboardDict);
        name = "teams";
    } else if (CurrentLeaderboardPage == LeaderboardPages::LeaderboardPlayer) {
        _playerPage->UpdatePage(&_playerLeaderboardDict);
        name = "players";
    }
    SendShownEvent(name);
}

void LeaderboardMenuPageAB::ColourTitleButtons() {
    const bool isGlobal = CurrentRankingTitle == RankingTitles::global;
    _globalButton->SetSwatch(isGlobal ? Theme::Secondary : Theme::Grey);
    _localButton->SetSwatch(isGlobal ? Theme::Grey : Theme::Secondary);
}

void LeaderboardMenuPageAB::SetTitleTexts() {
    _globalButton->SetText("World");
    _localButton->SetText(CountryTitle());
}

// Before the first completed sync there are no lists to replace. After it the fetch is not silent,
// so the page goes back to the tab it would open first.
void LeaderboardMenuPageAB::OnCountryCodeChanged(const std::string&) {
    if (!_isSyncCompleted) return;
    SetTitleTexts();
    Fetch(false);
}

// The nickname prompt, once a process, to a player who never chose a name, whichever screen asks first.
void LeaderboardMenuPageAB::OnScrollPageSnap(MenuPages page) {
    if (page != MenuPage) return;
    // A reference into the session data, so clearing it below also stops the other screens that
    // read the same flag. A player who already chose a name leaves it as it is.
    bool& asksForName = Controllers().SessionDataController->ShouldLeaderboardNicknamePopupShow;
    if (!asksForName || Player().IsNicknameChanged()) return;
    asksForName = false;
    Popups().ShowNicknamePopup(NicknamePopupArgs{});
}

// Creates both badges on first use and returns false as long as the tab bar cannot be found. The
// badge functions use the pointers unchecked, so their callers ask this first. Both are made
// together, which is why testing _leaderboardRankUp alone is enough.
bool LeaderboardMenuPageAB::MakeTabBadges() {
    if (_leaderboardRankUp) return true;
    MenuTabBar* bar = MenuUI ? MenuUI->GetNode().FindInChildren<MenuTabBar>() : nullptr;
    if (!bar) return false;
    MenuScrollItemUI& tab = bar->Tab(MenuPage);
    _unselectLeaderboardWarningParent = tab.Add(Badge().Pin(Anchor::Center, 56, 50).Pulse().Hidden());
    _leaderboardRankUp = tab.Add(Badge("\u25B2", Theme::Green).Pin(Anchor::Center, 56, 50).Hidden());
    return true;
}

// Only while the player is on another page: the page itself puts both away when it shows.
void LeaderboardMenuPageAB::ShowDueBadge() {
    if (IsWarningBadgeDue()) {
        HideRankUpBadge();
        return ShowWarningBadge();
    }
    if (IsRankUpBadgeDue()) {
        HideWarningBadge();
        ShowRankUpBadge();
    }
}

// A sync can bring new referral gifts into the record, so the badge is tested again after each
// success.
void LeaderboardMenuPageAB::OnAnySyncSuccess() {
    if (!IsWarningBadgeDue() || !MakeTabBadges()) return;
    HideRankUpBadge();
    ShowWarningBadge();
}

void LeaderboardMenuPageAB::ShowWarningBadge() {
    _unselectLeaderboardWarningParent->KillTweens();
    _unselectLeaderboardWarningParent->SetScale(1);
    _unselectLeaderboardWarningParent->SetVisible(true);
}

void LeaderboardMenuPageAB::HideWarningBadge() {
    _unselectLeaderboardWarningParent->SetVisible(false);
}

// The early return keeps a second endless tween from being laid over the first. The scale has to
// be set back to 1, because HideRankUpBadge shrinks the badge to 0.
void LeaderboardMenuPageAB::ShowRankUpBadge() {
    if (_leaderboardRankUp->IsVisible()) return;
    _leaderboardRankUp->KillTweens();
    _leaderboardRankUp->SetScale(1);
    _leaderboardRankUp->SetVisible(true);
    _rankUpTween =
        _leaderboardRankUp->GetNode().TweenLocalMoveBy(Vec3(0, 5, 0), 0.6f).Ease(Ease::Linear).Yoyo(Tween::Forever);
}

// The badge stays visible until the shrinking ends, a quarter of a second later. The endless
// movement is stopped first, and the shrinking runs on unscaled time, so it also ends while the
// game's time stands still.
void LeaderboardMenuPageAB::HideRankUpBadge() {
    if (!_leaderboardRankUp->IsVisible()) return;
    _rankUpTween.Kill();
    _leaderboardRankUp->GetNode().TweenScale(0, 0.25f).Ease(Ease::OutQuad).Unscaled().OnComplete(this, [this] {
        _leaderboardRankUp->SetVisible(false);
    });
}

// The text depends on the connection at this moment, not at the time of the request: a request
// lost with the connection reads "No Connection", any other failure as a server error.
void LeaderboardMenuPageAB::ShowWarning() {
    _warningText->SetText(Controllers().NetworkController->IsNetworkConnected() ? "Server Error!\nTry Again Later"
                                                                                : "No Connection");
    _warning->SetVisible(true);
}

// The rank comes from the player page whichever tab is shown, so the events for teams and friends
// carry the player's own rank too.
void LeaderboardMenuPageAB::SendShownEvent(const std::string& name) {
    Controllers().AnalyticsController->UIInteraction(AnalyticsController::UIAction::show, name,
                                                     std::string(ToString(CurrentRankingTitle)), "leaderboard",
                                                     AnalyticsData{{"rank", _playerPage->GetPlayerRank()}});
}

}  // namespace tandix
