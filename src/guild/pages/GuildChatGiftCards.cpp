/*
 * Keeps one gift card per offering user, in a dictionary for lookup and in the chat list for
 * display. Chat messages add, replace or update cards, and a touch goes from BindGiftCard's
 * callback through ClaimBattlePassHelpFromUser to the backend. OnGuildBattlePassHelpClaim takes
 * the answer: success shows the gold, tells the chat and records the player, while a refusal frees
 * the button. State that must outlast a row's view is stored on the card.
 */
#include "guild/pages/GuildChatPage.h"

#include "core/Shorthands.h"
#include "economy/gold/GoldBarUI.h"
#include "guild/pages/GuildChatPageInternal.h"
#include "guild/pages/GuildMenuPage.h"

// The battle-pass gift cards: the offers and claims the chat tells of, claiming one by touch for its gold, and what
// the backend's answer does.

namespace tandix {

using namespace guild_chat;

void GuildChatPage::AddGiftMessage(ChatMessageTypes type, const BaseChatMessageDTO& record) {
    switch (type) {
        case Type::SendBattlePassHelp: {
            const auto& offer = static_cast<const SendBattlePassHelpMessageDTO&>(record);
            // AddGiftCard ignores a user who already has a card, so the old one must go first; the
            // new offer then stands at the end of the chat.
            RemoveGiftCard(record.senderId);
            // The offer is stamped with the time it is read, so a player whose join time has
            // already passed can claim it.
            AddGiftCard(record.senderId, record.senderName, offer.battlePassEndTimestamp, ServerNow(),
                        MyJoinTimestamp(), {});
            if (record.senderId == Me()) _chatList->ScrollToBottom();
            return Menu().ArrangeNotificationUI();
        }
        case Type::ClaimBattlePassHelp: {
            const auto& claim = static_cast<const ClaimBattlePassHelpMessageDTO&>(record);
            UpdateGiftCard(claim.userId, record.senderId, record.sentTimestamp, 0);
            const auto card = _guildBattlePassHelpItemsDict.find(claim.userId);
            // A claim on an offer past its end leaves the card up for a moment, so that the claim
            // is seen before the card goes.
            if (card != _guildBattlePassHelpItemsDict.end() && ServerNow() >= card->second->battlePassEndTimestamp)
                RemoveGiftCardLater(claim.userId);
            return Menu().ArrangeNotificationUI();
        }
        case Type::UpdateBattlePassHelp: {
            const auto& state = static_cast<const UpdateBattlePassHelpMessageDTO&>(record);
            RemoveGiftCard(state.userId);
            // The old card is gone by now, so an ended offer simply stays away. The end itself
            // counts as ended: with an end of 1000, the card returns at 999 but not at 1000.
            if (ServerNow() < state.battlePassEndTimestamp) {
                AddGiftCard(state.userId, state.userName, state.battlePassEndTimestamp, state.sentTimestamp,
                            MyJoinTimestamp(), state.claimedMembers);
            }
            return Menu().ArrangeNotificationUI();
        }
        default: return;
    }
}

void GuildChatPage::BindGiftCard(GuildBattlePassHelpItem& item, GuildGiftCard& card) {
    GuildBattlePassHelpItem::ClaimHelp onClaim{
        this, [this, &card](const std::string& id, const std::string& name, const MemberList& claimed) {
            card.isButtonInactive = true;
            ClaimBattlePassHelpFromUser(id, name, claimed);
        }};
    item.Init(Me(), card.sendUserId, card.sendUserName, card.battlePassEndTimestamp, card.createdTimestamp,
              card.joinedTimestamp, card.claimedMembers, std::move(onClaim));
    // The card, not the view, remembers that it was offered before the player joined: views pass from card to card.
    if (card.isClaimSwitchedOff) item.SwitchClaimOff();
    if (card.isButtonInactive) item.SetClaimHelpButtonStatus(false);
}

void GuildChatPage::RemoveGiftCardLater(const std::string& userId) {
    // The page and the id are passed as parameters because a coroutine copies those into its
    // frame; captures would die with the temporary lambda at the first wait.
    Run([](GuildChatPage* page, std::string id) -> Task {
        co_await Seconds(FinishedCardSeconds);
        page->RemoveGiftCard(id);
    }(this, userId));
}

// The claim is switched off for a mate's unclaimed offer made before the player joined. Created at
// 100 and joined at 200 switches it off; created at 200 and joined at 200 leaves it on.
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
    // The dictionary takes a copy of the pointer before the list is given the original, so both
    // own the same card and a change made through one shows in the other.
    _guildBattlePassHelpItemsDict.emplace(userId, card);
    _chatList->Append(std::move(card));
}

void GuildChatPage::RemoveGiftCard(const std::string& userId) {
    const auto found = _guildBattlePassHelpItemsDict.find(userId);
    if (found == _guildBattlePassHelpItemsDict.end()) return;
    // The row leaves the list while the entry still holds the card; after the erase, found could
    // no longer be used.
    _chatList->Remove(*found->second);
    _guildBattlePassHelpItemsDict.erase(found);
}

void GuildChatPage::UpdateGiftCard(const std::string& sendUserId, const std::string& claimerId, int createdTimestamp,
                                   int joinedTimestamp) {
    const auto found = _guildBattlePassHelpItemsDict.find(sendUserId);
    // A claimer already on the card changes nothing, so the player's own claim, recorded when the
    // backend answers, is not entered twice if the chat tells of it too.
    if (found == _guildBattlePassHelpItemsDict.end() || Holds(found->second->claimedMembers, claimerId)) return;
    GuildGiftCard& card = *found->second;
    card.claimedMembers->push_back(claimerId);
    // The new times do not reopen a claim that AddGiftCard switched off: isClaimSwitchedOff is not
    // worked out again here, and BindGiftCard still applies it.
    card.createdTimestamp = createdTimestamp;
    card.joinedTimestamp = joinedTimestamp;
    card.isButtonInactive = false;  // filled again, as a request card is
    _chatList->Refresh(card);
}

int GuildChatPage::GetWaitingSendBattlePassHelpCount() const {
    const std::string me = Me();
    // With one offer from the player, one they have claimed and two others, the result is 2.
    return static_cast<int>(std::ranges::count_if(_guildBattlePassHelpItemsDict, [&](const auto& entry) {
        return entry.second->sendUserId != me && !Holds(entry.second->claimedMembers, me);
    }));
}

void GuildChatPage::ClaimBattlePassHelpFromUser(const std::string& sendUserId, const std::string& /*sendUserName*/,
                                                const MemberList& claimedMembers) {
    PlayClickButtonAudio();
    if (Holds(claimedMembers, Me())) return Toast("You already claimed this\ngift.");
    const UserController& user = Player();
    // Once the reset time is reached, the stored count belongs to a past window and is not looked
    // at. Before it, the count must be below MaxHelpsPerWindow.
    if (ServerNow() >= user.GetGuildClaimBattlePassHelpNextResetTimestamp() ||
        user.GetGuildClaimBattlePassHelpCount() < MaxHelpsPerWindow) {
        return Guilds().ClaimGuildBattlePassHelp(sendUserId);
    }
    Toast(Lines("You must wait {1} minutes{0}to claim!",
                MinutesLeft(Guilds().GetRemainingTimestampToNextGuildResetClaimBattlePassHelp())));
}

void GuildChatPage::OnGuildBattlePassHelpClaim(ReturnCodes code, const std::string& sendUserId) {
    if (!HasMenu()) return;
    const auto card = _guildBattlePassHelpItemsDict.find(sendUserId);
    if (code == ReturnCodes::OK) {
        GoldBarUI* bar = GoldBarUI::InTreeOf(GetNode());
        if (bar) bar->SetGoldBarFreezeStatus(true);  // the controller adds the gold next
        if (bar) bar->CollectCoin(GuildController::BattlePassGiftGold);
        // The gold is shown even if the card has gone meanwhile, but the chat message needs the
        // name and end time that the card holds.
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
    // Undoes the inactive mark that BindGiftCard's callback set at the touch, so the player can
    // try again.
    if (card != _guildBattlePassHelpItemsDict.end()) {
        card->second->isButtonInactive = false;
        _chatList->Refresh(*card->second);
    }
}
}  // namespace tandix
