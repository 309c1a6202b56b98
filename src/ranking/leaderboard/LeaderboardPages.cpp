/*
 * Draws the player, team and friend lists of the leaderboard and answers taps on their rows. Data
 * comes in through ShowPage or UpdatePage, is copied into the page, and Build clears the old rows
 * and makes new ones from that copy: in batches over several frames for players and teams, in one
 * go for friends. Players and teams pick their list by the menu page's CurrentRankingTitle at the
 * moment of Build, so the title has to be set first. A tap on a player or team row opens the
 * page's bubble, whose buttons run the actions given to it for that row. Replies to the friends
 * page's requests can arrive after it has closed, so they check IsPageClosed before touching its
 * widgets.
 */
#include "ranking/leaderboard/LeaderboardPages.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "economy/gold/GoldBarUI.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/pages/GuildJoinFlow.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/views/RankedRow.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Text.h"
#include "platform/sdk/Sharing.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/profile/CountryFlagController.h"
#include "player/profile/ProfileController.h"
#include "player/record/UserController.h"
#include "ranking/leaderboard/LeaderboardMenuPageAB.h"
#include "ranking/profile/ProfilePopupArgs.h"
#include "ranking/referral/FriendInviteController.h"
#include "ranking/referral/ReferralController.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The own row shows what the player wears now; another player's row its sticker, or else its flag.
Image PictureOf(bool isMe, const std::string& sticker, const std::string& countryCode) {
    ProfileController& profile = *Controllers().ProfileController;
    // For the own row the sticker and country passed in are not read at all, so a fetched list
    // that is older than the player's last change still shows the current picture.
    if (isMe) {
        if (const StickerConfig* worn = profile.GetCurrentlyEquippedSticker()) return worn->stickerImage;
        return Controllers().CountryFlagController->GetCountryFlag(Player().GetCountryCode());
    }
    if (auto picture = profile.GetSpriteForStickerId(sticker)) return *picture;
    return Controllers().CountryFlagController->GetCountryFlag(text::ToLower(countryCode));
}

// A player's line of the players' or the friends' list. A friend with a gift to collect shows the collect button
// in place of the level.
Ui PlayerRow(int rank, bool isMe, const std::string& nickname, const std::string& teamId, const std::string& teamName,
             int level, bool isPro, int passEnd, const Image& picture, bool showLevel, Handle<RankedRow>& ownRow) {
    RankedRowData data;
    data.rank = rank;
    // The fetched list may still hold an earlier nickname, so the own row takes the name from the
    // player record.
    data.name = isMe ? Player().GetNickname() : nickname;
    data.isMe = isMe;
    data.isGolden = IsPassRunning(passEnd);
    data.isPro = isPro;
    data.badge = picture;
    data.statsBeside = true;
    // A team line needs both the id and the name. A player with an id but an empty team name gets
    // no subtitle, rather than a blank one.
    if (!teamId.empty() && !teamName.empty()) data.subtitle = teamName;
    if (showLevel) data.stats = {{Icon::Star, std::to_string(level), "Level"}};
    auto row = View<RankedRow>(std::move(data)).FillWidth();
    // Only the own row is bound, which lets the nickname handler in OnCreate rename it in place
    // without a rebuild. ownRow stays empty when the player is not in the list.
    if (isMe) row.Bind(ownRow);
    return row;
}

}  // namespace

LeaderboardBasePage::LeaderboardBasePage(LeaderboardMenuPageAB& menuPage, LeaderboardPages page)
    : CurrentLeaderboardPage(page), _menuPage(menuPage) {}

// The bubble is stacked after the list and covers the same area, so it is drawn over the rows.
// This call also binds _list and _operations, which the rest of the base page uses without a null
// check; a page's BuildLayout therefore has to include it before OnCreate runs.
Ui LeaderboardBasePage::ListView() {
    return Stack({Scroll().Gap(12).Padding({8, 8, 8, 40}).Fill().Bind(_list),
                  View<LeaderboardOperationsItem>().Cover().Bind(_operations)})
        .Grow()
        .FillWidth();
}

// Opens the team's join flow from a row. The row comes as a handle because the list can be rebuilt
// while the flow is running, and the row may then no longer exist.
void LeaderboardBasePage::ViewTeam(const std::string& teamId, Handle<Widget> row) {
    PlayButtonClick();
    if (!Menu().MenuUI) return;
    auto& guildPage = static_cast<GuildMenuPage&>(Menu().MenuUI->GetPage(MenuPages::GuildMenu));
    const Handle<LeaderboardMenuPageAB> menu(Menu());
    GuildRowHooks hooks;
    // A team that turns out to be missing loses its row. It leaves _rows first and the list
    // second, so the later ClearRows does not meet it again. If the row has already gone with a
    // rebuild, there is nothing to do.
    hooks.onMissing = {this, [this, row] {
                           if (!row) return;
                           std::erase(_rows, row);
                           row->Remove();
                       }};
    hooks.onJoined = {this, [menu] {
                          if (menu && menu->MenuUI) menu->MenuUI->SetCurrentMenuPage(MenuPages::GuildMenu);
                      }};
    OpenGuildToJoin(guildPage, teamId, std::move(hooks));
}

// ---- The bubble

void LeaderboardOperationsItem::BuildLayout() {
    const UiList buttons = {
        Button("View Team", Theme::Secondary)
            .WithIcon(Icon::TabTeam)
            .Compact()
            .Named("view-team")
            .OnTap(this, &LeaderboardOperationsItem::OnViewTeamButtonClicked)
            .Bind(_viewTeamButton),
        Button("View Profile")
            .WithIcon(Icon::Person)
            .Compact()
            .Named("view-profile")
            .OnTap(this, &LeaderboardOperationsItem::OnViewProfileButtonClicked)
            .Bind(_viewProfileButton),
    };
    Add(Column({Picture(Icon::ArrowUp).Size(56).Hidden().Bind(_arrowTop),
                Panel(Theme::BubblePanel, buttons).Gap(12).Padding(18),
                Picture(Icon::ArrowDown).Size(56).Hidden().Bind(_arrowBottom)})
            .Gap(0)
            .Pin(Anchor::Center)
            .Bind(_body));
    SetVisible(false);
}

// An empty action means its button is not offered: a team row passes no profile action, and a
// player without a team passes no team action. The click handlers call their action unchecked and
// rely on this, since a hidden button cannot be tapped.
void LeaderboardOperationsItem::Show(Widget& row, Action onViewTeam, Action onViewProfile) {
    // Stops the opening animation of an earlier row's bubble, which would otherwise go on scaling
    // the same body while it is being placed for this row.
    Hide();
    _onViewTeam = std::move(onViewTeam);
    _onViewProfile = std::move(onViewProfile);
    _viewTeamButton->SetVisible(static_cast<bool>(_onViewTeam));
    _viewProfileButton->SetVisible(static_cast<bool>(_onViewProfile));
    // Below a row in the upper half, above one in the lower half, so that it stays on screen.
    const float rowY = row.CanvasPosition().y;
    // Canvas y grows upwards with 0 in the middle, so a row at exactly 0 counts as lower and gets
    // its bubble above.
    const bool isUpper = rowY > 0;
    _arrowTop->SetVisible(isUpper);
    _arrowBottom->SetVisible(!isUpper);
    const Vec2 centre = CanvasPosition();
    // The offset is relative to this item's centre, so that is taken off the row's canvas
    // position. With the centre at 0, a row at 400 puts the body at 270, below the row, and a row
    // at -200 puts it at -70, above the row.
    _body->SetOffset({180, rowY - centre.y + (isUpper ? -130.0f : 130.0f)});
    SetVisible(true);
    _body->SetScale(0);
    _showSequence = _body->GetNode().TweenScale(1, 0.32f).Ease(Ease::OutBack);
}

// A finger that comes down anywhere but on one of its buttons closes the bubble, and goes on to whatever it touched:
// another row opens its own bubble, the list scrolls.
void LeaderboardOperationsItem::OnUpdate() {
    if (!IsVisible()) return;
    const auto touch = Input::GetTouch();
    if (!touch || touch->phase != TouchPhase::Began) return;
    const Vec2 at = Canvas::FromScreen(touch->position);
    // Hidden buttons are left out of the test: with only View Profile on offer, a touch where View
    // Team would be closes the bubble like any other touch outside.
    for (Widget* button : {_viewTeamButton.Get(), _viewProfileButton.Get()}) {
        if (button && button->IsVisible() && button->CanvasBox().Contains(at)) return;
    }
    Hide();
}

void LeaderboardOperationsItem::Hide() {
    _showSequence.Kill();
    SetVisible(false);
}

void LeaderboardOperationsItem::OnViewTeamButtonClicked() {
    // The action is copied before the call, so it stays alive to the end even if what it runs
    // opens the bubble again and replaces the member.
    const Action view = _onViewTeam;
    view();
    Hide();
}

void LeaderboardOperationsItem::OnViewProfileButtonClicked() {
    const Action view = _onViewProfile;
    view();
    Hide();
}

void LeaderboardBasePage::OnCreate() {
    // Added before the early return below, so a rename reaches the own row even when there is no
    // MenuUI. _ownRow is empty between ClearRows and the next build of the row.
    Player().OnNicknameChanged.Add({this, [this](const std::string&) {
                                        if (_ownRow) _ownRow->SetName(Player().GetNickname());
                                    }});
    if (!_menuPage || !_menuPage->MenuUI) return;
    const Handle<ScrollWidget> list(*_list);
    // While the menu scrolls from page to page the list is locked, so one finger does not move
    // both. The start and end handlers must stay a pair: without the second the list would remain
    // locked.
    _menuPage->MenuUI->OnScrollPageStart.Add({this, [list] {
                                                  if (list) list->SetLocked(true);
                                              }});
    _menuPage->MenuUI->OnScrollPageEnd.Add({this, [list] {
                                                if (list) list->SetLocked(false);
                                            }});
}

void LeaderboardBasePage::HidePage() {
    SetVisible(false);
    _operations->Hide();
    ClearRows();
}

// Brings the list back to empty, and is the first step of each Build. _rows holds the separator as
// well as the rows, so both go.
void LeaderboardBasePage::ClearRows() {
    // The pending batch has to stop first; otherwise it would add rows of the old list after this
    // clearing. Handles in _rows may already be empty, hence the check in the loop.
    _comingRows.Stop();
    for (Handle<Widget>& row : _rows) {
        if (row) row->Remove();
    }
    _rows.clear();
    _ownRow = {};
}

// Adds the first RowsAtOnce rows now and leaves the rest to later frames, so a long list does not
// hold up the frame in which the page opens. A list no longer than RowsAtOnce is complete on
// return.
void LeaderboardBasePage::AddRows(int count, std::function<void(int)> addRow) {
    // A short list never reaches the assignment that replaces _comingRows, so an earlier batch
    // would run on beside it if it were not stopped here.
    _comingRows.Stop();
    AddRows(0, std::min(count, RowsAtOnce), count, std::move(addRow));
}

// Adds rows first to end - 1, then books the next batch for the following frame until end reaches
// count. The min keeps the last batch inside the list: with 25 rows in all, 20 done and a batch
// size of 10, it adds rows 20 to 24 and stops. addRow is called with rising indexes, each once,
// which the separator relies on.
void LeaderboardBasePage::AddRows(int first, int end, int count, std::function<void(int)> addRow) {
    for (int i = first; i < end; ++i) addRow(i);
    if (end >= count) return;
    _comingRows = AfterFrames(1, [this, end, count, addRow = std::move(addRow)] {
        AddRows(end, std::min(count, end + RowsAFrame), count, addRow);
    });
}

// The top ten stand apart from the rest.
void LeaderboardBasePage::AddSeparator() {
    UiList marks;
    for (int i = 0; i < 7; ++i) marks.push_back(Picture(Icon::Star).Size(28).Alpha(0.6f));
    _rows.emplace_back(*_list->Add(Row(marks).Gap(26).Padding({0, 6})));
}

// Puts the list back to its top. A caller that wants another position must scroll after this, as
// the friends page does for a gift or a kept offset.
void LeaderboardBasePage::ShowList() {
    SetVisible(true);
    _list->SetVisible(true);
    _list->ScrollTo(0.0);
}

// ---- Players

void LeaderboardPlayerPage::BuildLayout() {
    Add(Column({ListView()}).Fill());
}

void LeaderboardPlayerPage::ShowPage(const PlayerLeaderboards* players) {
    UpdatePage(players);
}

void LeaderboardPlayerPage::UpdatePage(const PlayerLeaderboards* players) {
    // Missing or empty data becomes two empty lists, so the page still opens, without rows.
    // Pending rows refer to the old lists, but Build below stops them in this same call, before
    // another batch can run.
    _players = players && !players->empty() ? *players : PlayerLeaderboards{{"global", {}}, {"local", {}}};
    const std::string me = Player().GetUserId();
    // Rank 0 stands for not being in the list. The rank is the one in the player's entry, not the
    // position in the list.
    const auto rankIn = [&](const std::string& type) {
        const auto list = _players.find(type);
        if (list == _players.end()) return 0;
        const auto found = std::ranges::find(list->second, me, &PlayerDTO::userId);
        return found == list->second.end() ? 0 : found->rank;
    };
    // Both ranks are looked up now, so GetPlayerRank can follow a switch of title without
    // searching again.
    _globalPlayerRank = rankIn("global");
    _localPlayerRank = rankIn("local");
    Build();
}

void LeaderboardPlayerPage::OnLeaderboardPlayerItemClicked(Widget& row, const LeaderboardPlayerItem& item) {
    // A finger that is dragging the menu is not tapping the row, so its release must not open the
    // bubble.
    if (Menu().MenuUI && Menu().MenuUI->IsDraging()) return;
    // The item is captured by value: the bubble can stay open while the list it came from is
    // replaced.
    const Action viewProfile{this, [this, item] { ViewProfile(item); }};
    if (item.TeamId.empty()) return _operations->Show(row, {}, viewProfile);
    const Handle<Widget> handle(row);
    _operations->Show(row, {this, [this, id = item.TeamId, handle] { ViewTeam(id, handle); }}, viewProfile);
}

void LeaderboardPlayerPage::ViewProfile(const LeaderboardPlayerItem& item) {
    PlayButtonClick();
    Popups().ShowProfilePopup({.UserId = item.UserId, .LeaderboardItem = item});
}

int LeaderboardPlayerPage::GetPlayerRank() const {
    // Any title other than global is answered with the local rank; 0 means the player is not in
    // that list.
    return Menu().CurrentRankingTitle == RankingTitles::global ? _globalPlayerRank : _localPlayerRank;
}

void LeaderboardPlayerPage::Build() {
    ClearRows();
    const std::string me = Player().GetUserId();
    // The title's text is the key into the map, so it has to match the keys of the data. With no
    // such key the page shows an empty list.
    const auto list = _players.find(std::string(ToString(Menu().CurrentRankingTitle)));
    if (list != _players.end()) {
        // The rows still to come read the page's copy of the list, which is replaced only by a new Build.
        const std::vector<PlayerDTO>& players = list->second;
        AddRows(static_cast<int>(players.size()), [this, &players, me](int i) {
            const PlayerDTO& p = players[i];
            // The separator goes in just before the row with this index, so a list with
            // SeparatorBefore rows or fewer gets none.
            if (i == SeparatorBefore) AddSeparator();
            const bool isMe = p.userId == me;
            const LeaderboardPlayerItem item{.Rank = p.rank,
                                             .UserId = p.userId,
                                             .UserName = isMe ? Player().GetNickname() : p.nickname,
                                             .TeamId = p.teamId,
                                             .TeamName = p.teamName,
                                             .CountryCode = p.countryCode,
                                             .IsMe = isMe,
                                             .IsPro = p.isPro};
            Widget* row = _list->Add(
                Tappable(PlayerRow(p.rank, isMe, p.nickname, p.teamId, p.teamName, p.currentLevel, p.isPro,
                                   p.battlePassEndTimestamp, PictureOf(isMe, p.sticker, p.countryCode), true, _ownRow))
                    .FillWidth()
                    .Named(isMe ? "leaderboard-me" : "player-" + p.userId));
            const Handle<Widget> handle(*row);
            // The tap can be set only after Add, because it needs a handle to the finished row.
            // The cast relies on Tappable producing a ButtonWidget.
            static_cast<ButtonWidget*>(row)->SetOnTap({this, [this, handle, item] {
                                                           if (handle) OnLeaderboardPlayerItemClicked(*handle, item);
                                                       }});
            _rows.emplace_back(*row);
        });
    }
    ShowList();
}

// ---- Teams

void LeaderboardTeamPage::BuildLayout() {
    Add(Column({ListView()}).Fill());
}

void LeaderboardTeamPage::ShowPage(const TeamLeaderboards* teams) {
    UpdatePage(teams);
}

void LeaderboardTeamPage::UpdatePage(const TeamLeaderboards* teams) {
    _teams = teams && !teams->empty() ? *teams : TeamLeaderboards{{"global", {}}, {"local", {}}};
    Build();
}

void LeaderboardTeamPage::Build() {
    ClearRows();
    // This is a reference into the player's data, but the lambda below captures the string itself
    // by copy, so rows added in later frames compare with the team the player had when Build
    // began.
    const std::string& ownTeam = Player().GetGuildData().guildId;
    const auto list = _teams.find(std::string(ToString(Menu().CurrentRankingTitle)));
    if (list != _teams.end()) {
        // As with the players, later batches read this list by reference, so _teams must not
        // change without a Build that stops them.
        const std::vector<TeamLeaderboardDTO>& teams = list->second;
        AddRows(static_cast<int>(teams.size()), [this, &teams, ownTeam](int i) {
            const TeamLeaderboardDTO& team = teams[i];
            if (i == SeparatorBefore) AddSeparator();
            RankedRowData data;
            data.rank = team.teamRank;
            data.name = team.teamName;
            // A player without a team has an empty id. The first test keeps that from matching an
            // entry whose id is empty too.
            data.isMe = !ownTeam.empty() && ownTeam == team.teamId;
            data.badge = Controllers().GuildBadgeController->GetAppropriateBadge(team.badgeId);
            data.stats = {{Icon::Star, std::to_string(team.totalTeamScore), "Score"}};
            Widget* row = _list->Add(
                Tappable(View<RankedRow>(std::move(data)).FillWidth()).FillWidth().Named("team-" + team.teamId));
            const Handle<Widget> handle(*row);
            static_cast<ButtonWidget*>(row)->SetOnTap(
                {this, [this, handle, id = team.teamId] {
                     if (!handle || id.empty()) return;
                     if (Menu().MenuUI && Menu().MenuUI->IsDraging()) return;
                     // The empty second action hides View Profile, as a team has no player profile
                     // to open.
                     _operations->Show(*handle, {this, [this, handle, id] { ViewTeam(id, handle); }}, {});
                 }});
            _rows.emplace_back(*row);
        });
    }
    ShowList();
}

// ---- Friends

void LeaderboardFriendPage::BuildLayout() {
    Add(Column({
                   Card({Picture(Icon::Coin).Size(90),
                         Label("Invite friends and get <color=#E8590C>100</color> gold for each!", Theme::Strong)
                             .AlignLeft()
                             .Grow(),
                         Button("Invite", Theme::Primary)
                             .Compact()
                             .Named("invite-friends")
                             .OnTap(this, &LeaderboardFriendPage::OnInviteFriendButtonClicked)
                             .Bind(_inviteButton)})
                       .Horizontal()
                       .FillWidth()
                       .Bind(_inviteCard),
                   ListView(),
               })
            .Gap(16)
            .Fill());
}

void LeaderboardFriendPage::ShowPage(const FriendLeaderboard* friends) {
    SetVisible(true);
    // No data counts as no friends, so the list is empty and the invite offer is shown as long as
    // MaxInvitableFriends is above 0.
    const FriendLeaderboard shown = friends ? *friends : FriendLeaderboard{};
    // The offer goes with its button.
    _inviteCard->SetVisible(shown.size() < MaxInvitableFriends);
    _inviteButton->SetLoading(false);
    // Every list handed over is shown: a refreshed one may bring a new friend or a gift to collect.
    _friends = shown;
    Build();
}

// Unlike the base page, this one keeps its rows while hidden; the next ShowPage rebuilds them. The
// loading mark is cleared here because an invite reply that finds the page closed leaves the
// button alone.
void LeaderboardFriendPage::HidePage() {
    SetVisible(false);
    _inviteButton->SetLoading(false);
}

// Makes all rows at once, without AddRows, so the row to snap to and the full scroll range exist
// by the end of the call.
void LeaderboardFriendPage::Build(bool snapToGift) {
    ClearRows();
    _collectButtons.clear();
    _isBuilt = true;
    const std::string me = Player().GetUserId();
    const std::vector<ReferralGiftDTO>& gifts = Player().GetReferralGifts();
    Widget* snap = nullptr;
    for (std::size_t i = 0; i < _friends.size(); ++i) {
        const FriendLeaderboardDTO& f = _friends[i];
        const bool isMe = f.userId == me;
        // One match is enough: a friend with several gifts in the record still gets a single
        // collect button.
        const bool hasGift = std::ranges::any_of(gifts, [&](const ReferralGiftDTO& g) { return g.userId == f.userId; });
        Widget* row = _list->Add(
            Row({PlayerRow(static_cast<int>(i) + 1, isMe, f.nickname, f.teamId, f.teamName, f.currentLevel, f.isPro,
                           f.battlePassEndTimestamp, PictureOf(isMe, f.sticker, f.countryCode), !hasGift, _ownRow)
                     .Grow(),
                 hasGift ? Button("100", Theme::Pay)
                               .WithIcon(Icon::Coin)
                               .Compact()
                               .Named("collect-" + f.userId)
                               .Bind(_collectButtons)
                         : Ui()})
                .Gap(10)
                .FillWidth());
        _rows.emplace_back(*row);
        if (hasGift) {
            // Bind has just appended this row's button, so the last entry is the right one.
            // Reading it before Add, or for a row without a gift, would give another friend's
            // button or none.
            const Handle<ButtonWidget> button = _collectButtons.back();
            button->SetOnTap({this, [this, id = f.userId, button] {
                                  if (button) OnCollectButtonClicked(id, *button);
                              }});
            // Only the first friend with a gift is kept, the one nearest the top of the list.
            if (!snap) snap = row;
        }
    }
    ShowList();
    // Has to follow ShowList, which scrolls to the top and would undo it.
    if (snap && snapToGift) _list->ScrollTo(*snap);
}

void LeaderboardFriendPage::OnCollectButtonClicked(const std::string& userId, ButtonWidget& button) {
    if (Menu().MenuUI && Menu().MenuUI->IsDraging()) return;
    PlayButtonClick();
    const Handle<ButtonWidget> handle(button);
    // Shows that the claim is under way. On success the rebuild replaces this button; on failure
    // the reply turns the mark off so that the player can try again.
    button.SetLoading(true);
    // The bar keeps the old amount until the coins have flown into it.
    GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
    if (bar) bar->SetGoldBarFreezeStatus(true);
    Controllers().ReferralController->ClaimReferralGifts(
        userId, {this, [this, handle](ReturnCodes code, const std::vector<ReferralGiftDTO>*) {
                     // The bar is looked up anew rather than captured, since the pointer found at
                     // the click may no longer be valid when the reply comes.
                     GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
                     // The list is gone from sight: the bar lets go and shows the balance, paid or not.
                     if (IsPageClosed()) {
                         if (bar) bar->Release();
                         return;
                     }
                     if (code != ReturnCodes::OK) {
                         if (bar) bar->SetGoldBarFreezeStatus(false);
                         // A refresh of the list during the wait can have replaced the button, in
                         // which case there is no loading mark left to clear.
                         if (handle) handle->SetLoading(false);
                         return;
                     }
                     if (bar) bar->CollectCoin(ReferralController::GiftGold);
                     // The friend's line shows the level again, the gift collected.
                     const double offset = _list->ScrollPosition();
                     Build(false);
                     _list->ScrollTo(offset);
                 }});
}

void LeaderboardFriendPage::OnInviteFriendButtonClicked() {
    if (Menu().MenuUI && Menu().MenuUI->IsDraging()) return;
    PlayButtonClick();
    _inviteButton->SetLoading(true);
    Controllers().FriendInviteController->GenerateUserInviteLink({this,
                                                                  [this](const std::string& link) {
                                                                      // A link that arrives after the page has closed is
                                                                      // dropped, so the share sheet does not open over
                                                                      // another page.
                                                                      if (IsPageClosed()) return;
                                                                      _inviteButton->SetLoading(false);
                                                                      Service<Sharing>().ShareText(
                                                                          "Tandix", "Play Tandix With Me! " + link,
                                                                          FriendInviteController::InviteSheetTitle);
                                                                  }},
                                                                 {this, [this](const std::string&) {
                                                                      // Without a link there is nothing to share; the
                                                                      // button is only made ready for another try.
                                                                      if (!IsPageClosed())
                                                                          _inviteButton->SetLoading(false);
                                                                  }});
}

}  // namespace tandix
