#include "guild/pages/GuildChatPage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/events/EventSystemController.h"
#include "core/time/TimeController.h"
#include "economy/gold/GoldBarUI.h"
#include "events/battle_pass/BattlePassController.h"
#include "guild/GuildController.h"
#include "guild/GuildTexts.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildMenuPage.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/net/Url.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/TextFieldWidget.h"
#include "player/network/wire/ChatRecords.h"
#include "player/record/UserController.h"
#include "ui/menu/MenuUI.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

namespace {

using Type = ChatMessageTypes;
using Kind = GuildChatRowKinds;

GuildController& Guilds() {
    return *Controllers().GuildController;
}

ChatController& Chat() {
    return *Controllers().ChatController;
}

std::string Me() {
    return Player().GetUserId();
}

constexpr Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

constexpr Color RequestBackgroundActiveColor = Rgb(140, 176, 66);
constexpr Color RequestBackgroundInactiveColor = Rgb(113, 127, 140);
constexpr double FollowDistance = 0.05;  // of the list's length from its bottom
constexpr float TextBubbleWidth = 720;
constexpr float TextPadding = 44;
constexpr float MessageWidth = TextBubbleWidth - TextPadding;
constexpr float MessageFontSize = 40;
constexpr float NoticeHeight = 76;
constexpr float HelpCardHeight = 200;
constexpr float GiftCardHeight = 180;
constexpr float ApplyCardHeight = 150;

Swatch SolidSwatch(Color color) {
    return {color, color, color * Color{0.75f, 0.75f, 0.75f, 1}, color * Color{0.4f, 0.4f, 0.4f, 1}};
}

/// The whole minutes left, not only the minutes of the hour.
int MinutesLeft(int seconds) {
    return std::max(0, seconds) / 60;
}

void Toast(const std::string& text) {
    GuildTexts::Toast(text);
}

std::string Lines(const char* format, int minutes) {
    return fmt::format(fmt::runtime(format), "\n", minutes);
}

bool Holds(const MemberList& members, const std::string& id) {
    return members && std::ranges::find(*members, id) != members->end();
}

/// The height of a message on the measuring text, whose size the rows show at a fixed share.
float MeasureMessage(const std::string& message) {
    constexpr float Share = GuildUpdateChatItem::MessageSizeMultiplier;
    const TextLayout layout(message, Theme::Body.Sized(MessageFontSize / Share), true);
    return layout.Set({MessageWidth / Share, Unbounded}, 0).size.y;
}

/// The time until the next call for lives, as the button words it.
std::string RequestTimeText(int seconds) {
    return TimeController::GetPrettyTimeText(seconds, false, false);
}

bool IsArabicScript(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFBC1) ||
           (c >= 0xFBD3 && c <= 0xFD3F) || (c >= 0xFD50 && c <= 0xFD8F) || (c >= 0xFDF0 && c <= 0xFDFD) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace

std::string GuildChatPage::RemoveArabicScript(const std::string& text) {
    std::u32string kept;
    for (const char32_t c : text::Decode(text)) {
        if (!IsArabicScript(c)) kept.push_back(c);
    }
    return text::Encode(kept);
}

// Layout

void GuildChatPage::BuildLayout() {
    const UiList info = {
        Picture().Size(110).Bind(_badgeImage),
        Column({Label(Theme::Heading).Plain().SingleLine().AlignLeft().FillWidth().Bind(_guildNameText),
                Pill({Panel(PanelStyle::Flat(Theme::Green.base, 12)).Size(24, 24),
                      Label(Theme::Small).SingleLine().Bind(_onlineCountText), Label("online", Theme::Small)})
                    .Horizontal()
                    .Gap(10)
                    .Bind(_onlineCountParent)})
            .AlignItems(Align::Start)
            .Gap(6)
            .Grow(),
    };
    RecyclingList::Options list{
        .makeView = [this](Widget& parent, int kind) { return MakeRowView(parent, kind); },
        .bindView = [this](Widget& view, RecyclingRow& row) { BindRow(view, row); },
        .gap = 14,
        .padding = {10, 16, 10, 24},
    };
    const Ui requestButton =
        Button(SolidSwatch(RequestBackgroundActiveColor),
               {Row({Picture(Icon::Heart).Size(64).Bind(_requestIcon), Label("Ask", Theme::Small.Sized(44))})
                    .Gap(8)
                    .Bind(_requestActiveState),
                Row({Picture(Icon::Clock).Size(56),
                     View<CountdownLabel>(Theme::Small.Sized(40), &RequestTimeText).Bind(_requestRemainingTimeText)})
                    .Gap(8)
                    .Hidden()
                    .Bind(_requestInactiveState)})
            .Compact()
            .Width(290)
            .Named("asklives")
            .OnTap(this, &GuildChatPage::OnRequestHelpButtonClicked)
            .Bind(_requestButton);
    const UiList buttons = {
        Button(Theme::Secondary,
               {Row({Picture(Icon::Pencil).Size(56), Label("Write a message", Theme::Small.Sized(42))}).Gap(12)})
            .Compact()
            .Grow()
            .Named("chatmessage")
            .OnTap(this, &GuildChatPage::OnChatMessageButtonClicked)
            .Bind(_messageButton),
        requestButton,
    };
    const UiList composer = {
        TextField("Say something nice").Grow().Named("chattext").Bind(_chatKeyboard),
        Button("Send", Theme::Primary)
            .Compact()
            .Named("chatsend")
            .OnPress(this,
                     [this](bool down) {
                         if (down && _keyboardStatus == KeyboardStatus::Visible) _keyboardStatus = KeyboardStatus::Done;
                     }),
    };
    Add(Column({
                   Row(info).Gap(20).FillWidth().Padding({10, 0}).Bind(_guildInfoParent),
                   Panel(Theme::DarkPanel, {Stack({View<RecyclingList>(std::move(list)).Fill().Bind(_chatList),
                                                   Label("No messages yet.\nSay hello to your team!", Theme::Light)
                                                       .NoInput()
                                                       .Hidden()
                                                       .Bind(_emptyNotice)})
                                                .Fill()})
                       .Grow()
                       .FillWidth()
                       .Padding(10)
                       .Bind(_scrollView),
                   Stack({Row(buttons).Gap(16).FillWidth().Bind(_buttonsParent),
                          Row(composer).Gap(16).FillWidth().Hidden().Bind(_composer)})
                       .FillWidth(),
               })
            .Gap(18)
            .Fill()
            .Bind(_contentRoot));
    _chatKeyboard->SetMaxLength(4000);
    // The enter key ends the editing first, and then submits: it is the keyboard's done key.
    _chatKeyboard->SetOnSubmit({this, [this](const std::string&) {
                                    if (_keyboardStatus == KeyboardStatus::Visible ||
                                        _keyboardStatus == KeyboardStatus::LostFocus)
                                        _keyboardStatus = KeyboardStatus::Done;
                                }});
    _chatKeyboard->SetOnEndEdit({this, [this](const std::string&) {
                                     if (_keyboardStatus == KeyboardStatus::Visible)
                                         _keyboardStatus = KeyboardStatus::LostFocus;
                                 }});
}

Widget* GuildChatPage::MakeRowView(Widget& parent, int kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::Text: return parent.Add(View<GuildUpdateChatItem>());
        case Kind::Notice: return parent.Add(View<GuildInfoChatItem>());
        case Kind::LifeCard: return parent.Add(View<GuildHelpItem>());
        case Kind::SagaCard: return parent.Add(View<SagaMapHelpItem>());
        case Kind::GiftCard: return parent.Add(View<GuildBattlePassHelpItem>());
        case Kind::ApplyCard: return parent.Add(View<GuildApplyItem>());
    }
    return parent.Add(View<GuildInfoChatItem>());
}

// A view draws the row it is given; what a click changed stays with the row.
void GuildChatPage::BindRow(Widget& view, RecyclingRow& row) {
    switch (static_cast<Kind>(row.kind)) {
        case Kind::Text: {
            auto& text = static_cast<GuildChatTextRow&>(row);
            auto& item = static_cast<GuildUpdateChatItem&>(view);
            if (text.hasChatTime) {
                item.InitWithChatTime(text.senderName, text.stickerId, text.message, text.messageHeight, text.chatTime,
                                      text.isSelfMessage);
            } else {
                item.Init(text.senderName, text.stickerId, text.message, text.messageHeight, text.isSelfMessage);
            }
            return;
        }
        case Kind::Notice: {
            auto& notice = static_cast<GuildChatNoticeRow&>(row);
            return static_cast<GuildInfoChatItem&>(view).Init(notice.infoMessage, notice.isJoinInfo);
        }
        case Kind::LifeCard:
        case Kind::SagaCard: {
            auto& card = static_cast<GuildHelpCard&>(row);
            auto& item = static_cast<GuildHelpItem&>(view);
            const bool isSaga = row.kind == static_cast<int>(Kind::SagaCard);
            GuildHelpItem::SendHelp onSend{
                this, [this, isSaga, &card](const std::string& id, const std::string& name, int total, int remaining,
                                            const MemberList& helped) {
                    card.isButtonInactive = true;
                    if (isSaga) return SendSagaMapHelpToUser(id, name, total, remaining, helped);
                    SendHelpToUser(id, name, total, remaining, helped);
                }};
            item.Init(Me(), card.requestUserId, card.requestUserName, card.totalCount, card.remainingCount,
                      card.isBattlePassPremiumPurchased, card.helpedMembers, std::move(onSend));
            if (card.isButtonInactive) item.SetSendHelpButtonStatus(false);
            return;
        }
        case Kind::GiftCard: {
            auto& card = static_cast<GuildGiftCard&>(row);
            auto& item = static_cast<GuildBattlePassHelpItem&>(view);
            GuildBattlePassHelpItem::ClaimHelp onClaim{
                this, [this, &card](const std::string& id, const std::string& name, const MemberList& claimed) {
                    card.isButtonInactive = true;
                    ClaimBattlePassHelpFromUser(id, name, claimed);
                }};
            item.Init(Me(), card.sendUserId, card.sendUserName, card.battlePassEndTimestamp, card.createdTimestamp,
                      card.joinedTimestamp, card.claimedMembers, std::move(onClaim));
            if (item.IsClaimSwitchedOff()) card.isClaimSwitchedOff = true;
            if (card.isClaimSwitchedOff) item.SwitchClaimOff();
            if (card.isButtonInactive) item.SetClaimHelpButtonStatus(false);
            return;
        }
        case Kind::ApplyCard: {
            auto& card = static_cast<GuildApplyCard&>(row);
            return static_cast<GuildApplyItem&>(view).Init(card.userId, card.userName,
                                                           {this, &GuildChatPage::AcceptApplyToGuild},
                                                           {this, &GuildChatPage::RejectApplyToGuild});
        }
    }
}

const std::vector<std::shared_ptr<RecyclingRow>>& GuildChatPage::Rows() const {
    return _chatList->Rows();
}

// Life cycle

void GuildChatPage::OnCreate() {
    if (MenuUI* menu = Menu().MenuUI.Get()) {
        menu->OnScrollPageStart.Add({this, [this] {
                                         CloseKeyboard();
                                         _chatList->SetLocked(true);
                                     }});
        menu->OnScrollPageEnd.Add({this, [this] { _chatList->SetLocked(false); }});
    }
    Guilds().OnGuildHelpSend.Add(this, &GuildChatPage::OnGuildHelpSend);
    Guilds().OnGuildBattlePassHelpClaim.Add(this, &GuildChatPage::OnGuildBattlePassHelpClaim);
    if (SagaMapEventController* saga = Controllers().SagaMapEventController)
        saga->OnSagaHelpSend.Add(this, &GuildChatPage::OnSagaHelpSend);
    Controllers().EventSystemController->SubscribeToEvent<RequestSagaHelpEvent>(
        {this, [this](const RequestSagaHelpEvent&) { OnRequestSagaHelp(); }});

    ChatController& chat = Chat();
    chat.OnConnectToChatServer.Add(this, &GuildChatPage::OnConnect);
    chat.OnDisconnectFromChatServer.Add(this, &GuildChatPage::OnDisconnect);
    chat.OnErrorOccurInChatServer.Add(this, &GuildChatPage::OnError);
    chat.OnJoinToChatServer.Add(this, &GuildChatPage::OnConnect);
    chat.OnReconnectAttemptToChatServer.Add(this, &GuildChatPage::OnReconnectAttempt);
    chat.OnReconnectToChatServer.Add(this, &GuildChatPage::OnReconnect);
    chat.OnReconnectFailToChatServer.Add(this, &GuildChatPage::OnReconnectFail);
    chat.OnChatHistoryReceive.Add(this, &GuildChatPage::OnChatHistoryReceive);
    chat.OnChatMessageReceive.Add(this, &GuildChatPage::OnChatMessageReceive);
}

void GuildChatPage::OnDestroy() {
    _keyboardWatcher.Stop();
    ChatController* chat = Controllers().ChatController;
    if (!chat) return;
    for (EventBase* event : std::initializer_list<EventBase*>{
             &chat->OnConnectToChatServer, &chat->OnDisconnectFromChatServer, &chat->OnErrorOccurInChatServer,
             &chat->OnJoinToChatServer, &chat->OnReconnectAttemptToChatServer, &chat->OnReconnectToChatServer,
             &chat->OnReconnectFailToChatServer, &chat->OnChatHistoryReceive, &chat->OnChatMessageReceive}) {
        event->RemoveAll(this);
    }
    DisconnectFromChatServer();
}

// The back key closes the keyboard before anything else hears it, as a phone's does: the typing is cancelled and
// nothing is sent.
void GuildChatPage::OnUpdate() {
    if (_keyboardStatus == KeyboardStatus::Visible && Input::TakeKey(Key::Back))
        _keyboardStatus = KeyboardStatus::Canceled;
}

void GuildChatPage::OnLateUpdate() {
    _emptyNotice->SetVisible(_chatList->Count() == 0);
}

void GuildChatPage::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) CloseKeyboard();
}

void GuildChatPage::ShowPage(const GuildInfoDTO& guildInfo) {
    SetVisible(true);
    _onlineCountParent->SetVisible(false);
    _requestButton->SetVisible(false);
    _buttonsParent->SetVisible(false);
    _scrollView->SetVisible(false);
    _contentRoot->SetVisible(true);
    Menu().ArrangeNotificationUI();
    UpdatePage(guildInfo);
    if (_shouldConnectToChatServer) {
        Menu().ShowPreLoader();
        return ConnectToChatServer();
    }
    _onlineCountParent->SetVisible(true);
    _scrollView->SetVisible(true);
    _buttonsParent->SetVisible(true);
    _requestButton->SetVisible(true);
    SetupRequestButton();
}

void GuildChatPage::UpdatePage(const GuildInfoDTO& guildInfo) {
    _guildNameText->SetText(guildInfo.guild.guildName);
    _badgeImage->SetImage(Controllers().GuildBadgeController->GetAppropriateBadge(guildInfo.guild.badgeId));
    _guildInfoParent->SetVisible(true);
    WriteOnlineCount();
}

void GuildChatPage::HidePage() {
    CloseKeyboard();
    _requestRemainingTimeText->Stop();
    SetVisible(false);
}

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

// Chat events

void GuildChatPage::OnConnect() {
    if (!HasMenu()) return;
    Menu().HidePreLoader();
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
    for (const auto& [id, card] : _guildApplyItemsDict) applications.push_back(card);
    _chatList->RemoveAll();
    _guildHelpItemsDict.clear();
    _guildSagaHelpItemsDict.clear();
    _guildBattlePassHelpItemsDict.clear();
    for (auto& card : applications) _chatList->Append(card);
    for (const ChatMessageDTO& entry : history) AddGuildChatMessage(entry.messageType, *entry.messageDto);
    RebuildApplyCards();
    _scrollView->SetVisible(true);
    FollowChat(Type::WelcomeChat, wasAtBottom);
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
        case Type::UpdateHelp:
        case Type::UpdateSagaMapHelp:
        case Type::SendBattlePassHelp:
        case Type::UpdateBattlePassHelp:
        case Type::ApplyGuild:
            if (wasAtBottom) _chatList->ScrollToBottom();
            return;
        default: return;
    }
}

// Sending

void GuildChatPage::Send(ChatMessageTypes type, BaseChatMessageDTO& record) {
    ChatController& chat = Chat();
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
    message.guildMember.memberId = user.GetUserId();
    message.guildMember.nickname = user.GetNickname();
    message.guildMember.countryCode = user.GetCountryCode();
    message.guildMember.currentLevel = user.GetUserLevel();
    message.guildMember.highScore = user.GetUserHighScore();
    message.guildMember.weeklyHelp = 0;
    Send(Type::JoinGuild, message);
}

void GuildChatPage::SendChatLeaveGuildMessage(Action onChatDisconnected) {
    if (!Controllers().ChatController || !Chat().IsConnectedToChatServer()) return onChatDisconnected();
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

// Receiving

void GuildChatPage::RefreshGuild() {
    if (Menu().GuildInfo) Menu().UpdateGuildInfoSilence(*Menu().GuildInfo);
}

bool GuildChatPage::IsLeader(const std::string& userId) const {
    const auto& info = Menu().GuildInfo;
    return info && !userId.empty() && info->guild.leaderMemberId == userId;
}

bool GuildChatPage::IsLeaderOrCoLeader(const std::string& userId) const {
    const auto& info = Menu().GuildInfo;
    return IsLeader(userId) || (info && !userId.empty() && info->guild.coLeaderMemberId == userId);
}

void GuildChatPage::AddGuildChatMessage(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    const int value = static_cast<int>(type);
    if (value < 2 || value > 25) return;
    const std::string me = Me();
    std::optional<GuildInfoDTO>& guild = Menu().GuildInfo;
    switch (type) {
        case Type::JoinChat: {
            const auto& join = static_cast<const JoinChatMessageDTO&>(record);
            _guildChatOnlineUserCount = std::max(1, _guildChatOnlineUserCount + 1);
            WriteOnlineCount();
            SetMemberLevel(join.userId, join.currentLevel);
            return RefreshGuild();
        }
        case Type::LeaveChat:
            _guildChatOnlineUserCount = std::max(0, _guildChatOnlineUserCount - 1);
            return WriteOnlineCount();
        case Type::UpdateChat: return AddTextRow(record);
        case Type::JoinGuild: {
            const auto& join = static_cast<const JoinGuildMessageDTO&>(record);
            AddNoticeRow(fmt::format("{0} joined team", join.guildMember.nickname), true);
            AddMember(join.guildMember);
            return RefreshGuild();
        }
        case Type::LeaveGuild:
            if (record.senderId == me) {
                DisconnectFromChatServer();
                return RemoveAllRows();
            }
            AddNoticeRow(fmt::format("{0} left team", record.senderName), false);
            RemoveHelpCard(_guildHelpItemsDict, record.senderId);
            RemoveHelpCard(_guildSagaHelpItemsDict, record.senderId);
            RemoveMember(record.senderId);
            RefreshGuild();
            return Menu().GetGuildInfoSilence();
        // Only the leaders rule the team: from anyone else these change nothing here, and the team is read again.
        case Type::UpdateGuild: {
            if (!IsLeaderOrCoLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            const auto& update = static_cast<const UpdateGuildMessageDTO&>(record);
            if (guild) {
                guild->guild.guildDescription = update.guildDescription;
                guild->guild.minLevelRequirement = update.minLevelRequirement;
                guild->guild.status = update.status;
            }
            return RefreshGuild();
        }
        case Type::KickFromGuild: {
            if (!IsLeaderOrCoLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            const auto& kick = static_cast<const KickGuildMemberMessageDTO&>(record);
            if (kick.kickUserId == me) {
                Guilds().OnLeaveGuild();
                Menu().ShowGuildFirstTab();
                Menu().SetGuildInfo(nullptr);
                DisconnectFromChatServer();
                return RemoveAllRows();
            }
            RemoveMember(kick.kickUserId);
            return RefreshGuild();
        }
        case Type::PromoteInGuild:
            if (!IsLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            if (guild)
                guild->guild.coLeaderMemberId = static_cast<const PromoteGuildMemberMessageDTO&>(record).promoteUserId;
            return RefreshGuild();
        case Type::DemoteInGuild:
            if (!IsLeader(record.senderId)) return Menu().GetGuildInfoSilence();
            if (guild) guild->guild.coLeaderMemberId.clear();
            return RefreshGuild();
        case Type::ApplyGuild: {
            if (!IsLeaderOrCoLeader(me)) return;
            const auto& apply = static_cast<const ApplyGuildMessageDTO&>(record);
            return AddApplyCard(apply.userId, apply.nickname);
        }
        case Type::AcceptApplyGuild: return Menu().GetGuildInfoSilence();
        case Type::RequestHelp:
        case Type::RequestSagaMapHelp: {
            const bool isSaga = type == Type::RequestSagaMapHelp;
            const auto& request = static_cast<const RequestHelpMessageDTO&>(record);
            AddHelpCard(isSaga ? _guildSagaHelpItemsDict : _guildHelpItemsDict,
                        isSaga ? Kind::SagaCard : Kind::LifeCard, record.senderId, record.senderName,
                        request.totalCount, request.remainingCount, request.isBattlePassPremiumPurchased, {});
            if (record.senderId == me) _chatList->ScrollToBottom();
            return Menu().ArrangeNotificationUI();
        }
        case Type::SendHelp:
        case Type::SendSagaMapHelp: {
            const bool isSaga = type == Type::SendSagaMapHelp;
            const auto& gift = static_cast<const SendHelpMessageDTO&>(record);
            HelpCards& cards = isSaga ? _guildSagaHelpItemsDict : _guildHelpItemsDict;
            UpdateHelpCard(cards, gift.userId, record.senderId);
            if (const auto card = cards.find(gift.userId); card != cards.end() && card->second->remainingCount <= 0)
                RemoveHelpCardLater(isSaga ? Kind::SagaCard : Kind::LifeCard, gift.userId);
            CountHelpGiven(record.senderId);
            if (isSaga) return;
            RefreshGuild();
            return Menu().ArrangeNotificationUI();
        }
        case Type::UpdateHelp:
        case Type::UpdateSagaMapHelp: {
            const bool isSaga = type == Type::UpdateSagaMapHelp;
            const auto& state = static_cast<const UpdateHelpMessageDTO&>(record);
            HelpCards& cards = isSaga ? _guildSagaHelpItemsDict : _guildHelpItemsDict;
            RemoveHelpCard(cards, state.userId);
            if (state.remainingCount > 0) {
                AddHelpCard(cards, isSaga ? Kind::SagaCard : Kind::LifeCard, state.userId, state.userName,
                            state.totalCount, state.remainingCount, state.isBattlePassPremiumPurchased,
                            state.helpedMembers);
            }
            return Menu().ArrangeNotificationUI();
        }
        case Type::SendBattlePassHelp: {
            const auto& offer = static_cast<const SendBattlePassHelpMessageDTO&>(record);
            RemoveGiftCard(record.senderId);
            AddGiftCard(record.senderId, record.senderName, offer.battlePassEndTimestamp, ServerNow(),
                        MyJoinTimestamp(), {});
            if (record.senderId == me) _chatList->ScrollToBottom();
            return Menu().ArrangeNotificationUI();
        }
        case Type::ClaimBattlePassHelp: {
            const auto& claim = static_cast<const ClaimBattlePassHelpMessageDTO&>(record);
            UpdateGiftCard(claim.userId, record.senderId, record.sentTimestamp, 0);
            const auto card = _guildBattlePassHelpItemsDict.find(claim.userId);
            if (card != _guildBattlePassHelpItemsDict.end() && ServerNow() >= card->second->battlePassEndTimestamp) {
                const std::string offerer = claim.userId;
                Run([](GuildChatPage* page, std::string id) -> Task {
                    co_await Seconds(FinishedCardSeconds);
                    page->RemoveGiftCard(id);
                }(this, offerer));
            }
            return Menu().ArrangeNotificationUI();
        }
        case Type::UpdateBattlePassHelp: {
            const auto& state = static_cast<const UpdateBattlePassHelpMessageDTO&>(record);
            RemoveGiftCard(state.userId);
            if (ServerNow() < state.battlePassEndTimestamp) {
                AddGiftCard(state.userId, state.userName, state.battlePassEndTimestamp, state.sentTimestamp,
                            MyJoinTimestamp(), state.claimedMembers);
            }
            return Menu().ArrangeNotificationUI();
        }
        default: return;
    }
}

void GuildChatPage::AddTextRow(const BaseChatMessageDTO& record) {
    const auto& text = static_cast<const UpdateChatMessageDTO&>(record);
    auto row = std::make_shared<GuildChatTextRow>();
    row->kind = static_cast<int>(Kind::Text);
    row->isSelfMessage = record.senderId == Me();
    row->senderName = record.senderName;
    row->stickerId = text.stickerId;
    row->message = Url::FormUnescape(text.message);
    row->messageHeight = MeasureMessage(row->message);
    const int now = ServerNow();
    if (record.sentTimestamp > 0 && record.sentTimestamp < now) {
        row->hasChatTime = true;
        row->chatTime =
            fmt::format("{0} ago", TimeController::GetPrettyTimeText(now - record.sentTimestamp, false, false));
    }
    row->height = GuildUpdateChatItem::RowHeight(row->messageHeight);
    _chatList->Append(row);
    if (row->isSelfMessage) _chatList->ScrollToBottom();
}

void GuildChatPage::AddNoticeRow(const std::string& text, bool isJoinInfo) {
    auto row = std::make_shared<GuildChatNoticeRow>();
    row->kind = static_cast<int>(Kind::Notice);
    row->height = NoticeHeight;
    row->infoMessage = text;
    row->isJoinInfo = isJoinInfo;
    _chatList->Append(std::move(row));
}

void GuildChatPage::RemoveAllRows() {
    _chatList->RemoveAll();
    _guildHelpItemsDict.clear();
    _guildSagaHelpItemsDict.clear();
    _guildBattlePassHelpItemsDict.clear();
    _guildApplyItemsDict.clear();
}

// The team's record

void GuildChatPage::AddMember(const GuildMemberDTO& member) {
    std::optional<GuildInfoDTO>& info = Menu().GuildInfo;
    if (!info || info->guild.members.empty()) return;
    auto& members = info->guild.members;
    if (std::ranges::any_of(members, [&](const GuildMemberDTO& m) { return m.memberId == member.memberId; })) return;
    info->guild.totalGuildScore += member.currentLevel + member.highScore;
    members.push_back(member);
}

void GuildChatPage::RemoveMember(const std::string& memberId) {
    std::optional<GuildInfoDTO>& info = Menu().GuildInfo;
    if (!info || info->guild.members.empty()) return;
    auto& members = info->guild.members;
    const auto found = std::ranges::find(members, memberId, &GuildMemberDTO::memberId);
    if (found == members.end()) return;
    info->guild.totalGuildScore -= found->currentLevel + found->highScore;
    info->guild.totalWeeklyHelp -= found->weeklyHelp;
    members.erase(found);
}

void GuildChatPage::SetMemberLevel(const std::string& memberId, int level) {
    std::optional<GuildInfoDTO>& info = Menu().GuildInfo;
    if (!info || info->guild.members.empty()) return;
    auto& members = info->guild.members;
    const auto found = std::ranges::find(members, memberId, &GuildMemberDTO::memberId);
    if (found == members.end()) return;
    info->guild.totalGuildScore = std::max(0, info->guild.totalGuildScore + level - found->currentLevel);
    found->currentLevel = level;
    found->guildScore = level;
}

void GuildChatPage::CountHelpGiven(const std::string& memberId) {
    std::optional<GuildInfoDTO>& info = Menu().GuildInfo;
    if (!info || info->guild.members.empty()) return;
    auto& members = info->guild.members;
    const auto found = std::ranges::find(members, memberId, &GuildMemberDTO::memberId);
    if (found == members.end()) return;
    ++info->guild.totalWeeklyHelp;
    ++found->weeklyHelp;
}

int GuildChatPage::MyJoinTimestamp() const {
    const auto& info = Menu().GuildInfo;
    if (!info) return 0;
    const auto found = std::ranges::find(info->guild.members, Me(), &GuildMemberDTO::memberId);
    return found == info->guild.members.end() ? 0 : found->joinTimestamp;
}

// Cards

void GuildChatPage::AddHelpCard(HelpCards& cards, GuildChatRowKinds kind, const std::string& userId,
                                const std::string& userName, int totalCount, int remainingCount, bool isPremium,
                                const std::vector<std::string>& helpedMembers) {
    RemoveHelpCard(cards, userId);  // a newer call replaces the older, at the end of the chat
    auto card = std::make_shared<GuildHelpCard>();
    card->kind = static_cast<int>(kind);
    card->height = HelpCardHeight;
    const int total = totalCount <= 0 ? RequestCount : totalCount;
    card->requestUserId = userId;
    card->requestUserName = userName;
    card->totalCount = std::max(total, remainingCount);
    card->remainingCount = remainingCount;
    card->isBattlePassPremiumPurchased = isPremium;
    *card->helpedMembers = helpedMembers;
    cards.emplace(userId, card);
    _chatList->Append(std::move(card));
}

void GuildChatPage::RemoveHelpCard(HelpCards& cards, const std::string& userId) {
    const auto found = cards.find(userId);
    if (found == cards.end()) return;
    _chatList->Remove(*found->second);
    cards.erase(found);
}

void GuildChatPage::UpdateHelpCard(HelpCards& cards, const std::string& requestUserId, const std::string& giverId) {
    const auto found = cards.find(requestUserId);
    if (found == cards.end() || Holds(found->second->helpedMembers, giverId)) return;
    GuildHelpCard& card = *found->second;
    card.helpedMembers->push_back(giverId);
    if (card.remainingCount <= 0) return;
    card.remainingCount -= 1;
    const int total = card.totalCount <= 0 ? RequestCount : card.totalCount;
    card.totalCount = std::max(total, card.remainingCount);
    card.isButtonInactive = false;
    _chatList->Refresh(card);
}

void GuildChatPage::RemoveHelpCardLater(GuildChatRowKinds kind, const std::string& userId) {
    Run([](GuildChatPage* page, GuildChatRowKinds kind, std::string id) -> Task {
        co_await Seconds(FinishedCardSeconds);
        page->RemoveHelpCard(kind == Kind::SagaCard ? page->_guildSagaHelpItemsDict : page->_guildHelpItemsDict, id);
        page->Menu().ArrangeNotificationUI();
    }(this, kind, userId));
}

void GuildChatPage::AddGiftCard(const std::string& userId, const std::string& userName, int battlePassEndTimestamp,
                                int createdTimestamp, int joinedTimestamp,
                                const std::vector<std::string>& claimedMembers) {
    if (_guildBattlePassHelpItemsDict.contains(userId)) return;
    auto card = std::make_shared<GuildGiftCard>();
    card->kind = static_cast<int>(Kind::GiftCard);
    card->height = GiftCardHeight;
    card->sendUserId = userId;
    card->sendUserName = userName;
    card->battlePassEndTimestamp = battlePassEndTimestamp;
    card->createdTimestamp = createdTimestamp;
    card->joinedTimestamp = joinedTimestamp;
    *card->claimedMembers = claimedMembers;
    // Offered before the player joined: never theirs, however often it is drawn.
    card->isClaimSwitchedOff =
        userId != Me() && !Holds(card->claimedMembers, Me()) && createdTimestamp < joinedTimestamp;
    _guildBattlePassHelpItemsDict.emplace(userId, card);
    _chatList->Append(std::move(card));
}

void GuildChatPage::RemoveGiftCard(const std::string& userId) {
    const auto found = _guildBattlePassHelpItemsDict.find(userId);
    if (found == _guildBattlePassHelpItemsDict.end()) return;
    _chatList->Remove(*found->second);
    _guildBattlePassHelpItemsDict.erase(found);
}

void GuildChatPage::UpdateGiftCard(const std::string& sendUserId, const std::string& claimerId, int createdTimestamp,
                                   int joinedTimestamp) {
    const auto found = _guildBattlePassHelpItemsDict.find(sendUserId);
    if (found == _guildBattlePassHelpItemsDict.end() || Holds(found->second->claimedMembers, claimerId)) return;
    GuildGiftCard& card = *found->second;
    card.claimedMembers->push_back(claimerId);
    card.createdTimestamp = createdTimestamp;
    card.joinedTimestamp = joinedTimestamp;
    _chatList->Refresh(card);
}

// Live applications reach only the leader and the co-leader; a welcome rebuilds them under the same test.
void GuildChatPage::RebuildApplyCards() {
    for (auto& [id, card] : _guildApplyItemsDict) _chatList->Remove(*card);
    _guildApplyItemsDict.clear();
    const auto& info = Menu().GuildInfo;
    if (!info || !IsLeaderOrCoLeader(Me())) return;
    for (const ApplyGuildUserDTO& applicant : info->guild.appliedUsers)
        AddApplyCard(applicant.userId, applicant.nickname);
}

void GuildChatPage::AddApplyCard(const std::string& userId, const std::string& userName) {
    if (_guildApplyItemsDict.contains(userId)) return;
    auto card = std::make_shared<GuildApplyCard>();
    card->kind = static_cast<int>(Kind::ApplyCard);
    card->height = ApplyCardHeight;
    card->userId = userId;
    card->userName = userName;
    _guildApplyItemsDict.emplace(userId, card);
    _chatList->Append(std::move(card));
}

void GuildChatPage::RemoveApplyCard(const std::string& userId) {
    const auto found = _guildApplyItemsDict.find(userId);
    if (found == _guildApplyItemsDict.end()) return;
    _chatList->Remove(*found->second);
    _guildApplyItemsDict.erase(found);
}

int GuildChatPage::GetWaitingRequestHelpCount() const {
    const std::string me = Me();
    return static_cast<int>(std::ranges::count_if(_guildHelpItemsDict, [&](const auto& entry) {
        return entry.second->requestUserId != me && !Holds(entry.second->helpedMembers, me);
    }));
}

int GuildChatPage::GetWaitingSendBattlePassHelpCount() const {
    const std::string me = Me();
    return static_cast<int>(std::ranges::count_if(_guildBattlePassHelpItemsDict, [&](const auto& entry) {
        return entry.second->sendUserId != me && !Holds(entry.second->claimedMembers, me);
    }));
}

// Giving, claiming and answering

void GuildChatPage::SendHelpToUser(const std::string& requestUserId, const std::string& /*requestUserName*/,
                                   int /*totalCount*/, int remainingCount, const MemberList& helpedMembers) {
    if (remainingCount <= 0) return;
    PlayClickButtonAudio();
    if (Holds(helpedMembers, Me())) return Toast("You already helped this\nteammate.");
    const UserController& user = Player();
    if (ServerNow() >= user.GetGuildSendHelpNextResetTimestamp() || user.GetGuildSendHelpCount() < MaxHelpsPerWindow) {
        Guilds().SendGuildHelp(requestUserId, remainingCount - 1);
        return Menu().ArrangeNotificationUI();
    }
    Toast(Lines("You must wait {1} minutes{0}to help!",
                MinutesLeft(Guilds().GetRemainingTimestampToNextGuildResetSendHelp())));
}

void GuildChatPage::SendSagaMapHelpToUser(const std::string& requestUserId, const std::string& /*requestUserName*/,
                                          int /*totalCount*/, int remainingCount, const MemberList& helpedMembers) {
    if (remainingCount <= 0) return;
    PlayClickButtonAudio();
    if (Holds(helpedMembers, Me())) return Toast("You already helped this\nteammate.");
    const UserController& user = Player();
    SagaMapEventController* saga = Controllers().SagaMapEventController;
    if (saga &&
        (ServerNow() >= user.GetSagaSendHelpNextResetTimestamp() || user.GetSagaSendHelpCount() < MaxHelpsPerWindow)) {
        return saga->SendGuildHelp(requestUserId, remainingCount - 1);
    }
    Toast(Lines("You must wait {1} minutes{0}to help!",
                MinutesLeft(user.GetSagaSendHelpNextResetTimestamp() - ServerNow())));
}

void GuildChatPage::ClaimBattlePassHelpFromUser(const std::string& sendUserId, const std::string& /*sendUserName*/,
                                                const MemberList& claimedMembers) {
    PlayClickButtonAudio();
    if (Holds(claimedMembers, Me())) return Toast("You already claimed this\ngift.");
    const UserController& user = Player();
    if (ServerNow() >= user.GetGuildClaimBattlePassHelpNextResetTimestamp() ||
        user.GetGuildClaimBattlePassHelpCount() < MaxHelpsPerWindow) {
        return Guilds().ClaimGuildBattlePassHelp(sendUserId);
    }
    Toast(Lines("You must wait {1} minutes{0}to claim!",
                MinutesLeft(Guilds().GetRemainingTimestampToNextGuildResetClaimBattlePassHelp())));
}

void GuildChatPage::SetCardButton(HelpCards& cards, const std::string& requestUserId, bool active) {
    const auto found = cards.find(requestUserId);
    if (found == cards.end()) return;
    found->second->isButtonInactive = !active;
    _chatList->Refresh(*found->second);
}

void GuildChatPage::OnGuildHelpSend(ReturnCodes code, const std::string& requestUserId,
                                    const std::optional<WaitingHelpDTO>& waitingHelp) {
    if (!HasMenu()) return;
    if (code == ReturnCodes::OK) {
        GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
        if (bar) bar->SetGoldBarFreezeStatus(true);
        Player().AddGold(LifeGiftGold, "none");
        if (bar) bar->CollectCoin(LifeGiftGold);
        const auto card = _guildHelpItemsDict.find(requestUserId);
        if (card == _guildHelpItemsDict.end()) return;
        SendHelpMessageDTO message;
        message.userId = requestUserId;
        message.nickname = card->second->requestUserName;
        if (waitingHelp) message.waitingHelp = *waitingHelp;
        Send(Type::SendHelp, message);
        return UpdateHelpCard(_guildHelpItemsDict, requestUserId, Me());
    }
    if (code == ReturnCodes::AlreadySendHelpLimitMaxed) {
        Toast(Lines("You must wait {1} minutes{0}to help!",
                    MinutesLeft(Guilds().GetRemainingTimestampToNextGuildResetSendHelp())));
    }
    if (!requestUserId.empty()) SetCardButton(_guildHelpItemsDict, requestUserId, true);
}

void GuildChatPage::OnSagaHelpSend(ReturnCodes code, const std::string& requestUserId,
                                   const WaitingHelpDTO* waitingHelp) {
    if (!HasMenu()) return;
    if (code == ReturnCodes::OK) {
        const auto card = _guildSagaHelpItemsDict.find(requestUserId);
        if (card == _guildSagaHelpItemsDict.end()) return;
        SendHelpMessageDTO message;
        message.userId = requestUserId;
        message.nickname = card->second->requestUserName;
        if (waitingHelp) message.waitingHelp = *waitingHelp;
        Send(Type::SendSagaMapHelp, message);
        return UpdateHelpCard(_guildSagaHelpItemsDict, requestUserId, Me());
    }
    if (code == ReturnCodes::AlreadySendHelpLimitMaxed) {
        Toast(Lines("You must wait {1} minutes{0}to help!",
                    MinutesLeft(Player().GetSagaSendHelpNextResetTimestamp() - ServerNow())));
    }
    if (!requestUserId.empty()) SetCardButton(_guildSagaHelpItemsDict, requestUserId, true);
}

void GuildChatPage::OnGuildBattlePassHelpClaim(ReturnCodes code, const std::string& sendUserId) {
    if (!HasMenu()) return;
    const auto card = _guildBattlePassHelpItemsDict.find(sendUserId);
    if (code == ReturnCodes::OK) {
        GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
        if (bar) bar->SetGoldBarFreezeStatus(true);  // the controller adds the gold next
        if (bar) bar->CollectCoin(GuildController::BattlePassGiftGold);
        if (card == _guildBattlePassHelpItemsDict.end()) return;
        ClaimBattlePassHelpMessageDTO message;
        message.userId = sendUserId;
        message.nickname = card->second->sendUserName;
        message.battlePassEndTimestamp = card->second->battlePassEndTimestamp;
        Send(Type::ClaimBattlePassHelp, message);
        return UpdateGiftCard(sendUserId, Me(), 0, 0);
    }
    if (code == ReturnCodes::AlreadyClaimBattlePassHelpLimitMaxed) {
        Toast(Lines("You must wait {1} minutes{0}to claim!",
                    MinutesLeft(Guilds().GetRemainingTimestampToNextGuildResetClaimBattlePassHelp())));
    }
    if (card != _guildBattlePassHelpItemsDict.end()) {
        card->second->isButtonInactive = false;
        _chatList->Refresh(*card->second);
    }
}

void GuildChatPage::AcceptApplyToGuild(const std::string& userId, GuildApplyItem& /*row*/) {
    PlayClickButtonAudio();
    const std::string applicant = userId;
    RemoveApplyCard(applicant);
    const std::string guildId = Menu().GuildInfo ? Menu().GuildInfo->guildId : "";
    Guilds().AcceptApplyGuild(applicant, guildId,
                              {this, [this, applicant](ReturnCodes code, const AcceptApplyGuildResponseDTO*) {
                                   // Only an acceptance that took place is announced.
                                   if (code != ReturnCodes::OK) return;
                                   AcceptApplyGuildMessageDTO message;
                                   message.userId = applicant;
                                   Send(Type::AcceptApplyGuild, message);
                               }});
}

void GuildChatPage::RejectApplyToGuild(const std::string& userId, GuildApplyItem& /*row*/) {
    PlayClickButtonAudio();
    const std::string applicant = userId;
    RemoveApplyCard(applicant);
    const std::string guildId = Menu().GuildInfo ? Menu().GuildInfo->guildId : "";
    Guilds().RejectApplyGuild(applicant, guildId, {});
}

// Asking

bool GuildChatPage::IsEnergyVariant() const {
    return Player().GetEnergyABStatus() == 1;
}

void GuildChatPage::OnRequestHelpButtonClicked() {
    if (IsMenuDragging() || _isRequestingGuildHelp) return;
    PlayClickButtonAudio();
    const bool energy = IsEnergyVariant();
    if (!Guilds().IsRequestGuildHelpAvailable()) {
        return Toast(energy ? "You have to wait until you\ncan request energy."
                            : "You have to wait until you\ncan request lives.");
    }
    if (static_cast<int>(Player().GetLifeInventory().size()) >= GuildController::MaxStoredLivesToAsk) {
        return Toast(energy ? "Your inbox is full!\nYou already have\nmore than 10 energy!"
                            : "Your inbox is full!\nYou already have\nmore than 10 lives!");
    }
    _isRequestingGuildHelp = true;
    _requestButton->SetLoading(true);
    Guilds().RequestGuildHelp({this, [this](ReturnCodes code) {
                                   _isRequestingGuildHelp = false;
                                   _requestButton->SetLoading(false);
                                   if (code == ReturnCodes::OK) {
                                       SendRequestMessage(Type::RequestHelp);
                                       SetupRequestButton();
                                   } else if (code == ReturnCodes::AlreadyRequestHelp) {
                                       SetupRequestButton();
                                   }
                               }});
}

void GuildChatPage::SendRequestMessage(ChatMessageTypes type) {
    const bool premium =
        Controllers().BattlePassController && Controllers().BattlePassController->IsBattlePassPremiumPurchased();
    RequestHelpMessageDTO message;
    message.totalCount = premium ? PremiumRequestCount : RequestCount;
    message.remainingCount = message.totalCount;
    message.isBattlePassPremiumPurchased = premium;
    Send(type, message);
}

void GuildChatPage::OnRequestSagaHelp() {
    SagaMapEventController* saga = Controllers().SagaMapEventController;
    if (_isRequestingSagaHelp || !saga) return;
    _isRequestingSagaHelp = true;
    saga->RequestGuildHelp({this, [this](ReturnCodes code) {
                                _isRequestingSagaHelp = false;
                                if (code != ReturnCodes::OK) return;
                                if (Chat().IsConnectedToChatServer())
                                    return SendRequestMessage(Type::RequestSagaMapHelp);
                                auto once = std::make_shared<bool>(false);
                                Chat().OnConnectToChatServer.Add({this, [this, once] {
                                                                      if (std::exchange(*once, true)) return;
                                                                      SendRequestMessage(Type::RequestSagaMapHelp);
                                                                  }});
                            }});
}

void GuildChatPage::SetupRequestButton() {
    if (!_requestButton->IsVisible()) return;
    _requestButton->SetWidgetName(IsEnergyVariant() ? "askenergy" : "asklives");
    _requestIcon->SetImage(IsEnergyVariant() ? Icon::Energy : Icon::Heart);
    if (Guilds().IsRequestGuildHelpAvailable()) {
        SetRequestButtonInteractable(true);
        return UpdateRequestButton();
    }
    SetRequestButtonInteractable(false);
    UpdateRequestButton();
    _requestRemainingTimeText->Start([] { return Guilds().GetRemainingTimestampToNextRequestGuildHelp(); },
                                     {this, &GuildChatPage::UpdateRequestButton});
}

void GuildChatPage::SetRequestButtonInteractable(bool interactable) {
    _requestActiveState->SetVisible(interactable);
    _requestInactiveState->SetVisible(!interactable);
    _requestButton->SetSwatch(
        SolidSwatch(interactable ? RequestBackgroundActiveColor : RequestBackgroundInactiveColor));
}

void GuildChatPage::UpdateRequestButton() {
    if (Guilds().IsRequestGuildHelpAvailable()) {
        Menu().ArrangeNotificationUI();
        _requestRemainingTimeText->Stop();
        return SetRequestButtonInteractable(true);
    }
    SetRequestButtonInteractable(false);
}

// Typing

void GuildChatPage::OnChatMessageButtonClicked() {
    if (IsMenuDragging()) return;
    PlayClickButtonAudio();
    OpenKeyboard();
}

void GuildChatPage::OpenKeyboard() {
    _keyboardWatcher.Stop();
    _chatKeyboard->SetText("");
    _composer->SetVisible(true);
    _buttonsParent->SetVisible(false);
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
    if (_keyboardStatus != KeyboardStatus::Done) co_return;
    const std::string typed = _chatKeyboard->Text();
    _chatKeyboard->SetText("");
    // Characters the chat does not carry go first, so a text of nothing else is not sent as a blank.
    const std::string text = RemoveArabicScript(typed);
    if (!text::Trim(text).empty()) SendChatMessage(text);
}

}  // namespace tandix
