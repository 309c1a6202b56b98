#include "guild/pages/GuildChatPage.h"

#include "guild/pages/GuildChatPageInternal.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/ui/Ui.h"

// The application cards, through which the leader and the co-leader answer those who want to join.

namespace tandix {

using namespace guild_chat;

void GuildChatPage::AddApplyMessage(const BaseChatMessageDTO& record) {
    if (!IsLeaderOrCoLeader(Me())) return;
    const auto& apply = static_cast<const ApplyGuildMessageDTO&>(record);
    AddApplyCard(apply.userId, apply.nickname);
}

void GuildChatPage::BindApplyCard(GuildApplyItem& item, const GuildApplyCard& card) {
    item.Init(card.userId, card.userName, {this, &GuildChatPage::AcceptApplyToGuild},
              {this, &GuildChatPage::RejectApplyToGuild});
}

// Live applications are shown to the leader and the co-leader; a welcome rebuilds every one the team's record holds,
// which the backend lists for those two only.
void GuildChatPage::RebuildApplyCards() {
    for (auto& [id, card] : _guildApplyItemsDict) _chatList->Remove(*card);
    _guildApplyItemsDict.clear();
    const auto& info = Menu().GuildInfo;
    if (!info) return;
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

void GuildChatPage::AcceptApplyToGuild(const std::string& userId, GuildApplyItem& /*row*/) {
    PlayClickButtonAudio();
    const std::string applicant = userId;
    RemoveApplyCard(applicant);
    const std::string guildId = Menu().GuildInfo ? Menu().GuildInfo->guildId : "";
    Guilds().AcceptApplyGuild(applicant, guildId,
                              {this, [this, applicant](ReturnCodes, const AcceptApplyGuildResponseDTO*) {
                                   // Whatever the answer: the members read the team afresh, and see what took place.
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
}  // namespace tandix
