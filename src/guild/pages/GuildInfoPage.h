#pragma once

#include <optional>
#include <string>
#include <vector>

#include "guild/pages/GuildBasePage.h"
#include "player/network/wire/ChatRecords.h"
#include "player/network/wire/GuildRecords.h"

namespace tandix {

class GuildInfoItem;
class GuildMemberItem;
class ScrollWidget;
class ButtonWidget;

enum class GuildMemberOperationTypes : uint8_t { Kick = 0, KickPromote = 1, KickDemote = 2 };

/// The bubble of what the leader or the co-leader may do to a tapped member. A touch anywhere else closes it.
class GuildMemberOperationsItem : public Widget {
public:
    void ShowGuildMemberOperations(GuildMemberOperationTypes type, Vec2 memberItemPosition, Action onKickMember,
                                   Action onPromoteMember, Action onDemoteMember);
    void HideGuildMemberOperations();

private:
    void BuildLayout() override;
    void OnUpdate() override;

    Handle<Widget> _bubble, _arrowTop, _arrowBottom;
    Handle<ButtonWidget> _kickButton, _promoteButton, _demoteButton;
    Action _onKickMember, _onPromoteMember, _onDemoteMember;
    Tween _showSequence;
};

/// The player's own team: its header and its members in the backend's order. The leader kicks, promotes and
/// demotes; the co-leader kicks. Each is confirmed first and announced in the chat when the backend agreed.
class GuildInfoPage : public GuildBasePage {
public:
    explicit GuildInfoPage(GuildMenuPage& menuPage) : GuildBasePage(menuPage, GuildPages::GuildInfo) {}

    void ShowPage(const GuildInfoDTO& guildInfo);
    /// Rebuilds the list where it stands.
    void UpdatePage(const GuildInfoDTO& guildInfo);
    void HidePage() override;

    void KickMember(const std::string& userId, const std::string& userName);
    void PromoteMember(const std::string& userId, const std::string& userName);
    void PromoteMemberWithChange(const std::string& userId, const std::string& userName,
                                 const std::string& previousCoLeaderUserId,
                                 const std::string& previousCoLeaderUserName);
    void DemoteMember(const std::string& userId, const std::string& userName);
    std::string FindMemberNameFromUserId(const std::string& userId) const;

private:
    void BuildLayout() override;
    void OnCreate() override;
    void Build();
    void OnGuildInfoButtonClicked();
    void OnGuildMemberItemClicked(GuildMemberItem& row);
    void SendKickMemberMessage(const std::string& kickUserId);
    void SendPromoteMemberMessage(const std::string& promoteUserId);
    void SendDemoteMemberMessage(const std::string& demoteUserId);
    /// Sends a membership message as the player; false, and nothing sent, when the chat is not connected.
    bool SendAsPlayer(ChatMessageTypes type, BaseChatMessageDTO& message);

    std::optional<GuildInfoDTO> _guildInfo;
    Handle<GuildInfoItem> _guildInfoItem;
    Handle<ScrollWidget> _guildInfoMembersScrollRect;
    Handle<GuildMemberOperationsItem> _guildMemberOperationsItem;
    std::vector<Handle<GuildMemberItem>> _instantiatedGuildMemberItems;
};

}  // namespace tandix
