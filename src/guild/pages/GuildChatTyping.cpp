/*
 * Sends the page's chat messages and runs the field they are typed in. Each sending method fills
 * its own record and passes it to Send, which adds the sender. For typing, OpenKeyboard shows the
 * field and starts WatchKeyboard, which waits for `_keyboardStatus` to leave Visible and sends the
 * text only when it became Done; CloseKeyboard cancels that wait.
 */
#include "guild/pages/GuildChatPage.h"

#include "guild/pages/GuildChatPageInternal.h"
#include "platform/net/Url.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/TextFieldWidget.h"

// Typing and sending: the messages the page sends, and the field a text is typed in.

namespace tandix {

using namespace guild_chat;

namespace {

// The Arabic block, its supplement and the two blocks of presentation forms, the latter with gaps:
// 0xFBC2, for one, is kept.
bool IsArabicScript(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFBC1) ||
           (c >= 0xFBD3 && c <= 0xFD3F) || (c >= 0xFD50 && c <= 0xFD8F) || (c >= 0xFDF0 && c <= 0xFDFD) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace

std::string GuildChatPage::RemoveArabicScript(const std::string& text) {
    std::u32string kept;
    // The ranges are code points, so the text is decoded first; its single bytes could not be
    // compared with them.
    for (const char32_t c : text::Decode(text)) {
        if (!IsArabicScript(c)) kept.push_back(c);
    }
    return text::Encode(kept);
}

void GuildChatPage::Send(ChatMessageTypes type, BaseChatMessageDTO& record) {
    ChatController& chat = Chat();
    // Without a connection the message is dropped, not queued.
    if (!chat.IsConnectedToChatServer()) return;
    record.senderId = Player().GetUserId();
    record.senderName = Player().GetNickname();
    record.sentTimestamp = 0;
    chat.SendTextMessageToChatServer(type, record);
}

void GuildChatPage::SendChatMessage(const std::string& text) {
    UpdateChatMessageDTO message;
    message.message = Url::FormEscape(text);
    message.stickerId = Player().GetProfileSticker();
    Send(Type::UpdateChat, message);
}

void GuildChatPage::SendChatJoinGuildMessage() {
    const UserController& user = Player();
    JoinGuildMessageDTO message;
    // This is the very row the receivers append in AddMember, and its level and high score go into
    // their team total.
    message.guildMember.memberId = user.GetUserId();
    message.guildMember.nickname = user.GetNickname();
    message.guildMember.countryCode = user.GetCountryCode();
    message.guildMember.currentLevel = user.GetUserLevel();
    message.guildMember.highScore = user.GetUserHighScore();
    message.guildMember.weeklyHelp = 0;
    Send(Type::JoinGuild, message);
}

void GuildChatPage::SendChatLeaveGuildMessage(Action onChatDisconnected) {
    // The controller is tested before Chat() is used. Not connected means no goodbye to wait for,
    // so the callback runs at once.
    if (!Controllers().ChatController || !Chat().IsConnectedToChatServer()) return onChatDisconnected();
    // Stored before sending, so it is in place whenever the disconnect comes.
    _onChatDisconnected = std::move(onChatDisconnected);
    LeaveGuildMessageDTO message;
    Send(Type::LeaveGuild, message);
}

void GuildChatPage::SendChatUpdateGuildMessage(const GuildInfoDTO& guildInfo) {
    UpdateGuildMessageDTO message;
    message.guildDescription = guildInfo.guild.guildDescription;
    message.minLevelRequirement = guildInfo.guild.minLevelRequirement;
    message.status = guildInfo.guild.status;
    Send(Type::UpdateGuild, message);
}

// Typing

void GuildChatPage::OnChatMessageButtonClicked() {
    if (IsMenuDragging()) return;
    OpenKeyboard();
}

void GuildChatPage::OpenKeyboard() {
    _keyboardWatcher.Stop();
    _chatKeyboard->SetText("");
    _composer->SetVisible(true);
    _buttonsParent->SetVisible(false);
    // Set before the watcher starts: its wait ends at any status but Visible.
    _keyboardStatus = KeyboardStatus::Visible;
    _chatKeyboard->Focus();
    _keyboardWatcher = Run(WatchKeyboard());
}

// At once, since a hidden page runs no tasks: the field lets go of the keys before the page goes.
void GuildChatPage::CloseKeyboard() {
    if (_keyboardStatus != KeyboardStatus::Visible) return;
    _keyboardStatus = KeyboardStatus::Canceled;
    _keyboardWatcher.Stop();
    PutKeyboardAway();
}

void GuildChatPage::PutKeyboardAway() {
    _chatKeyboard->Unfocus();
    _composer->SetVisible(false);
    _buttonsParent->SetVisible(true);
}

Task GuildChatPage::WatchKeyboard() {
    co_await Until([this] { return _keyboardStatus != KeyboardStatus::Visible; });
    PutKeyboardAway();
    // Any other end sends nothing; the text stays until OpenKeyboard clears it.
    if (_keyboardStatus != KeyboardStatus::Done) co_return;
    const std::string typed = _chatKeyboard->Text();
    _chatKeyboard->SetText("");
    // The blank test reads the text as typed; the characters the chat does not carry go after it.
    if (!text::Trim(typed).empty()) SendChatMessage(RemoveArabicScript(typed));
}

}  // namespace tandix
