/*
 * Handles a player's calls for help: it asks the server first and posts a request to the chat only
 * once that succeeds. The lives button and the saga-map call each have a flag that blocks a second
 * request until the first is answered, and both end in SendRequestMessage. The button's look
 * follows the team controller's word on whether asking is allowed, checked again on each update
 * and not remembered here.
 */
#include "guild/pages/GuildChatPage.h"

#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/battle_pass/BattlePassController.h"
#include "guild/pages/GuildChatPageInternal.h"
#include "guild/pages/GuildMenuPage.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/CountdownLabel.h"

// Asking the team: the request button for lives (or energy) with its countdown, and the calls for saga-map items
// that the map's panel asks for.

namespace tandix {

namespace guild_chat {
namespace {

constexpr Color RequestBackgroundActiveColor = Color::Hex(0x8CB042);    // 140, 176, 66
constexpr Color RequestBackgroundInactiveColor = Color::Hex(0x717F8C);  // 113, 127, 140

}  // namespace

// The last two shades are the base colour at 75% and 40%, with alpha kept. The active 140, 176, 66
// gives 105, 132, 49.5 for the first of them.
Swatch RequestSwatch(bool interactable) {
    const Color color = interactable ? RequestBackgroundActiveColor : RequestBackgroundInactiveColor;
    return {color, color, color * Color{0.75f, 0.75f, 0.75f, 1}, color * Color{0.4f, 0.4f, 0.4f, 1}};
}

std::string RequestTimeText(int seconds) {
    return TimeController::GetPrettyTimeText(seconds, false, false);
}

}  // namespace guild_chat

using namespace guild_chat;

bool GuildChatPage::IsEnergyVariant() const {
    return Player().GetEnergyABStatus() == 1;
}

void GuildChatPage::OnRequestHelpButtonClicked() {
    // Ignores the tap that ends a menu drag, and taps made while a request is still unanswered.
    if (IsMenuDragging() || _isRequestingGuildHelp) return;
    PlayClickButtonAudio();
    const bool energy = IsEnergyVariant();
    // The waiting button still takes taps, since only its look changes, so the refusal is told
    // here.
    if (!Guilds().IsRequestGuildHelpAvailable()) {
        return Toast(energy ? "You have to wait until you\ncan request energy."
                            : "You have to wait until you\ncan request lives.");
    }
    // Reaching the limit is enough to be refused, not only passing it. The size is cast because it
    // is unsigned and the limit is compared as an int.
    if (static_cast<int>(Player().GetLifeInventory().size()) >= GuildController::MaxStoredLivesToAsk) {
        return Toast(energy ? "Your inbox is full!\nYou already have\nmore than 10 energy!"
                            : "Your inbox is full!\nYou already have\nmore than 10 lives!");
    }
    _isRequestingGuildHelp = true;
    Guilds().RequestGuildHelp({this, [this](ReturnCodes code) {
                                   // Cleared before the code is looked at, so a failure leaves the
                                   // button free for another try. An AlreadyRequestHelp answer
                                   // refreshes the button without posting to the chat again; other
                                   // failures change nothing more.
                                   _isRequestingGuildHelp = false;
                                   if (code == ReturnCodes::OK) {
                                       SendRequestMessage(Type::RequestHelp);
                                       SetupRequestButton();
                                   } else if (code == ReturnCodes::AlreadyRequestHelp) {
                                       SetupRequestButton();
                                   }
                               }});
}

void GuildChatPage::SendRequestMessage(ChatMessageTypes type) {
    // Without a battle-pass controller the player counts as not premium. A new call starts with
    // nothing given: 8 of 8 remaining for premium, 5 of 5 otherwise.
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
    // Saga calls have their own flag, so one can be under way while a call for lives is too.
    if (_isRequestingSagaHelp || !saga) return;
    _isRequestingSagaHelp = true;
    saga->RequestGuildHelp({this, [this](ReturnCodes code) {
                                _isRequestingSagaHelp = false;
                                if (code != ReturnCodes::OK) return;
                                // The server has accepted the call by now, so a missing chat
                                // connection only delays the message. The handler needs its own
                                // token to remove itself, yet the token exists only after Add
                                // returns; the shared holder lets it be filled in afterwards.
                                if (Chat().IsConnectedToChatServer())
                                    return SendRequestMessage(Type::RequestSagaMapHelp);
                                // Once, when the chat is up: the handler takes itself off as it runs.
                                auto subscription = std::make_shared<Subscription>();
                                *subscription = Chat().OnConnectToChatServer.Add(
                                    {this, [this, subscription] {
                                         Chat().OnConnectToChatServer.Remove(*subscription);
                                         SendRequestMessage(Type::RequestSagaMapHelp);
                                     }});
                            }});
}

void GuildChatPage::SetupRequestButton() {
    // Nothing is set up for a hidden button, so a caller showing it must do that first.
    if (!_requestButton->IsVisible()) return;
    _requestButton->SetWidgetName(IsEnergyVariant() ? "askenergy" : "asklives");
    _requestIcon->SetImage(IsEnergyVariant() ? Icon::Energy : Icon::Heart);
    if (Guilds().IsRequestGuildHelpAvailable()) {
        SetRequestButtonInteractable(true);
        // Besides the look, this stops a countdown that may still be running from an earlier wait.
        return UpdateRequestButton();
    }
    SetRequestButtonInteractable(false);
    UpdateRequestButton();
    // The remaining time is read through a function, so the label can ask for it afresh and does
    // not hold a number from the start of the wait.
    _requestRemainingTimeText->Start([] { return Guilds().GetRemainingTimestampToNextRequestGuildHelp(); },
                                     {this, &GuildChatPage::UpdateRequestButton});
}

void GuildChatPage::SetRequestButtonInteractable(bool interactable) {
    _requestActiveState->SetVisible(interactable);
    _requestInactiveState->SetVisible(!interactable);
    _requestButton->SetSwatch(RequestSwatch(interactable));
}

// Asks the team controller again each time, so it is right to call at any moment. Once asking is
// allowed, it refreshes the menu's notifications, ends the countdown and brings back the active
// face.
void GuildChatPage::UpdateRequestButton() {
    if (Guilds().IsRequestGuildHelpAvailable()) {
        Menu().ArrangeNotificationUI();
        _requestRemainingTimeText->Stop();
        return SetRequestButtonInteractable(true);
    }
    SetRequestButtonInteractable(false);
}

}  // namespace tandix
