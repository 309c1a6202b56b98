/*
 * Runs the menu's team page: it chooses between the offline, locked and active views, and within
 * the active view switches between sub-pages. Control goes from ArrangePage to ShowPage, which
 * waits for a full sync and checks open applications, and from there to OpenGuildTab, which picks
 * the sub-page by tab and membership. The request methods share one spinner and two notices, and
 * keep the player's team in GuildInfo and the suggestions in SuggestedGuilds. Replies can arrive
 * later, so shared state such as CurrentGuildPage may have changed by the time a handler runs.
 */
#include "guild/pages/GuildMenuPage.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/tasks/ZundCoroutineController.h"
#include "core/theme/Icon.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/rewards/RewardRow.h"
#include "guild/GuildTexts.h"
#include "guild/pages/GuildChatSlot.h"
#include "guild/pages/GuildCreatePage.h"
#include "guild/pages/GuildInfoPage.h"
#include "guild/pages/GuildListPages.h"
#include "platform/runtime/Node.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncGate.h"
#include "ui/menu/MenuScrollItemUI.h"
#include "ui/menu/MenuTabBar.h"
#include "ui/menu/MenuUI.h"
#include "ui/menu/pages/PageParts.h"

namespace tandix {
namespace {

GuildController& Guilds() {
    return *Controllers().GuildController;
}

// The four arrays share one index, the tab number less one: index 1 is "My Team" for a member and
// "Create" for anyone else. A new tab needs an entry in each, and the loops over three tabs must
// grow with them.
constexpr const char* JoinedTitles[] = {"Chat", "My Team", "Search"};
constexpr const char* NotJoinedTitles[] = {"Teams", "Create", "Search"};
constexpr const char* JoinedIcons[] = {Icon::Chat, Icon::TabTeam, Icon::Eye};
constexpr const char* NotJoinedIcons[] = {Icon::TabTeam, Icon::Plus, Icon::Eye};

}  // namespace

void GuildMenuPage::BuildLayout() {
    UiList tabs;
    // Button order matters: OpenGuildTab and OnGuildTabButtonClicked find a button at the tab
    // number less one, so tab 1 has to be bound first. The titles given here last until
    // OpenGuildTab writes those of the actual membership.
    for (int tab = 1; tab <= 3; ++tab) {
        tabs.push_back(Button(NotJoinedTitles[tab - 1], Theme::Purple)
                           .Compact()
                           .Width(310)
                           .Named(fmt::format("teamtab{}", tab))
                           .OnTap(this, [this, tab] { OnGuildTabButtonClicked(tab); })
                           .Bind(_tabButtons));
    }
    const UiList subPages = {
        View<GuildSuggestionPage>(*this).Fill().Hidden().Bind(_suggestionPage),
        MakeGuildChatPage(*this).Fill().Hidden().Bind(_chatPage),
        View<GuildCreatePage>(*this).Fill().Hidden().Bind(_createPage),
        View<GuildInfoPage>(*this).Fill().Hidden().Bind(_infoPage),
        View<GuildSearchPage>(*this).Fill().Hidden().Bind(_searchPage),
    };
    const UiList overlays = {
        Spinner().Size(160).Hidden().Bind(_preloader),
        PageNotice(Icon::Warning, Label(Theme::Strong).Bind(_warningText)).Hidden().Bind(_warning),
        PageNotice(Icon::Eye, Label("No teams found.\nTry another name!", Theme::Strong))
            .Hidden()
            .Bind(_noGuildsWarning),
    };
    // The tab bar lies outside the stack of sub-pages and overlays, so the spinner and the notices
    // do not cover it.
    const UiList active = {
        Row(tabs).Gap(12).Hidden().Bind(_tabBar),
        Stack({Stack(subPages).Fill(), Stack(overlays)}).Grow().FillWidth(),
    };
    const std::string locked = fmt::format("<color=red>Pass</color> Level {}\n<color=red>to unlock</color> Teams",
                                           GuildController::LastLockedLevel);
    const UiList benefits = {
        Card({Picture(LifePicture()).Size(150).Bob(),
              Label(Player().GetEnergyABStatus() == 1 ? "Get free\nenergy" : "Get free\nlives", Theme::Strong)
                  .FontSize(42)})
            .Size(300, 330),
        Card({Picture(Icon::ChestPurple).Size(150).Bob(), Label("Open star\nchests", Theme::Strong).FontSize(42)})
            .Size(300, 330),
        Card({Picture(Icon::Trophy).Size(150).Bob(), Label("Win team\ncontests", Theme::Strong).FontSize(42)})
            .Size(300, 330),
    };
    Add(Ground({0x35B4F5, 0x2B45C4}));
    Add(Column({
                   Banner("Teams", Theme::Orange),
                   Column(active).Gap(24).Grow().FillWidth().Hidden().Bind(_activeParent),
                   Column({Prize(Icon::TabTeam, 340), Label("Everything is better together!", Theme::Heading),
                           Row(benefits).Gap(16), PageNotice(Icon::Lock, Label(locked, Theme::Strong))})
                       .Gap(30)
                       .Hidden()
                       .Bind(_inactiveParent),
                   Column({Prize(Icon::NoConnection, 300),
                           PageNotice(Icon::NoConnection, Label("No Connection", Theme::Strong))})
                       .Gap(30)
                       .Hidden()
                       .Bind(_noConnectionParent),
               })
            .Gap(24)
            .Width(1000)
            .Padding({0, 20, 0, 70})
            .Fill());
}

// ArrangePage, run from OnCreate, may look for the menu's tab bar before it exists, and
// ArrangeNotificationUI then returns without badges. This second call can create them.
void GuildMenuPage::OnStart() {
    // The menu's tabs are there now.
    if (CurrentGuildMenuState == GuildMenuStates::Active) ArrangeNotificationUI();
}

void GuildMenuPage::OnCreate() {
    Controllers().NetworkController->OnNetworkConnectivityChanged.Add(this, &GuildMenuPage::OnConnectivityChanged);
    GuildController& guilds = Guilds();
    guilds.OnFirstTimeGuildJoinStart.Add(this, &GuildMenuPage::OnFirstJoinStart);
    guilds.OnFirstTimeGuildJoinComplete.Add(this, &GuildMenuPage::OnFirstJoinComplete);
    guilds.OnGuildJoin.Add(this, &GuildMenuPage::ArrangeNotificationUI);
    guilds.OnGuildLeave.Add(this, &GuildMenuPage::ArrangeNotificationUI);
    guilds.OnGuildRequestHelp.Add(this, &GuildMenuPage::ArrangeNotificationUI);
    ArrangePage();
}

// Hides everything first, so it can run again from any state, then shows one parent. The
// connection is tested before the unlock: a locked player who is offline sees "No Connection", not
// the level requirement. The tab bar stays hidden until ShowPage has brought the team state up to
// date.
void GuildMenuPage::ArrangePage() {
    SetWarningStatus(false);
    SetNoGuildsWarningStatus(false);
    HidePreLoader();
    _activeParent->SetVisible(false);
    _inactiveParent->SetVisible(false);
    _noConnectionParent->SetVisible(false);
    _tabBar->SetVisible(false);
    if (_warningBadge) _warningBadge->SetVisible(false);
    if (_countBadge) _countBadge->SetVisible(false);
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        CurrentGuildMenuState = GuildMenuStates::NoInternet;
        _noConnectionParent->SetVisible(true);
    } else if (Guilds().IsGuildUnlocked()) {
        CurrentGuildMenuState = GuildMenuStates::Active;
        _activeParent->SetVisible(true);
        ArrangeNotificationUI();
        // Loading starts here only while the menu stands on this page; otherwise the sync waits
        // for a visit. The state is already Active at this point, so ShowPage does not call back
        // into ArrangePage.
        if (MenuUI && MenuUI->CurrentMenuPage() == MenuPage) ShowPage();
    } else {
        CurrentGuildMenuState = GuildMenuStates::Inactive;
        _inactiveParent->SetVisible(true);
    }
}

// The sync gate: team data is shown only once the backend holds the whole record. One successful sync per page life;
// later visits only look at applications again.
void GuildMenuPage::ShowPage() {
    // A level set from the debug options page unlocks the page at once; in play the level rises only in the level
    // scene, and the menu scene that follows arranges the page anew.
    if (CurrentGuildMenuState == GuildMenuStates::Inactive && Guilds().IsGuildUnlocked()) return ArrangePage();
    if (CurrentGuildMenuState == GuildMenuStates::Active) {
        if (_isSyncCompleted) {
            const std::vector<std::string>& applied = Player().GetAppliedGuilds();
            if (applied.empty()) {
                _tabBar->SetVisible(true);
            } else {
                // An accepted application changes which tabs the player gets, so the first tab is
                // opened again after the answer. The return code is ignored: a failed check still
                // brings up the tabs.
                Guilds().CheckAppliedGuilds(applied, {this, [this](ReturnCodes, const CheckAppliedGuildsResponseDTO*) {
                                                          if (IsPageClosed()) return;
                                                          ShowGuildFirstTab();
                                                          _tabBar->SetVisible(true);
                                                      }});
            }
        } else if (_isSyncInProgress) {
            // A sync is already running and its callbacks will open the page; a second one would
            // open the first tab twice.
            return;
        } else {
            _isSyncInProgress = true;
            ShowPreLoader();
            SetWarningStatus(false);
            WhenFullySynced({this, &GuildMenuPage::OnSyncSuccess}, {this, &GuildMenuPage::OnSyncFail});
        }
    }
    // Coming back before the delay has passed cancels the keyboard hiding that HidePage scheduled,
    // so typing can go on.
    _keyboardHide.Stop();
}

// The spinner started by ShowPage keeps turning during the applications check, and OpenGuildTab
// hides it afterwards. ShowPage reads _isSyncCompleted to skip the sync on later visits.
void GuildMenuPage::OnSyncSuccess() {
    _isSyncInProgress = false;
    _isSyncCompleted = true;
    SetWarningStatus(false);
    const std::vector<std::string>& applied = Player().GetAppliedGuilds();
    if (applied.empty()) return AfterSync();
    // An application may have been accepted meanwhile, which makes the player a member before the first tab opens.
    Guilds().CheckAppliedGuilds(applied, {this, [this](ReturnCodes, const CheckAppliedGuildsResponseDTO*) {
                                              if (!IsPageClosed()) AfterSync();
                                          }});
}

void GuildMenuPage::AfterSync() {
    // The titles are set before the bar becomes visible, so a member does not see those of a
    // player without a team flash up.
    ShowGuildFirstTab();
    _tabBar->SetVisible(true);
}

void GuildMenuPage::OnSyncFail() {
    // With both flags cleared, the next ShowPage tries the sync again.
    _isSyncInProgress = false;
    _isSyncCompleted = false;
    HidePreLoader();
    SetWarningStatus(true);
    _tabBar->SetVisible(false);
}

// The chat closes its own keyboard as the pager starts to move.
void GuildMenuPage::HidePage() {
    _keyboardHide.Stop();
    const bool isTyping = _createPage->IsKeyBoardActive() || _searchPage->IsKeyBoardActive();
    if (!isTyping || !_activeParent->IsVisible()) return;
    _keyboardHide = After(KeyboardHideDelay, [this] {
        _createPage->HideKeyboard();
        _searchPage->HideKeyboard();
        _keyboardHide = {};
    });
}

void GuildMenuPage::ShowGuildFirstTab() {
    // The check has to precede Guilds(), which dereferences the same pointer without testing it.
    if (!Controllers().GuildController) return CrashlyticsLog("Guild Controller was null");
    OpenGuildTab(Guilds().IsUserJoinedGuild(), GuildTabs::Tab1);
}

void GuildMenuPage::OpenGuildTab(bool isUserJoinedGuild, GuildTabs guildTab) {
    CurrentGuildTab = guildTab;
    SetWarningStatus(false);
    SetNoGuildsWarningStatus(false);
    HidePreLoader();
    for (int i = 0; i < 3; ++i) {
        ButtonWidget& button = *_tabButtons[i];
        button.SetText(isUserJoinedGuild ? JoinedTitles[i] : NotJoinedTitles[i]);
        button.SetIcon(isUserJoinedGuild ? JoinedIcons[i] : NotJoinedIcons[i]);
        // i counts from 0 and the tabs from 1: for tab 2 the button at i = 1 turns orange and the
        // other two purple.
        button.SetSwatch(i + 1 == static_cast<int>(guildTab) ? Theme::Orange : Theme::Purple);
    }
    // CurrentGuildPage still names the old sub-page here. It is hidden before the switch
    // overwrites the value, and ShowSubPage comes last because the reply with suggestions is
    // checked against the new one.
    HideSubPage(CurrentGuildPage);
    switch (guildTab) {
        case GuildTabs::Tab1:
            CurrentGuildPage = isUserJoinedGuild ? GuildPages::GuildChat : GuildPages::GuildJoin;
            break;
        case GuildTabs::Tab2:
            CurrentGuildPage = isUserJoinedGuild ? GuildPages::GuildInfo : GuildPages::GuildCreate;
            break;
        case GuildTabs::Tab3: CurrentGuildPage = GuildPages::GuildSearch; break;
    }
    ShowSubPage(CurrentGuildPage);
}

void GuildMenuPage::ShowSubPage(GuildPages page) {
    switch (page) {
        case GuildPages::GuildJoin:
            // The list is requested on each opening even when SuggestedGuilds is filled, so the
            // page shows what the backend suggests now. The page itself appears only once a
            // successful reply is in.
            return GetSuggestedGuilds(
                {this, [this](const std::vector<GuildInfoDTO>& guilds) { _suggestionPage->ShowPage(guilds); }}, true);
        case GuildPages::GuildChat:
            return GetGuildInfo({this, [this](const GuildInfoDTO& info) { _chatPage->ShowPage(info); }});
        case GuildPages::GuildCreate: return _createPage->ShowPage();
        case GuildPages::GuildInfo:
            return GetGuildInfo({this, [this](const GuildInfoDTO& info) { _infoPage->ShowPage(info); }});
        case GuildPages::GuildSearch: return _searchPage->ShowPage();
    }
}

void GuildMenuPage::HideSubPage(GuildPages page) {
    switch (page) {
        case GuildPages::GuildJoin: return _suggestionPage->HidePage();
        case GuildPages::GuildChat: return _chatPage->HidePage();
        case GuildPages::GuildCreate: return _createPage->HidePage();
        case GuildPages::GuildInfo: return _infoPage->HidePage();
        case GuildPages::GuildSearch: return _searchPage->HidePage();
    }
}

void GuildMenuPage::OnGuildTabButtonClicked(int guildTab) {
    const auto tab = static_cast<GuildTabs>(guildTab);
    // A handle, because for a new tab the animation is put off until after the fixed update, when
    // the button might be gone. A tap on the open tab animates at once and reloads nothing.
    const Handle<ButtonWidget> button = _tabButtons[guildTab - 1];
    const auto pressed = [button] {
        if (button) button->GetNode().PunchScale(Vec3(0.08f), 0.25f);
    };
    if (tab == CurrentGuildTab) return pressed();
    OpenGuildTab(Guilds().IsUserJoinedGuild(), tab);
    ZundCoroutineController::DoAfterFixedUpdate({this, pressed});
}

void GuildMenuPage::GetSuggestedGuilds(GuildsCallback onGetSuggestedGuilds, bool forceToGet) {
    if (SuggestedGuilds && !forceToGet) return onGetSuggestedGuilds(*SuggestedGuilds);
    SetWarningStatus(false);
    SetNoGuildsWarningStatus(false);
    ShowPreLoader();
    Guilds().GetSuggestedGuilds(
        {this, [this, onGetSuggestedGuilds](ReturnCodes code, const std::vector<GuildInfoDTO>& guilds) {
             // A reply that comes after the player moved to another tab is dropped, for it would
             // show the suggestions over that tab and hide a spinner another request may have
             // started.
             if (IsPageClosed() || CurrentGuildPage != GuildPages::GuildJoin) return;
             HidePreLoader();
             if (code != ReturnCodes::OK) return SetWarningStatus(true);
             SetWarningStatus(false);
             SetNoGuildsWarningStatus(guilds.empty());
             SuggestedGuilds = guilds;
             onGetSuggestedGuilds(guilds);
         }});
}

void GuildMenuPage::SearchGuilds(const std::string& searchPattern, GuildsCallback onGetSearchedGuilds, bool) {
    SetWarningStatus(false);
    SetNoGuildsWarningStatus(false);
    ShowPreLoader();
    Guilds().SearchGuilds(
        searchPattern, {this, [this, onGetSearchedGuilds](ReturnCodes code, const std::vector<GuildInfoDTO>& guilds) {
                            if (IsPageClosed()) return;
                            HidePreLoader();
                            if (code != ReturnCodes::OK) return SetWarningStatus(true);
                            SetWarningStatus(false);
                            // An empty result is a success: the notice appears and the callback
                            // still runs with the empty list, which clears the rows of the search
                            // before.
                            SetNoGuildsWarningStatus(guilds.empty());
                            SetSearchedGuilds(guilds);
                            onGetSearchedGuilds(guilds);
                        }});
}

void GuildMenuPage::GetGuildInfo(GuildCallback onGetSelfGuildInfo) {
    // Once loaded, the team is answered from the cache without a request, until the cache is reset
    // or replaced. The callback then runs before this method returns.
    if (GuildInfo) return onGetSelfGuildInfo(*GuildInfo);
    SetWarningStatus(false);
    SetNoGuildsWarningStatus(false);
    ShowPreLoader();
    Guilds().GetGuild(Player().GetGuildData().guildId,
                      {this, [this, onGetSelfGuildInfo](ReturnCodes code, const GuildInfoDTO* info) {
                           if (IsPageClosed()) return;
                           HidePreLoader();
                           if (code != ReturnCodes::OK || !info) return SetWarningStatus(true);
                           SetWarningStatus(false);
                           const std::string me = Player().GetUserId();
                           const auto& members = info->guild.members;
                           const bool isListed = std::ranges::any_of(
                               members, [&](const GuildMemberDTO& member) { return member.memberId == me; });
                           // A reply with no members at all is not taken as a kick. With members A
                           // and B and the player absent, the player has been removed; with an
                           // empty list, the team is stored as usual.
                           if (!members.empty() && !isListed) {
                               // The team no longer has the player: they were kicked while away.
                               Guilds().OnLeaveGuild();
                               ShowGuildFirstTab();
                               GuildInfo.reset();
                               return _chatPage->DisconnectFromChat();
                           }
                           GuildInfo = *info;
                           onGetSelfGuildInfo(*GuildInfo);
                       }});
}

void GuildMenuPage::GetGuildInfoSilence() {
    // This refresh shows neither spinner nor warning: a failed reply leaves the team on screen as
    // it was.
    Guilds().GetGuild(Player().GetGuildData().guildId, {this, [this](ReturnCodes code, const GuildInfoDTO* info) {
                                                            if (code == ReturnCodes::OK && info)
                                                                UpdateGuildInfoSilence(*info);
                                                        }});
}

void GuildMenuPage::UpdateGuildInfoSilence(const GuildInfoDTO& guildInfo) {
    // The cache is replaced first, then the page on screen is updated. A page that is not open
    // gets the new team when its tab is opened, as GetGuildInfo reads it from here.
    GuildInfo = guildInfo;
    if (CurrentGuildPage == GuildPages::GuildInfo) _infoPage->UpdatePage(*GuildInfo);
    if (CurrentGuildPage == GuildPages::GuildChat) _chatPage->UpdatePage(*GuildInfo);
}

void GuildMenuPage::CreateGuild(const std::string& guildName, const std::string& guildDescription,
                                int minLevelRequirement, int badgeId, int status, GuildCallback onCreateGuild) {
    SetWarningStatus(false);
    SetNoGuildsWarningStatus(false);
    ShowPreLoader();
    // The price is the controller's to charge, on every success: here only the view follows.
    Guilds().CreateGuild(guildName, guildDescription, minLevelRequirement, badgeId, status,
                         {this, [this, onCreateGuild](ReturnCodes code, const GuildInfoDTO* info) {
                              if (IsPageClosed()) return;
                              HidePreLoader();
                              if (code == ReturnCodes::InvalidGuildDescription)
                                  return _createPage->ShowInvalidText(GuildTexts::InvalidDescription);
                              if (code == ReturnCodes::InvalidGuildName)
                                  return _createPage->ShowInvalidText(GuildTexts::InvalidName);
                              if (code != ReturnCodes::OK || !info) return;
                              SetWarningStatus(false);
                              // The new team is cached before the tab opens, so the chat starts
                              // from it without another request. Membership is passed as true
                              // instead of being asked for, and onCreateGuild runs last, with the
                              // chat tab already chosen.
                              GuildInfo = *info;
                              SuggestedGuilds.reset();
                              OpenGuildTab(true, GuildTabs::Tab1);
                              onCreateGuild(*GuildInfo);
                          }});
}

void GuildMenuPage::SetGuildInfo(const GuildInfoDTO* guildInfo) {
    // Null empties the cache, and the next GetGuildInfo asks the backend.
    if (guildInfo) {
        GuildInfo = *guildInfo;
    } else {
        GuildInfo.reset();
    }
}

// The spinner is a plain switch, not a count: one HidePreLoader ends it however many requests
// showed it.
void GuildMenuPage::ShowPreLoader() {
    _preloader->SetVisible(true);
}

void GuildMenuPage::HidePreLoader() {
    _preloader->SetVisible(false);
}

void GuildMenuPage::SetWarningStatus(bool shown) {
    if (shown) _warningText->SetText(GuildTexts::WarningText());
    _warning->SetVisible(shown);
}

void GuildMenuPage::SetNoGuildsWarningStatus(bool shown) {
    _noGuildsWarning->SetVisible(shown);
}

// The team tab of the menu carries the mark on every page, in its selected look as in its other one.
void GuildMenuPage::ArrangeNotificationUI() {
    // Both badges are created together, once, as soon as the menu's tab bar can be found, so
    // testing _warningBadge answers for _countBadge too.
    if (!_warningBadge && MenuUI) {
        if (MenuTabBar* tabs = MenuUI->GetNode().FindInChildren<MenuTabBar>()) {
            MenuScrollItemUI& tab = tabs->Tab(MenuPage);
            _warningBadge = tab.Add(Badge("!").Pin(Anchor::Center, 56, 50).Pulse().Hidden());
            _countBadge = tab.Add(Badge().Pin(Anchor::Center, 56, 50).Hidden());
        }
    }
    if (!_warningBadge) return;
    _warningBadge->SetVisible(false);
    _countBadge->SetVisible(false);
    GuildController& guilds = Guilds();
    if (guilds.IsUserJoinedGuild()) {
        // A member who may ask for lives gets the pulsing mark ahead of the counts. It needs an
        // available request and fewer entries in the life inventory than MaxStoredLivesToAsk; at
        // exactly that many the counts take over.
        const bool canAsk = guilds.IsRequestGuildHelpAvailable() &&
                            Player().GetLifeInventory().size() < GuildController::MaxStoredLivesToAsk;
        if (canAsk) return _warningBadge->SetVisible(true);
        const int requests = _chatPage->GetWaitingRequestHelpCount();
        const int gifts = _chatPage->GetWaitingSendBattlePassHelpCount();
        if (requests <= 0 && gifts <= 0) return;
        // Requests outrank gifts and the two are not added: 2 requests and 3 gifts show "2", no
        // requests and 3 gifts show "3".
        _countBadge->SetText(std::to_string(requests > 0 ? requests : gifts));
        _countBadge->SetVisible(true);
    } else if (guilds.IsGuildUnlocked()) {
        // A player with teams unlocked but none joined gets a steady "!" on the count badge, which
        // unlike _warningBadge is not built to pulse.
        _countBadge->SetText("!");
        _countBadge->SetVisible(true);
    }
}

// The two first-join handlers work on the gold bar in this page's tree and do nothing when there
// is none: the bar is frozen at the start and handed FirstJoinReward on completion.
void GuildMenuPage::OnFirstJoinStart() {
    if (GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode())) bar->SetGoldBarFreezeStatus(true);
}

void GuildMenuPage::OnFirstJoinComplete() {
    if (GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode())) bar->CollectCoin(GuildController::FirstJoinReward);
}

}  // namespace tandix
