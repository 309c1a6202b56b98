/*
 * Carries the chat connection's events into the page's flags, preloader and rows. Connecting
 * clears _shouldConnectToChatServer, while leaving, an error or a failed reconnect sets it again.
 * A welcome empties the list and replays the history through AddGuildChatMessage, which also takes
 * in live messages. Both paths measure the distance from the bottom before they touch the rows,
 * then hand the result to FollowChat.
 */
#include "guild/pages/GuildChatPage.h"

#include "guild/pages/GuildChatPageInternal.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/RecyclingList.h"

// The connection's states as the page sees them: connecting, the preloader while it comes, the welcome that
// rebuilds the rows, and each message as it is read.

namespace tandix {

using namespace guild_chat;

namespace {

constexpr double FollowDistance = 0.05;  // of the list's length from its bottom

}  // namespace

void GuildChatPage::ConnectToChatServer() {
    const UserController& user = Player();
    _shouldConnectToChatServer = false;
    Chat().ConnectToChatServer(user.GetGuildData().guildId, user.GetUserId(), user.GetNickname(), user.GetUserLevel(),
                               user.GetUserHighScore());
}

void GuildChatPage::DisconnectFromChatServer() {
    _shouldConnectToChatServer = true;
    Chat().DisconnectFromChatServer();
}

void GuildChatPage::OnConnect() {
    if (!HasMenu()) return;
    Menu().HidePreLoader();
    // The flag is cleared before the message goes out, so a later connect does not announce the
    // same join again.
    if (Menu().IsJoinToNewGuild) {
        Menu().IsJoinToNewGuild = false;
        SendChatJoinGuildMessage();
    }
    ShowConnectedParts();
}

void GuildChatPage::ShowConnectedParts() {
    _onlineCountParent->SetVisible(true);
    _buttonsParent->SetVisible(true);
    _requestButton->SetVisible(true);
    WriteOnlineCount();
    SetupRequestButton();
}

void GuildChatPage::OnDisconnect() {
    if (!HasMenu()) return;
    Menu().HidePreLoader();
    // The exchange empties the member before the action runs, so it runs once even if OnError
    // follows, and it may itself store a new one.
    if (Action pending = std::exchange(_onChatDisconnected, {})) pending();
}

void GuildChatPage::OnError() {
    if (!HasMenu()) return;
    _shouldConnectToChatServer = true;
    Menu().HidePreLoader();
    if (Action pending = std::exchange(_onChatDisconnected, {})) pending();
}

void GuildChatPage::OnReconnectAttempt() {
    if (!HasMenu()) return;
    if (!IsPageClosed()) Menu().ShowPreLoader();
}

void GuildChatPage::OnReconnect() {
    if (!HasMenu()) return;
    Menu().HidePreLoader();
    _onlineCountParent->SetVisible(true);
}

void GuildChatPage::OnReconnectFail() {
    _shouldConnectToChatServer = true;
}

void GuildChatPage::OnChatHistoryReceive(const std::vector<ChatMessageDTO>& history, int onlineUserCount) {
    if (!HasMenu()) return;
    const bool wasAtBottom = _chatList->BottomDistance() <= FollowDistance;
    _guildChatOnlineUserCount = onlineUserCount;
    WriteOnlineCount();
    // Everything but the applications is in the history again.
    std::vector<std::shared_ptr<RecyclingRow>> applications;
    // These cards go back first so that the list again agrees with _guildApplyItemsDict.
    // RebuildApplyCards walks that dictionary to take the old cards out, then appends those of the
    // team's record after the history.
    for (const auto& [id, card] : _guildApplyItemsDict) applications.push_back(card);
    _chatList->RemoveAll();
    // The rows of these three have just left the list. Entries kept here would still be counted as
    // waiting help and would name rows the list no longer has.
    _guildHelpItemsDict.clear();
    _guildSagaHelpItemsDict.clear();
    _guildBattlePassHelpItemsDict.clear();
    for (auto& card : applications) _chatList->Append(card);
    _isAddingHistory = true;
    // Cleared before the replay because the FollowChat call below reads it as a second reason to
    // scroll down.
    _historyHasOwnText = false;
    for (const ChatMessageDTO& entry : history) AddGuildChatMessage(entry.messageType, *entry.messageDto);
    _isAddingHistory = false;
    RebuildApplyCards();
    _scrollView->SetVisible(true);
    FollowChat(Type::WelcomeChat, wasAtBottom || _historyHasOwnText);
}

void GuildChatPage::OnChatMessageReceive(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    if (!HasMenu()) return;
    if (type == Type::WelcomeChat) return;  // its history came first
    // Measured before the row comes: the row itself moves the bottom away, by all of the overflow when it is the
    // first row that does not fit.
    const bool wasAtBottom = _chatList->BottomDistance() <= FollowDistance;
    AddGuildChatMessage(type, record);
    FollowChat(type, wasAtBottom);
}

void GuildChatPage::WriteOnlineCount() {
    // The online count can run ahead of the team's record, so the larger number is the total: 12
    // online with 10 recorded members shows 12/12. Without a record the total starts from 1.
    const int members = Menu().GuildInfo ? static_cast<int>(Menu().GuildInfo->guild.members.size()) : 1;
    _onlineCountText->SetText(
        fmt::format("{0}/{1}", _guildChatOnlineUserCount, std::max(members, _guildChatOnlineUserCount)));
}

void GuildChatPage::FollowChat(ChatMessageTypes type, bool wasAtBottom) {
    switch (type) {
        case Type::WelcomeChat:
        case Type::UpdateChat:
        case Type::JoinGuild:
        case Type::LeaveGuild:
        case Type::RequestHelp:
        case Type::RequestSagaMapHelp:
            if (wasAtBottom) _chatList->ScrollToBottom();
            return;
        default: return;
    }
}

// Each kind of message is handled beside the rows it concerns.
void GuildChatPage::AddGuildChatMessage(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    const int value = static_cast<int>(type);
    // Values outside 2 to 25 are dropped here, since the default branch below would pass them on
    // to AddTeamMessage.
    if (value < 2 || value > 25) return;
    switch (type) {
        case Type::ApplyGuild: return AddApplyMessage(record);
        case Type::RequestHelp:
        case Type::SendHelp:
        case Type::UpdateHelp:
        case Type::RequestSagaMapHelp:
        case Type::SendSagaMapHelp:
        case Type::UpdateSagaMapHelp: return AddHelpMessage(type, record);
        case Type::SendBattlePassHelp:
        case Type::ClaimBattlePassHelp:
        case Type::UpdateBattlePassHelp: return AddGiftMessage(type, record);
        case Type::UpdateChat: return AddTextRow(record);
        default: return AddTeamMessage(type, record);
    }
}

}  // namespace tandix
