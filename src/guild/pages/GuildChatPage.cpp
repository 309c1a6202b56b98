/*
 * Builds the chat page's widgets, ties the page to the events it lives on, and shows or hides its
 * parts. BuildLayout fills the handles that the other methods use, and OnCreate subscribes to the
 * menu, the team, the event bus and the chat. ShowPage then either starts a connection, leaving
 * the chat parts hidden, or shows them at once. Typing is steered by _keyboardStatus alone: the
 * field, the send button and the back key write to it here, and none of them sends a text itself.
 */
#include "guild/pages/GuildChatPage.h"

#include <limits>

#include "core/theme/Icon.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/pages/GuildChatPageInternal.h"
#include "guild/pages/GuildMenuPage.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Node.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/TextFieldWidget.h"
#include "ui/menu/MenuUI.h"
#include "ui/widgets/CountdownLabel.h"

// The page's layout and life cycle. Its other concerns have files of their own: the list and its rows
// (GuildChatList), the connection's states (GuildChatConnection), the messages about the team (GuildChatTeam), each
// card kind (GuildChatHelpCards, GuildChatGiftCards, GuildChatApplyCards), the request button (GuildChatRequests) and
// typing and sending (GuildChatTyping).

namespace tandix {

using namespace guild_chat;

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
    // The list calls back into the page for its views: makeView once a view of some kind is
    // wanted, bindView to put a row's data into one. Both capture the page, which must outlive the
    // list.
    RecyclingList::Options list{
        .makeView = [this](Widget& parent, int kind) { return MakeRowView(parent, kind); },
        .bindView = [this](Widget& view, RecyclingRow& row) { BindRow(view, row); },
        .gap = 24,  // room for the text bubbles, which stand a little past their rows
        .padding = {10, 16, 10, 24},
    };
    // Both faces of the button are built here, the call to ask and the countdown, with the
    // countdown hidden. SetRequestButtonInteractable later shows one and hides the other.
    const Ui requestButton =
        Button(RequestSwatch(true),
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
                         // Acts as the press goes down, and only while typing is still Visible.
                         // Once the end of editing has written LostFocus, a press on this button
                         // changes nothing.
                         if (down && _keyboardStatus == KeyboardStatus::Visible) _keyboardStatus = KeyboardStatus::Done;
                     }),
    };
    // The buttons and the composer are stacked in the same place, with the composer hidden at
    // first. The empty notice lies over the list in the same way and takes no input, so it does
    // not block the list beneath.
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
    _chatKeyboard->SetMaxLength(std::numeric_limits<int>::max());  // a text is as long as the player makes it
    // The enter key ends the editing first, and then submits: it is the keyboard's done key.
    _chatKeyboard->SetOnSubmit({this, [this](const std::string&) {
                                    // LostFocus is accepted too, because the enter key has already
                                    // ended the editing by now: the status goes from Visible to
                                    // LostFocus to Done. A Canceled status stays as it is, so a
                                    // late submit cannot revive typing that was given up.
                                    if (_keyboardStatus == KeyboardStatus::Visible ||
                                        _keyboardStatus == KeyboardStatus::LostFocus)
                                        _keyboardStatus = KeyboardStatus::Done;
                                }});
    _chatKeyboard->SetOnEndEdit({this, [this](const std::string&) {
                                     // Only Visible may turn into LostFocus. Otherwise the field's
                                     // closing would overwrite a Done or Canceled that was set
                                     // just before.
                                     if (_keyboardStatus == KeyboardStatus::Visible)
                                         _keyboardStatus = KeyboardStatus::LostFocus;
                                 }});
}

// Life cycle

void GuildChatPage::OnCreate() {
    // While the menu scrolls between its pages the chat list is locked, and typing ends as the
    // scroll begins. Each start needs its matching end, or the list stays locked.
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
    // An empty token means no subscription yet, so this guard keeps a single one on the bus and
    // one call for items from being asked twice.
    if (RequestSagaHelpEventGuid == Guid{}) {
        RequestSagaHelpEventGuid = Controllers().EventSystemController->SubscribeToEvent<RequestSagaHelpEvent>(
            {this, [this](const RequestSagaHelpEvent&) {
                 // Asked only of a team the player is in now, not of one they once joined and left.
                 if (Guilds().IsUserJoinedGuild()) OnRequestSagaHelp();
             }});
    }

    ChatController& chat = Chat();
    chat.OnConnectToChatServer.Add(this, &GuildChatPage::OnConnect);
    chat.OnDisconnectFromChatServer.Add(this, &GuildChatPage::OnDisconnect);
    chat.OnErrorOccurInChatServer.Add(this, &GuildChatPage::OnError);
    // Joining runs the same handler as connecting.
    chat.OnJoinToChatServer.Add(this, &GuildChatPage::OnConnect);
    chat.OnReconnectAttemptToChatServer.Add(this, &GuildChatPage::OnReconnectAttempt);
    chat.OnReconnectToChatServer.Add(this, &GuildChatPage::OnReconnect);
    chat.OnReconnectFailToChatServer.Add(this, &GuildChatPage::OnReconnectFail);
    chat.OnChatHistoryReceive.Add(this, &GuildChatPage::OnChatHistoryReceive);
    chat.OnChatMessageReceive.Add(this, &GuildChatPage::OnChatMessageReceive);
}

void GuildChatPage::OnDestroy() {
    // The watcher stops first, so that it does not run on against a page being taken down.
    _keyboardWatcher.Stop();
    if (EventSystemController* bus = Controllers().EventSystemController.get())
        bus->UnsubscribeFromEvent(RequestSagaHelpEventGuid);
    ChatController* chat = Controllers().ChatController;
    if (!chat) return;
    // The nine chat events that OnCreate subscribes to; one added there belongs here as well. They
    // are removed before the disconnect below, so closing the connection does not call back into
    // this page.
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
    // The status is tested first, so the back key is taken only while the player is typing and is
    // otherwise left for others.
    if (_keyboardStatus == KeyboardStatus::Visible && Input::TakeKey(Key::Back))
        _keyboardStatus = KeyboardStatus::Canceled;
}

void GuildChatPage::OnLateUpdate() {
    // Read from the list at every late update, so code that adds or removes rows need not touch
    // the notice.
    _emptyNotice->SetVisible(_chatList->Count() == 0);
}

void GuildChatPage::OnApplicationFocus(bool hasFocus) {
    // Coming back to the application ends any typing; losing the focus does nothing here.
    if (hasFocus) CloseKeyboard();
}

// Hides the chat parts first, then writes the team's name and badge, so these show even while the
// connection is being made. If a connection is needed, the method ends with the preloader up and
// the parts still hidden. If not, it shows them itself.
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
    // Must come after the button is made visible, as SetupRequestButton returns at once for a
    // hidden one.
    SetupRequestButton();
}

// Also writes the online count, from the page's own number and not from the record given.
void GuildChatPage::UpdatePage(const GuildInfoDTO& guildInfo) {
    _guildNameText->SetText(guildInfo.guild.guildName);
    _badgeImage->SetImage(Controllers().GuildBadgeController->GetAppropriateBadge(guildInfo.guild.badgeId));
    _guildInfoParent->SetVisible(true);
    WriteOnlineCount();
}

// Ends typing and the countdown but does not itself disconnect from the chat. The next ShowPage
// starts the countdown again through SetupRequestButton if the wait is not over.
void GuildChatPage::HidePage() {
    CloseKeyboard();
    _requestRemainingTimeText->Stop();
    SetVisible(false);
}

}  // namespace tandix
