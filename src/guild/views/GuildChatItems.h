#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class PanelWidget;
class PictureWidget;
class ProgressBarWidget;

/// Ids of the members who helped, or who claimed: shared by a card and the chat page, which adds to it.
using MemberList = std::shared_ptr<std::vector<std::string>>;

/// A chat text: who wrote it, when, and what. The player's own texts stand on the right.
class GuildUpdateChatItem : public Widget {
public:
    static constexpr float InitialGuildChatItemSize = 36;  // the name line
    static constexpr float MessageSizeMultiplier = 0.6f;   // of the measuring text's size
    /// The bubble's height to the row's; the bubble's art is drawn at `BackgroundScale`, so it stands a little past
    /// the row, into the list's gap.
    static constexpr float BackgroundSizeMultiplier = 3.2333333f;
    static constexpr float BackgroundScale = 1.0f / 3;

    /// The height of a row whose message measured that high on the page's measuring text.
    static float RowHeight(float messageHeight);

    void Init(const std::string& senderName, const std::string& stickerId, const std::string& message,
              float messageHeight, bool isSelfMessage);
    void InitWithChatTime(const std::string& senderName, const std::string& stickerId, const std::string& message,
                          float messageHeight, const std::string& chatTime, bool isSelfMessage);

private:
    void BuildLayout() override;

    Handle<Widget> _row, _leftGap, _rightGap;
    Handle<PanelWidget> _background;
    Handle<PictureWidget> _stickerImage;
    Handle<LabelWidget> _senderNameText, _timeText, _messageText;
};

/// A line that tells of a member who joined or left.
class GuildInfoChatItem : public Widget {
public:
    void Init(const std::string& infoMessage, bool isJoinInfo);

private:
    void BuildLayout() override;

    Handle<PanelWidget> _background;
    Handle<LabelWidget> _messageText;
};

/// A member's call for lives: how many were given of how many, and the button to give one.
class GuildHelpItem : public Widget {
public:
    using SendHelp = Callback<const std::string&, const std::string&, int, int, const MemberList&>;

    virtual void Init(const std::string& userId, const std::string& requestUserId, const std::string& requestUserName,
                      int totalCount, int remainingCount, bool isBattlePassPremiumPurchased,
                      const MemberList& helpedMembers, SendHelp onSendHelp);
    void SetSendHelpButtonStatus(bool status);
    /// Whether its button shows the active look.
    bool IsSendHelpButtonActive() const;
    /// What its bar shows: the marks between the parts, how full it is, and where its centre stands from the
    /// centre of the meter it lies in (x right, y up).
    int ShownSeparatorCount() const;
    float ProgressValue() const;
    Vec2 ProgressBarPosition() const;

    const std::string& GetRequestUserName() const { return _requestUserName; }
    int GetTotalCount() const { return _totalCount; }
    int GetRemainingCount() const { return _remainingCount; }
    bool GetIsBattlePassPremiumPurchased() const { return _isBattlePassPremiumPurchased; }
    const MemberList& GetHelpedMembers() const { return _helpedMembers; }

    static constexpr int SeparatorCount = 9;

protected:
    void BuildLayout() override;
    void OnSendHelpButtonClicked();

    Handle<PanelWidget> _headerImage;
    Handle<LabelWidget> _senderNameText, _descriptionText, _receivedCountCaptionText, _countText;
    Handle<ProgressBarWidget> _progress;
    Handle<Widget> _meter, _progressBar;
    Handle<Widget> _activeState, _inactiveState, _lifeIconParent, _energyIconParent, _separatorsParent;
    Handle<PictureWidget> _itemIcon;
    Handle<ButtonWidget> _helpButton;
    std::vector<Handle<Widget>> _separators;

private:
    SendHelp _onSendHelp;
    std::string _requestUserId, _requestUserName;
    int _totalCount = 0, _remainingCount = 0;
    bool _isBattlePassPremiumPurchased = false;
    bool _isSelf = false;
    std::string _userId;  // the player
    MemberList _helpedMembers;
};

/// The same for a saga-map item.
class SagaMapHelpItem : public GuildHelpItem {
public:
    void Init(const std::string& userId, const std::string& requestUserId, const std::string& requestUserName,
              int totalCount, int remainingCount, bool isBattlePassPremiumPurchased, const MemberList& helpedMembers,
              SendHelp onSendHelp) override;
};

/// A battle-pass gift that a member offers to the team: 50 gold for each mate who claims it.
class GuildBattlePassHelpItem : public Widget {
public:
    using ClaimHelp = Callback<const std::string&, const std::string&, const MemberList&>;

    void Init(const std::string& userId, const std::string& sendUserId, const std::string& sendUserName,
              int battlePassEndTimestamp, int createdTimestamp, int joinedTimestamp, const MemberList& claimedMembers,
              ClaimHelp onClaimHelp);
    void SetClaimHelpButtonStatus(bool status);
    /// The gift was offered before the player joined: its button takes no touch until the view is filled again.
    void SwitchClaimOff();
    bool IsClaimSwitchedOff() const;
    bool IsClaimHelpButtonActive() const;

    const std::string& GetSendUserName() const { return _sendUserName; }
    int GetBattlePassEndTimestamp() const { return _battlePassEndTimestamp; }
    const MemberList& GetClaimedMembers() const { return _claimedMembers; }

private:
    void BuildLayout() override;
    void OnClaimHelpButtonClicked();

    Handle<LabelWidget> _senderNameText, _goldAmountText, _inactiveText;
    Handle<Widget> _activeState, _inactiveState, _claimedMark;
    Handle<ButtonWidget> _claimButton;
    ClaimHelp _onClaimHelp;
    std::string _userId, _sendUserId, _sendUserName;  // _userId: the player
    int _battlePassEndTimestamp = 0;
    bool _isClaimSwitchedOff = false;
    MemberList _claimedMembers;
};

/// A player's application to join, which the leader and the co-leader accept or reject.
class GuildApplyItem : public Widget {
public:
    using Answer = Callback<const std::string&, GuildApplyItem&>;

    void Init(const std::string& userId, const std::string& userName, Answer onAcceptButtonClicked,
              Answer onRejectButtonClicked);

private:
    void BuildLayout() override;

    Handle<LabelWidget> _nameText;
    Handle<ButtonWidget> _acceptButton, _rejectButton;
    Answer _onAccept, _onReject;
    std::string _userId, _userName;
};

}  // namespace tandix
