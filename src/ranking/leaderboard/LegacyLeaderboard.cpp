/*
 * Builds the older leaderboard, one list widget that a menu page and a popup panel both wrap. The
 * owner sets the flag, shows the preloader and waits on the sync gate. On success it calls
 * SetTitle, which recolours the two title buttons and rebuilds the rows if rankings are held, and
 * on failure it shows a warning instead. Rows appear once SetAllRankings has handed over a map
 * keyed by title name, and nothing here makes that call, so until then the preloader stays up. The
 * page also keeps the nickname and flag in step with the player record and runs the rank-up badge,
 * whose condition rests on the total score last stored by the page or the popup.
 */
#include "ranking/leaderboard/LegacyLeaderboard.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "core/util/CommonUtil.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/NetworkController.h"
#include "player/profile/CountryFlagController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncGate.h"
#include "ui/menu/MenuUI.h"
#include "ui/nickname/NicknamePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Counted in rows from zero: the separator goes in front of the row at index 10, the eleventh, so
// a list of ten rows has none.
constexpr int SeparatorBefore = 10;

Image FlagOf(const std::string& countryCode) {
    return Controllers().CountryFlagController->GetCountryFlag(countryCode);
}

// Past the very first menu of the first start, with a total that moved since the page was last seen.
bool IsRankUpDue() {
    const UserController& user = Player();
    // Either sign is enough: a second session, or a main menu already shown in this one. Only in
    // session 1 with MainMenuShowAmount still 0 is the badge held back whatever the scores say.
    const bool isPastFirstMenu =
        user.GetSessionCount() > 1 || Controllers().SessionDataController->MainMenuShowAmount > 0;
    return isPastFirstMenu && user.GetUserTotalScore() != user.GetLeaderboardPreviousTotalScore();
}

}  // namespace

// ---- Row

LeaderboardItem::LeaderboardItem(int rank, std::string nickname, std::string countryCode, int currentLevel,
                                 int highScore, bool isMe)
    : _rank(rank),
      _nickname(std::move(nickname)),
      _countryCode(std::move(countryCode)),
      _currentLevel(currentLevel),
      _highScore(highScore),
      _isMe(isMe) {}

// The player's own row takes its flag from the player record and not from the ranking data, and
// only the codes of other players are lowercased here. A level of 9,999,999 shows just the trophy,
// while 10,000,000 adds the star and the high score. An empty Ui takes the star's place in the
// line when there is no high score to show.
void LeaderboardItem::BuildLayout() {
    const Image flag = FlagOf(_isMe ? Player().GetCountryCode() : text::ToLower(_countryCode));
    const bool showsHighScore = _currentLevel > LastLevelWithoutHighScore;
    const UiList line = {
        Label(fmt::format("{}.", _rank), Theme::Heading.Sized(46)).SingleLine().Width(120),
        Picture(flag).Size(70),
        Label(_nickname, Theme::Heading.Sized(44)).Plain().SingleLine().AlignLeft().Grow().Bind(_nicknameText),
        showsHighScore
            ? Row({Picture(Icon::Star).Size(44), Label(std::to_string(_highScore), Theme::Small).SingleLine()}).Gap(4)
            : Ui(),
        Row({Picture(Icon::Trophy).Size(48),
             Label(std::to_string(_currentLevel), Theme::Heading.Sized(40)).SingleLine()})
            .Gap(6),
    };
    const Color background = _isMe ? Color::Hex(0xFFBA00) : Color::Hex(0x3A3A3A);
    Add(Panel(PanelStyle::Flat(background, 30), {Row(line).Gap(12)}).Horizontal().FillWidth().Padding({20, 14}));
}

// Keeps the stored name and the label the same. The label is bound in BuildLayout, so the row must
// be built before this is called.
void LeaderboardItem::SetNickname(const std::string& nickname) {
    _nickname = nickname;
    _nicknameText->SetText(nickname);
}

// ---- The list

void LegacyRankingList::BuildLayout() {
    // The buttons pass 1 for global and 2 for local, the numbers OnRankingTabButtonClicked turns
    // back into a title.
    const UiList titles = {
        Button("World", Theme::Secondary)
            .Compact()
            .Width(380)
            .Named("legacy-global")
            .OnTap(this, [this] { OnRankingTabButtonClicked(1); })
            .Bind(_globalButton),
        Button(Theme::Secondary, {Picture().Size(60).Bind(_localFlag), Label("Country", Theme::Heading.Sized(40))})
            .Compact()
            .Width(380)
            .Named("legacy-local")
            .OnTap(this, [this] { OnRankingTabButtonClicked(2); })
            .Bind(_localButton),
    };
    // List, spinner and warning share one stack and all start hidden. The Show methods and
    // InitializeRanking decide which of them is seen.
    const UiList states = {
        Scroll().Gap(12).Padding({8, 8, 8, 56}).Fill().Hidden().Bind(_list),
        Spinner().Size(160).Hidden().Bind(_preloader),
        Column({Picture(Icon::NoConnection).Size(200), Label(Theme::Strong).Bind(_warningText)})
            .Gap(16)
            .Hidden()
            .Bind(_warning),
    };
    Add(Column({Row(titles).Gap(16), Stack(states).Grow().FillWidth()}).Gap(20).Fill());
    // Comes last because it writes to both buttons, which are bound above.
    ColourButtons();
}

// Kept apart from BuildLayout so that owners can call it again after the player's country changes.
void LegacyRankingList::SetFlag() {
    _localFlag->SetImage(FlagOf(Player().GetCountryCode()));
}

void LegacyRankingList::SetScrollLocked(bool locked) {
    _list->SetLocked(locked);
}

// Showing the preloader takes the warning away, but hiding it does not bring the warning back. The
// list's own visibility is left as it is.
void LegacyRankingList::ShowPreloader(bool shown) {
    _preloader->SetVisible(shown);
    if (shown) _warning->SetVisible(false);
}

// Takes the place of both list and preloader. An empty text leaves the label's present wording and
// still shows the warning.
void LegacyRankingList::ShowWarning(const std::string& text) {
    _list->SetVisible(false);
    _preloader->SetVisible(false);
    if (!text.empty()) _warningText->SetText(text);
    _warning->SetVisible(true);
}

// Runs in full even for the title already chosen, so a caller can use it to build the rows again.
// Without rankings only the button colours change and the preloader is left alone.
void LegacyRankingList::SetTitle(RankingTitles title) {
    _currentRankingTitle = title;
    ColourButtons();
    if (_allRankings) InitializeRanking();
}

void LegacyRankingList::OnRankingTabButtonClicked(int title) {
    // Any number other than 2 counts as global.
    const RankingTitles chosen = title == 2 ? RankingTitles::local : RankingTitles::global;
    // A tap on the chosen title would otherwise rebuild the same rows and lose the scroll
    // position.
    if (chosen == _currentRankingTitle) return;
    SetTitle(chosen);
}

void LegacyRankingList::ColourButtons() {
    const bool isGlobal = _currentRankingTitle == RankingTitles::global;
    _globalButton->SetSwatch(isGlobal ? Theme::Secondary : Theme::Grey);
    _localButton->SetSwatch(isGlobal ? Theme::Grey : Theme::Secondary);
}

void LegacyRankingList::SetAllRankings(AllRankings rankings) {
    // Takes over the whole map, both titles at once, so a later change of title needs no new data.
    _allRankings = std::move(rankings);
    InitializeRanking();
}

// Handles to widgets already gone are skipped. The own-row handle is dropped with the rows, so
// OwnRow gives null until a list with the player in it is built.
void LegacyRankingList::ClearRows() {
    for (Handle<Widget>& row : _rows) {
        if (row) row->Remove();
    }
    _rows.clear();
    _userLeaderboardItem = {};
}

// Needs rankings to be held, as the optional is read unchecked: SetTitle tests for them first and
// SetAllRankings has just stored them. A title missing from the map gives an empty list, not the
// warning.
void LegacyRankingList::InitializeRanking() {
    ClearRows();
    const std::string me = Player().GetUserId();
    const auto list = _allRankings->find(std::string(ToString(_currentRankingTitle)));
    if (list != _allRankings->end()) {
        for (size_t i = 0; i < list->second.size(); ++i) {
            const BasicRanking& row = list->second[i];
            if (i == SeparatorBefore) {
                UiList marks;
                for (int k = 0; k < 7; ++k) marks.push_back(Picture(Icon::Star).Size(28).Alpha(0.6f));
                // The separator is kept among the rows so that ClearRows removes it too: a list of
                // 11 players leaves 12 entries in _rows.
                _rows.emplace_back(*_list->Add(Row(marks).Gap(26).Padding({0, 6})));
            }
            const bool isMe = row.UserId == me;
            // The player's own name comes from the player record, so a rename shows even when the
            // ranking data still has the old one.
            Widget* item = _list->Add(View<LeaderboardItem>(row.Rank, isMe ? Player().GetNickname() : row.Nickname,
                                                            row.CountryCode, row.CurrentLevel, row.HighScore, isMe)
                                          .FillWidth());
            if (isMe) _userLeaderboardItem = static_cast<LeaderboardItem&>(*item);
            _rows.emplace_back(*item);
        }
    }
    _preloader->SetVisible(false);
    _list->SetVisible(true);
    _list->ScrollTo(0.0);
}

// ---- The page

void LeaderboardMenuPage::BuildLayout() {
    Add(Ground({0x8A4DF0, 0x3A2BC4}));
    Add(Column({Banner("Leaderboard", Theme::Orange), View<LegacyRankingList>().Grow().FillWidth().Bind(_list)})
            .Gap(20)
            .Width(1000)
            .Padding({0, 20, 0, 70})
            .Fill());
    Add(Badge("▲", Theme::Green).Hidden().Bind(_leaderboardRankUp));
}

void LeaderboardMenuPage::OnCreate() {
    _list->SetFlag();
    UserController& user = Player();
    // The own row is looked up when the event fires, not when subscribing, because each rebuild
    // makes new rows and the player may be in none of them.
    user.OnNicknameChanged.Add({this, [this](const std::string&) {
                                    if (LeaderboardItem* own = _list->OwnRow())
                                        own->SetNickname(Player().GetNickname());
                                }});
    user.OnCountryCodeChanged.Add({this, [this](const std::string&) {
                                       if (!_isSyncCompleted) return;
                                       _list->SetFlag();
                                       _list->ShowPreloader(true);
                                   }});
    if (MenuUI) {
        MenuUI->OnScrollPageStart.Add({this, [this] { _list->SetScrollLocked(true); }});
        MenuUI->OnScrollPageEnd.Add({this, [this] { _list->SetScrollLocked(false); }});
        MenuUI->OnScrollPageSnap.Add(this, &LeaderboardMenuPage::OnScrollPageSnap);
    }
    if (IsRankUpDue()) {
        _leaderboardRankUp->SetVisible(true);
        // Moves the badge 5 units and back without end, so the tween has to be killed before the
        // badge is put away, as ShowPage does.
        _rankUpTween =
            _leaderboardRankUp->GetNode().TweenLocalMoveBy(Vec3(0, 5, 0), 0.6f).Ease(Ease::Linear).Yoyo(Tween::Forever);
    }
}

void LeaderboardMenuPage::ShowPage() {
    // Storing the present total makes IsRankUpDue false until the score moves again.
    Player().SetLeaderboardPreviousTotalScore(Player().GetUserTotalScore());
    if (_leaderboardRankUp->IsVisible()) {
        _rankUpTween.Kill();
        _leaderboardRankUp->GetNode().TweenScale(0, 0.25f).Ease(Ease::OutQuad).Unscaled().OnComplete(this, [this] {
            _leaderboardRankUp->SetVisible(false);
        });
    }
    // One sync at a time, and none after a success. A failure clears both flags, so the next time
    // the page is shown it tries again.
    if (_isSyncCompleted || _isSyncInProgress) return;
    // Set before the gate is asked: should the answer come at once, the handler clears the flag,
    // and setting it afterwards would leave it stuck.
    _isSyncInProgress = true;
    _list->ShowPreloader(true);
    WhenFullySynced({this, &LeaderboardMenuPage::OnSyncSuccess}, {this, &LeaderboardMenuPage::OnSyncFail});
}

// No rankings are asked for: the list keeps its preloader.
void LeaderboardMenuPage::OnSyncSuccess() {
    _isSyncInProgress = false;
    _isSyncCompleted = true;
    _list->ShowPreloader(true);
    _list->SetTitle(RankingTitles::global);
    GetAllRanking();
}

void LeaderboardMenuPage::OnSyncFail() {
    _isSyncInProgress = false;
    _isSyncCompleted = false;
    _list->ShowWarning("");
}

// The nickname prompt, once a process, to a player who never chose a name; the own row takes the name chosen.
void LeaderboardMenuPage::OnScrollPageSnap(MenuPages page) {
    if (page != MenuPage) return;
    // A reference, so that writing false below switches the prompt off in the session controller
    // itself. A player who already has a chosen name leaves the flag untouched.
    bool& asksForName = Controllers().SessionDataController->ShouldLeaderboardNicknamePopupShow;
    if (!asksForName || Player().IsNicknameChanged()) return;
    asksForName = false;
    NicknamePopupArgs args;
    args.OnPopupClose = {this, [this] {
                             if (LeaderboardItem* own = _list->OwnRow()) own->SetNickname(Player().GetNickname());
                         }};
    Popups().ShowNicknamePopup(std::move(args));
}

void LeaderboardMenuPage::OnRankingTabButtonClicked(int title) {
    _list->OnRankingTabButtonClicked(title);
}

// ---- Panel and popup

void PanelLeaderboard::BuildLayout() {
    Add(View<LegacyRankingList>().Fill().Bind(_list));
}

void PanelLeaderboard::OnStart() {
    _list->SetFlag();
    _list->ShowPreloader(true);
    // The answer may come after the panel has been hidden, and both handlers then do nothing.
    WhenFullySynced({this,
                     [this] {
                         if (GetNode().IsActiveInHierarchy()) _list->SetTitle(RankingTitles::global);
                     }},
                    {this, [this] {
                         if (!GetNode().IsActiveInHierarchy()) return;
                         _list->ShowWarning(Controllers().NetworkController->IsNetworkConnected()
                                                ? "Server Error!\nTry Again Later"
                                                : "No Connection");
                     }});
}

void LeaderboardPopup::BuildLayout() {
    Add(Dialog("Leaderboard", {View<PanelLeaderboard>().Size(784, 1150).Bind(_panel)})
            .Ribbon(Theme::Orange)
            .OnClose(this, &LeaderboardPopup::OnCloseButtonClicked));
}

void LeaderboardPopup::OnStart() {
    // Opening the popup counts as having seen the leaderboard, just as ShowPage does for the menu
    // page.
    Player().SetLeaderboardPreviousTotalScore(Player().GetUserTotalScore());
}

LegacyRankingList& LeaderboardPopup::List() {
    return _panel->List();
}

}  // namespace tandix
