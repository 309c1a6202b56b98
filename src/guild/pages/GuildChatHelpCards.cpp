/*
 * Runs the request cards for lives and for saga-map items through the same code, with one
 * dictionary for each sort and at most one card per user in each. A chat message adds, updates or
 * replaces a card; a touch goes through BindHelpCard's callback to the backend. OnGuildHelpSend or
 * OnSagaHelpSend takes the answer, and on success TellHelpGiven informs the chat and counts the
 * player as a helper. A card whose last gift has come stays for a moment before
 * RemoveHelpCardLater's timer takes it away.
 */
#include "guild/pages/GuildChatPage.h"

#include "core/Shorthands.h"
#include "core/tasks/ZundCoroutineController.h"
#include "economy/gold/GoldBarUI.h"
#include "guild/pages/GuildChatPageInternal.h"
#include "guild/pages/GuildMenuPage.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/ui/Ui.h"

// The request cards, for lives and for saga-map items: the calls, the gifts and states the chat tells of, giving
// one by touch and what the backend's answer does.

namespace tandix {

using namespace guild_chat;

void GuildChatPage::AddHelpMessage(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    // The saga types differ from the life types in the dictionary and card kind chosen here; each
    // pair of cases below then reads the same record type.
    const bool isSaga =
        type == Type::RequestSagaMapHelp || type == Type::SendSagaMapHelp || type == Type::UpdateSagaMapHelp;
    HelpCards& cards = isSaga ? _guildSagaHelpItemsDict : _guildHelpItemsDict;
    const Kind kind = isSaga ? Kind::SagaCard : Kind::LifeCard;
    switch (type) {
        case Type::RequestHelp:
        case Type::RequestSagaMapHelp: {
            const auto& request = static_cast<const RequestHelpMessageDTO&>(record);
            AddHelpCard(cards, kind, record.senderId, record.senderName, request.totalCount, request.remainingCount,
                        request.isBattlePassPremiumPurchased, {});
            // The player's own call is brought into view wherever they were reading, while
            // FollowChat scrolls for a mate's call only if the list was near its bottom.
            if (record.senderId == Me()) _chatList->ScrollToBottom();
            return Menu().ArrangeNotificationUI();
        }
        case Type::SendHelp:
        case Type::SendSagaMapHelp: {
            const auto& gift = static_cast<const SendHelpMessageDTO&>(record);
            UpdateHelpCard(cards, gift.userId, record.senderId);
            // The card is looked up afresh because UpdateHelpCard may have changed nothing: if
            // TellHelpGiven already counted the player's gift and brought the card to 0, it must
            // still be scheduled for removal here.
            if (const auto card = cards.find(gift.userId); card != cards.end() && card->second->remainingCount <= 0)
                RemoveHelpCardLater(kind, gift.userId);
            CountHelpGiven(record.senderId);
            // A saga gift stops here, after the giver has been counted; the team's refresh and the
            // notifications follow a life gift.
            if (isSaga) return;
            RefreshGuild();
            return Menu().ArrangeNotificationUI();
        }
        case Type::UpdateHelp:
        case Type::UpdateSagaMapHelp: {
            const auto& state = static_cast<const UpdateHelpMessageDTO&>(record);
            // This message holds the whole state of a request, helpers included, so the card is
            // built anew instead of being adjusted. With nothing remaining it goes at once,
            // without the delay a finishing gift has.
            RemoveHelpCard(cards, state.userId);
            if (state.remainingCount > 0) {
                AddHelpCard(cards, kind, state.userId, state.userName, state.totalCount, state.remainingCount,
                            state.isBattlePassPremiumPurchased, state.helpedMembers);
            }
            return Menu().ArrangeNotificationUI();
        }
        default: return;
    }
}

void GuildChatPage::BindHelpCard(GuildHelpItem& item, GuildHelpCard& card) {
    const bool isSaga = card.kind == static_cast<int>(Kind::SagaCard);
    GuildHelpItem::SendHelp onSend{this, [this, isSaga, &card](const std::string& id, const std::string& name,
                                                               int total, int remaining, const MemberList& helped) {
                                       // Marked before the call goes out, so that an answer which
                                       // frees the button through SetCardButton comes after the
                                       // mark. As the mark is on the card, a view bound to it
                                       // later shows the button inactive too.
                                       card.isButtonInactive = true;
                                       if (isSaga) return SendSagaMapHelpToUser(id, name, total, remaining, helped);
                                       SendHelpToUser(id, name, total, remaining, helped);
                                   }};
    item.Init(Me(), card.requestUserId, card.requestUserName, card.totalCount, card.remainingCount,
              card.isBattlePassPremiumPurchased, card.helpedMembers, std::move(onSend));
    if (card.isButtonInactive) item.SetSendHelpButtonStatus(false);
}

void GuildChatPage::AddHelpCard(HelpCards& cards, GuildChatRowKinds kind, const std::string& userId,
                                const std::string& userName, int totalCount, int remainingCount, bool isPremium,
                                const std::vector<std::string>& helpedMembers) {
    RemoveHelpCard(cards, userId);  // a newer call replaces the older, at the end of the chat
    auto card = std::make_shared<GuildHelpCard>();
    card->kind = static_cast<int>(kind);
    card->height = HelpCardHeight;
    // A total of zero or less falls back to RequestCount, and the total is never below what
    // remains: a total of 3 with 5 remaining becomes 5.
    const int total = totalCount <= 0 ? RequestCount : totalCount;
    card->requestUserId = userId;
    card->requestUserName = userName;
    card->totalCount = std::max(total, remainingCount);
    card->remainingCount = remainingCount;
    card->isBattlePassPremiumPurchased = isPremium;
    *card->helpedMembers = helpedMembers;
    // The dictionary and the list share the card, so the pointer is copied here before the list
    // receives it.
    cards.emplace(userId, card);
    _chatList->Append(std::move(card));
}

void GuildChatPage::RemoveHelpCard(HelpCards& cards, const std::string& userId) {
    const auto found = cards.find(userId);
    if (found == cards.end()) return;
    // Taken off the list first, since erasing the entry makes found unusable.
    _chatList->Remove(*found->second);
    cards.erase(found);
}

void GuildChatPage::UpdateHelpCard(HelpCards& cards, const std::string& requestUserId, const std::string& giverId) {
    const auto found = cards.find(requestUserId);
    // Each giver counts once. TellHelpGiven and the chat can both report the same gift, and
    // without this test the remaining count would fall twice.
    if (found == cards.end() || Holds(found->second->helpedMembers, giverId)) return;
    GuildHelpCard& card = *found->second;
    card.helpedMembers->push_back(giverId);
    // A late giver is still noted among the helpers, but the count does not go below 0.
    if (card.remainingCount <= 0) return;
    // With a total of 5 and 3 remaining, a gift leaves 2 of 5.
    card.remainingCount -= 1;
    const int total = card.totalCount <= 0 ? RequestCount : card.totalCount;
    card.totalCount = std::max(total, card.remainingCount);
    // The button is freed even when the giver is the player; they are now in helpedMembers, by
    // which the send methods refuse a second gift.
    card.isButtonInactive = false;
    _chatList->Refresh(card);
}

// Outside the page's own tasks, which stop while it is hidden: a card that finished just before the player left
// the tab is gone when they come back. Only that card goes; a newer call of the same mate stays.
void GuildChatPage::RemoveHelpCardLater(GuildChatRowKinds kind, const std::string& userId) {
    // This refers to a member of the page, not to a local copy, so the timer's callback can still
    // use it after this method has returned.
    HelpCards& cards = kind == Kind::SagaCard ? _guildSagaHelpItemsDict : _guildHelpItemsDict;
    const auto found = cards.find(userId);
    if (found == cards.end()) return;
    // The weak pointer names this very card without keeping it alive. If the card is replaced or
    // the history rebuilt before the time is up, and nothing else holds it, lock returns null and
    // the callback does nothing.
    std::weak_ptr<GuildHelpCard> finished = found->second;
    ZundCoroutineController::DoAfterGivenTime(FinishedCardSeconds,
                                              {this, [this, &cards, userId, finished] {
                                                   const std::shared_ptr<GuildHelpCard> card = finished.lock();
                                                   if (!card) return;
                                                   _chatList->Remove(*card);
                                                   // The user id alone is not enough, as a newer call
                                                   // is stored under the same key; comparing the
                                                   // pointers leaves that one in place.
                                                   if (const auto stored = cards.find(userId);
                                                       stored != cards.end() && stored->second == card)
                                                       cards.erase(stored);
                                                   Menu().ArrangeNotificationUI();
                                               }});
}

int GuildChatPage::GetWaitingRequestHelpCount() const {
    const std::string me = Me();
    // Life requests alone are counted. With one request from the player, one they have answered
    // and three others, the result is 3.
    return static_cast<int>(std::ranges::count_if(_guildHelpItemsDict, [&](const auto& entry) {
        return entry.second->requestUserId != me && !Holds(entry.second->helpedMembers, me);
    }));
}

void GuildChatPage::SendHelpToUser(const std::string& requestUserId, const std::string& /*requestUserName*/,
                                   int /*totalCount*/, int remainingCount, const MemberList& helpedMembers) {
    if (remainingCount <= 0) return;
    PlayClickButtonAudio();
    if (Holds(helpedMembers, Me())) return Toast("You already helped this\nteammate.");
    const UserController& user = Player();
    // After the reset time the stored count no longer matters; before it, the player may give
    // while the count is below MaxHelpsPerWindow.
    if (ServerNow() >= user.GetGuildSendHelpNextResetTimestamp() || user.GetGuildSendHelpCount() < MaxHelpsPerWindow) {
        // The backend is told what will remain after this gift, so 3 becomes 2. The card keeps its
        // own count until the answer comes or the chat tells of a gift.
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
        saga->SendGuildHelp(requestUserId, remainingCount - 1);
        return Menu().ArrangeNotificationUI();
    }
    Toast(Lines("You must wait {1} minutes{0}to help!",
                MinutesLeft(user.GetSagaSendHelpNextResetTimestamp() - ServerNow())));
}

void GuildChatPage::SetCardButton(HelpCards& cards, const std::string& requestUserId, bool active) {
    const auto found = cards.find(requestUserId);
    if (found == cards.end()) return;
    // The card stores the opposite of the argument: active means that isButtonInactive is false.
    // It is set on the card before the refresh so that the row is drawn from the new state.
    found->second->isButtonInactive = !active;
    _chatList->Refresh(*found->second);
}

void GuildChatPage::OnGuildHelpSend(ReturnCodes code, const std::string& requestUserId,
                                    const std::optional<WaitingHelpDTO>& waitingHelp) {
    if (!HasMenu()) return;
    if (code == ReturnCodes::OK) {
        GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
        if (bar) bar->SetGoldBarFreezeStatus(true);  // the controller has just added the gold
        if (bar) bar->CollectCoin(GuildController::LifeGiftGold);
        // The optional becomes a pointer so that lives and saga items can share TellHelpGiven,
        // with null for a missing record. It points into the caller's object, and TellHelpGiven
        // copies the record during the call.
        return TellHelpGiven(Type::SendHelp, _guildHelpItemsDict, requestUserId, waitingHelp ? &*waitingHelp : nullptr);
    }
    if (code == ReturnCodes::AlreadySendHelpLimitMaxed) {
        Toast(Lines("You must wait {1} minutes{0}to help!",
                    MinutesLeft(Guilds().GetRemainingTimestampToNextGuildResetSendHelp())));
    }
    // Every refusal that names a request frees its button again, whether or not a toast was shown.
    if (!requestUserId.empty()) SetCardButton(_guildHelpItemsDict, requestUserId, true);
}

void GuildChatPage::OnSagaHelpSend(ReturnCodes code, const std::string& requestUserId,
                                   const WaitingHelpDTO* waitingHelp) {
    if (!HasMenu()) return;
    // Unlike a life gift, a saga gift moves no gold bar, so success goes straight to the chat and
    // the card.
    if (code == ReturnCodes::OK)
        return TellHelpGiven(Type::SendSagaMapHelp, _guildSagaHelpItemsDict, requestUserId, waitingHelp);
    if (code == ReturnCodes::AlreadySendHelpLimitMaxed) {
        Toast(Lines("You must wait {1} minutes{0}to help!",
                    MinutesLeft(Player().GetSagaSendHelpNextResetTimestamp() - ServerNow())));
    }
    if (!requestUserId.empty()) SetCardButton(_guildSagaHelpItemsDict, requestUserId, true);
}

// The gift goes to the chat with the record the backend answered, and the card counts the player among the helpers.
void GuildChatPage::TellHelpGiven(ChatMessageTypes type, HelpCards& cards, const std::string& requestUserId,
                                  const WaitingHelpDTO* waitingHelp) {
    const auto card = cards.find(requestUserId);
    // The card supplies the name for the message, so if it has gone, nothing is sent or counted.
    if (card == cards.end()) return;
    SendHelpMessageDTO message;
    message.userId = requestUserId;
    message.nickname = card->second->requestUserName;
    // A life sent again after its answer was lost comes back without the backend's record: the chat heard nothing
    // of it, and hears nothing now, but the card counts the player among the helpers.
    if (waitingHelp) {
        message.waitingHelp = *waitingHelp;
        Send(type, message);
    }
    // Comes after the message and runs with or without a record. It lowers the remaining count
    // unless the chat's own report of this gift has already done so.
    UpdateHelpCard(cards, requestUserId, Me());
}

}  // namespace tandix
