#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Widget.h"
#include "ranking/leaderboard/LeaderboardPlayerItem.h"
#include "ranking/leaderboard/RankingController.h"

namespace tandix {

class LeaderboardMenuPageAB;
class ScrollWidget;
class ButtonWidget;
class RankedRow;
class Ui;

enum class LeaderboardPages : std::uint8_t { LeaderboardPlayer = 0, LeaderboardTeam = 1, LeaderboardFriend = 2 };

/// The bubble that opens beside a tapped row: view the row's team, its player's profile, or both. A tap anywhere
/// else hides it.
class LeaderboardOperationsItem : public Widget {
public:
    /// `onViewTeam` or `onViewProfile` may be empty, and its button is then left out.
    void Show(Widget& row, Action onViewTeam, Action onViewProfile);
    void Hide();

private:
    void BuildLayout() override;
    void OnUpdate() override;
    void OnViewTeamButtonClicked();
    void OnViewProfileButtonClicked();

    Action _onViewTeam, _onViewProfile;
    Handle<Widget> _body, _viewTeamButton, _viewProfileButton, _arrowTop, _arrowBottom;
    Tween _showSequence;
};

/// A list under one of the leaderboard tabs. Rows are made anew for every list shown; a list is as long as the
/// backend's page of it, whatever the number of players.
class LeaderboardBasePage : public Widget {
public:
    static constexpr int SeparatorBefore = 10;  // rows above the first separator
    static constexpr int RowsAtOnce = 16;       // more than the tallest screen shows
    static constexpr int RowsAFrame = 16;       // then those further down, a few every frame

    LeaderboardBasePage(LeaderboardMenuPageAB& menuPage, LeaderboardPages page);

    const LeaderboardPages CurrentLeaderboardPage;

    virtual void HidePage();
    bool IsPageClosed() const { return !GetNode().IsActiveInHierarchy(); }

protected:
    LeaderboardMenuPageAB& Menu() const { return *_menuPage; }
    void OnCreate() override;
    Ui ListView();
    /// Also drops the rows still to come.
    void ClearRows();
    /// Calls `addRow` for each index up to `count`: those in sight at once, the rest over the next frames, so that a
    /// list of a hundred is not all made in the frame its answer comes.
    void AddRows(int count, std::function<void(int)> addRow);
    void AddSeparator();
    void ShowList();

    /// Opens the team in the team info popup, from where the player may join it; a team that is gone loses its row.
    void ViewTeam(const std::string& teamId, Handle<Widget> row);

    Handle<ScrollWidget> _list;
    Handle<LeaderboardOperationsItem> _operations;
    std::vector<Handle<Widget>> _rows;
    /// The player's own row among them, which follows a rename.
    Handle<RankedRow> _ownRow;

private:
    void AddRows(int first, int end, int count, std::function<void(int)> addRow);

    Handle<LeaderboardMenuPageAB> _menuPage;
    TaskHandle _comingRows;
};

/// Players by level under the world or country title, the player's own row marked.
class LeaderboardPlayerPage : public LeaderboardBasePage {
public:
    explicit LeaderboardPlayerPage(LeaderboardMenuPageAB& menuPage)
        : LeaderboardBasePage(menuPage, LeaderboardPages::LeaderboardPlayer) {}

    void ShowPage(const PlayerLeaderboards* players);
    void UpdatePage(const PlayerLeaderboards* players);
    /// In the list of the current title; 0 when the player is not in it.
    int GetPlayerRank() const;

private:
    void BuildLayout() override;
    void Build();
    void OnLeaderboardPlayerItemClicked(Widget& row, const LeaderboardPlayerItem& item);
    void ViewProfile(const LeaderboardPlayerItem& item);

    PlayerLeaderboards _players;
    int _globalPlayerRank = 0, _localPlayerRank = 0;
};

/// Teams by their members' levels.
class LeaderboardTeamPage : public LeaderboardBasePage {
public:
    explicit LeaderboardTeamPage(LeaderboardMenuPageAB& menuPage)
        : LeaderboardBasePage(menuPage, LeaderboardPages::LeaderboardTeam) {}

    void ShowPage(const TeamLeaderboards* teams);
    void UpdatePage(const TeamLeaderboards* teams);

private:
    void BuildLayout() override;
    void Build();

    TeamLeaderboards _teams;
};

/// The player's friends, with a gift of gold to collect for every friend who came through the player's invite.
class LeaderboardFriendPage : public LeaderboardBasePage {
public:
    static constexpr int MaxInvitableFriends = 1000;

    explicit LeaderboardFriendPage(LeaderboardMenuPageAB& menuPage)
        : LeaderboardBasePage(menuPage, LeaderboardPages::LeaderboardFriend) {}

    /// A newly fetched list rebuilds the rows, so that new friends and gifts show.
    void ShowPage(const FriendLeaderboard* friends);
    void HidePage() override;

private:
    void BuildLayout() override;
    /// `snapToGift`: the list comes to rest at the first friend with a gift to collect.
    void Build(bool snapToGift = true);
    void OnCollectButtonClicked(const std::string& userId, ButtonWidget& button);
    void OnInviteFriendButtonClicked();

    FriendLeaderboard _friends;
    bool _isBuilt = false;
    Handle<ButtonWidget> _inviteButton;
    Handle<Widget> _inviteCard;
    std::vector<Handle<ButtonWidget>> _collectButtons;
};

}  // namespace tandix
