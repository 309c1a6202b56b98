#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/EventSystemController.h"
#include "guild/pages/GuildChatSlot.h"
#include "guild/views/GuildChatItems.h"
#include "ui/widgets/RecyclingList.h"

namespace tandix {

class ButtonWidget;
class CountdownLabel;
class LabelWidget;
class PictureWidget;
class TextFieldWidget;
enum class ChatMessageTypes : int;
enum class ReturnCodes : int;
struct BaseChatMessageDTO;
struct ChatMessageDTO;
struct WaitingHelpDTO;
struct GuildMemberDTO;

/// The kinds of row in the chat list.
enum class GuildChatRowKinds : int { Text = 0, Notice = 1, LifeCard = 2, SagaCard = 3, GiftCard = 4, ApplyCard = 5 };

/// A chat text, measured once when it arrives.
struct GuildChatTextRow : RecyclingRow {
    std::string senderName, stickerId, message, chatTime;
    float messageHeight = 0;
    bool isSelfMessage = false;
    bool hasChatTime = false;
};

struct GuildChatNoticeRow : RecyclingRow {
    std::string infoMessage;
    bool isJoinInfo = false;
};

/// A call for lives or saga-map items, as its card shows it.
struct GuildHelpCard : RecyclingRow {
    std::string requestUserId, requestUserName;
    int totalCount = 0, remainingCount = 0;
    bool isBattlePassPremiumPurchased = false;
    MemberList helpedMembers = std::make_shared<std::vector<std::string>>();
    bool isButtonInactive = false;  // clicked, and not yet answered with a failure
};

struct GuildGiftCard : RecyclingRow {
    std::string sendUserId, sendUserName;
    int battlePassEndTimestamp = 0, createdTimestamp = 0, joinedTimestamp = 0;
    MemberList claimedMembers = std::make_shared<std::vector<std::string>>();
    bool isButtonInactive = false;
    bool isClaimSwitchedOff = false;  // offered before the player joined: for the life of the card
};

struct GuildApplyCard : RecyclingRow {
    std::string userId, userName;
};

/// The team's chat: its name and badge, the members online, the texts and notices, the cards through which mates
/// trade lives, saga-map items and battle-pass gifts and through which the leaders answer applications, and the
/// buttons to write and to ask for lives. The rows are the page's memory of the chat; a recycling list draws the ones
/// in sight, so a long chat scrolls as a short one does.
class GuildChatPage : public GuildChatSlot {
public:
    static constexpr int RequestCount = 5;
    static constexpr int PremiumRequestCount = 8;
    static constexpr int MaxHelpsPerWindow = 15;
    static constexpr float FinishedCardSeconds = 0.2f;

    explicit GuildChatPage(GuildMenuPage& menuPage) : GuildChatSlot(menuPage) {}

    void ShowPage(const GuildInfoDTO& guildInfo) override;
    void UpdatePage(const GuildInfoDTO& guildInfo) override;
    void HidePage() override;
    void DisconnectFromChat() override { DisconnectFromChatServer(); }
    void HideKeyboard() override { CloseKeyboard(); }
    void DisconnectFromChatServer();

    void SendChatMessage(const std::string& text);
    void SendChatJoinGuildMessage();
    void SendChatLeaveGuildMessage(Action onChatDisconnected) override;
    void SendChatUpdateGuildMessage(const GuildInfoDTO& guildInfo) override;

    void OnChatMessageButtonClicked();
    void OnRequestHelpButtonClicked();

    int GetWaitingRequestHelpCount() const override;
    int GetWaitingSendBattlePassHelpCount() const override;

    /// What the list holds, oldest first.
    const std::vector<std::shared_ptr<RecyclingRow>>& Rows() const;
    int OnlineUserCount() const { return _guildChatOnlineUserCount; }
    RecyclingList& ChatList() const { return *_chatList; }

    /// Removes what the Arabic-script ranges hold.
    static std::string RemoveArabicScript(const std::string& text);

private:
    enum class KeyboardStatus : uint8_t { Visible, Done, Canceled, LostFocus };

    void BuildLayout() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

    // The connection (GuildChatConnection)
    void ConnectToChatServer();
    void OnConnect();
    void OnDisconnect();
    void OnError();
    void OnReconnectAttempt();
    void OnReconnect();
    void OnReconnectFail();
    void OnChatHistoryReceive(const std::vector<ChatMessageDTO>& history, int onlineUserCount);
    void OnChatMessageReceive(ChatMessageTypes type, const BaseChatMessageDTO& record);
    void ShowConnectedParts();
    void WriteOnlineCount();
    void FollowChat(ChatMessageTypes type, bool wasAtBottom);
    void AddGuildChatMessage(ChatMessageTypes type, const BaseChatMessageDTO& record);

    // The list and its rows (GuildChatList)
    void AddTextRow(const BaseChatMessageDTO& record);
    /// The height of a message as its row shows it; each text is laid out once, whatever comes again.
    float MessageHeight(const std::string& message);
    void AddNoticeRow(const std::string& text, bool isJoinInfo);
    void RemoveAllRows();
    Widget* MakeRowView(Widget& parent, int kind);
    void BindRow(Widget& view, RecyclingRow& row);
    void BindTextRow(GuildUpdateChatItem& item, const GuildChatTextRow& text);

    // The team and its record (GuildChatTeam)
    void AddTeamMessage(ChatMessageTypes type, const BaseChatMessageDTO& record);
    void AddLeadersMessage(ChatMessageTypes type, const BaseChatMessageDTO& record);
    void OnMemberLeft(const BaseChatMessageDTO& record);
    void OnKicked();
    void RefreshGuild();
    bool IsLeader(const std::string& userId) const;
    bool IsLeaderOrCoLeader(const std::string& userId) const;
    GuildMemberDTO* FindMember(const std::string& memberId) const;
    void AddMember(const GuildMemberDTO& member);
    void RemoveMember(const std::string& memberId);
    void SetMemberLevel(const std::string& memberId, int level);
    void CountHelpGiven(const std::string& memberId);
    int MyJoinTimestamp() const;

    // The request cards (GuildChatHelpCards)
    using HelpCards = std::map<std::string, std::shared_ptr<GuildHelpCard>>;
    void AddHelpMessage(ChatMessageTypes type, const BaseChatMessageDTO& record);
    void BindHelpCard(GuildHelpItem& item, GuildHelpCard& card);
    void AddHelpCard(HelpCards& cards, GuildChatRowKinds kind, const std::string& userId, const std::string& userName,
                     int totalCount, int remainingCount, bool isPremium, const std::vector<std::string>& helpedMembers);
    void RemoveHelpCard(HelpCards& cards, const std::string& userId);
    void UpdateHelpCard(HelpCards& cards, const std::string& requestUserId, const std::string& giverId);
    void RemoveHelpCardLater(GuildChatRowKinds kind, const std::string& userId);
    void SendHelpToUser(const std::string& requestUserId, const std::string& requestUserName, int totalCount,
                        int remainingCount, const MemberList& helpedMembers);
    void SendSagaMapHelpToUser(const std::string& requestUserId, const std::string& requestUserName, int totalCount,
                               int remainingCount, const MemberList& helpedMembers);
    void OnGuildHelpSend(ReturnCodes code, const std::string& requestUserId,
                         const std::optional<WaitingHelpDTO>& waitingHelp);
    void OnSagaHelpSend(ReturnCodes code, const std::string& requestUserId, const WaitingHelpDTO* waitingHelp);
    void SetCardButton(HelpCards& cards, const std::string& requestUserId, bool active);
    void TellHelpGiven(ChatMessageTypes type, HelpCards& cards, const std::string& requestUserId,
                       const WaitingHelpDTO* waitingHelp);

    // The gift cards (GuildChatGiftCards)
    void AddGiftMessage(ChatMessageTypes type, const BaseChatMessageDTO& record);
    void BindGiftCard(GuildBattlePassHelpItem& item, GuildGiftCard& card);
    void AddGiftCard(const std::string& userId, const std::string& userName, int battlePassEndTimestamp,
                     int createdTimestamp, int joinedTimestamp, const std::vector<std::string>& claimedMembers);
    void RemoveGiftCard(const std::string& userId);
    void RemoveGiftCardLater(const std::string& userId);
    void UpdateGiftCard(const std::string& sendUserId, const std::string& claimerId, int createdTimestamp,
                        int joinedTimestamp);
    void ClaimBattlePassHelpFromUser(const std::string& sendUserId, const std::string& sendUserName,
                                     const MemberList& claimedMembers);
    void OnGuildBattlePassHelpClaim(ReturnCodes code, const std::string& sendUserId);

    // The application cards (GuildChatApplyCards)
    void AddApplyMessage(const BaseChatMessageDTO& record);
    void BindApplyCard(GuildApplyItem& item, const GuildApplyCard& card);
    void RebuildApplyCards();
    void AddApplyCard(const std::string& userId, const std::string& userName);
    void RemoveApplyCard(const std::string& userId);
    void AcceptApplyToGuild(const std::string& userId, GuildApplyItem& row);
    void RejectApplyToGuild(const std::string& userId, GuildApplyItem& row);

    // Asking, and the request button (GuildChatRequests)
    void OnRequestSagaHelp();
    void SendRequestMessage(ChatMessageTypes type);
    bool IsEnergyVariant() const;
    void SetupRequestButton();
    void SetRequestButtonInteractable(bool interactable);
    void UpdateRequestButton();

    // Typing and sending (GuildChatTyping)
    void Send(ChatMessageTypes type, BaseChatMessageDTO& record);
    void OpenKeyboard();
    void CloseKeyboard();
    void PutKeyboardAway();
    Task WatchKeyboard();

    bool _shouldConnectToChatServer = true;
    int _guildChatOnlineUserCount = 1;
    Action _onChatDisconnected;
    KeyboardStatus _keyboardStatus = KeyboardStatus::Canceled;
    TaskHandle _keyboardWatcher;
    bool _isRequestingGuildHelp = false;
    bool _isRequestingSagaHelp = false;
    Guid RequestSagaHelpEventGuid;  // the bus's token for the map's calls for items; none until subscribed

    HelpCards _guildHelpItemsDict;
    HelpCards _guildSagaHelpItemsDict;
    std::map<std::string, std::shared_ptr<GuildGiftCard>> _guildBattlePassHelpItemsDict;
    std::map<std::string, std::shared_ptr<GuildApplyCard>> _guildApplyItemsDict;
    // A welcome brings the whole history again, at every connection.
    std::unordered_map<std::string, float> _messageHeights;
    bool _isAddingHistory = false;
    bool _historyHasOwnText = false;

    Handle<Widget> _contentRoot, _guildInfoParent, _buttonsParent, _onlineCountParent, _scrollView, _composer;
    Handle<PictureWidget> _badgeImage, _requestIcon;
    Handle<LabelWidget> _guildNameText, _onlineCountText, _emptyNotice;
    Handle<RecyclingList> _chatList;
    Handle<ButtonWidget> _messageButton, _requestButton;
    Handle<Widget> _requestActiveState, _requestInactiveState;
    Handle<CountdownLabel> _requestRemainingTimeText;
    Handle<TextFieldWidget> _chatKeyboard;
};

}  // namespace tandix
