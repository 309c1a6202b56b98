#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ranking/leaderboard/BaseRanking.h"
#include "ranking/leaderboard/RankingController.h"
#include "ui/menu/BaseMenuPage.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class ScrollWidget;

using AllRankings = std::map<std::string, std::vector<BasicRanking>>;  // by title name, "global" and "local"

/// A row of the older leaderboard: "3.", flag, name, level, and the high score only past level 9,999,999.
class LeaderboardItem : public Widget {
public:
    static constexpr int LastLevelWithoutHighScore = 9'999'999;

    LeaderboardItem(int rank, std::string nickname, std::string countryCode, int currentLevel, int highScore,
                    bool isMe);

    int Rank() const { return _rank; }
    bool IsMe() const { return _isMe; }
    void SetNickname(const std::string& nickname);

private:
    void BuildLayout() override;

    int _rank;
    std::string _nickname, _countryCode;
    int _currentLevel, _highScore;
    bool _isMe;
    Handle<LabelWidget> _nicknameText;
};

/// The older leaderboard's list with its World and country buttons. It waits for the player record to be synced;
/// no rankings are fetched for it, so it shows its preloader until it is given some.
class LegacyRankingList : public Widget {
public:
    void ShowPreloader(bool shown);
    void ShowWarning(const std::string& text);
    void SetFlag();
    void OnRankingTabButtonClicked(int title);
    RankingTitles CurrentRankingTitle() const { return _currentRankingTitle; }
    void SetTitle(RankingTitles title);
    /// Rows from the list of the current title, when there are rankings.
    void SetAllRankings(AllRankings rankings);
    void InitializeRanking();
    void ClearRows();
    LeaderboardItem* OwnRow() const { return _userLeaderboardItem.Get(); }
    /// The list does not scroll while the menu's pages are dragged sideways.
    void SetScrollLocked(bool locked);

private:
    void BuildLayout() override;
    void ColourButtons();

    RankingTitles _currentRankingTitle = RankingTitles::global;
    std::optional<AllRankings> _allRankings;
    Handle<ScrollWidget> _list;
    Handle<Widget> _preloader, _warning;
    Handle<LabelWidget> _warningText;
    Handle<ButtonWidget> _globalButton, _localButton;
    Handle<class PictureWidget> _localFlag;
    std::vector<Handle<Widget>> _rows;
    Handle<LeaderboardItem> _userLeaderboardItem;
};

/// The menu's older leaderboard page, one list without tabs. The menu holds the newer page; this one stays for a
/// menu that lists it.
class LeaderboardMenuPage : public BaseMenuPage {
public:
    explicit LeaderboardMenuPage(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::LeaderboardMenu) {}

    void ShowPage() override;
    void HidePage() override {}
    bool IsScrollRestricted() const override { return false; }
    void GetAllRanking() {}
    void OnRankingTabButtonClicked(int title);
    LegacyRankingList& List() { return *_list; }

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnSyncSuccess();
    void OnSyncFail();
    void OnScrollPageSnap(MenuPages page);

    bool _isSyncInProgress = false, _isSyncCompleted = false;
    Handle<LegacyRankingList> _list;
    Handle<Widget> _leaderboardRankUp;
    Tween _rankUpTween;
};

/// The list panel on its own, which passes its sync gate when it starts.
class PanelLeaderboard : public Widget {
public:
    LegacyRankingList& List() { return *_list; }

private:
    void BuildLayout() override;
    void OnStart() override;

    Handle<LegacyRankingList> _list;
};

/// The older leaderboard as a popup.
class LeaderboardPopup : public Popup {
public:
    LegacyRankingList& List();

private:
    void BuildLayout() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

    Handle<PanelLeaderboard> _panel;
};

}  // namespace tandix
