#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
struct GuildInfoDTO;

/// A team that the player may join, in the suggestion, search and ranking lists.
class GuildJoinRow : public Widget {
public:
    GuildJoinRow(const GuildInfoDTO& guild, bool isAppliedToGuild, Callback<GuildJoinRow&> onJoinGuildClicked);

    const std::string GuildId;

    /// "Waiting", greyed and disabled after an application; "Join" otherwise.
    void ChangeJoinButtonStatus(bool isAppliedToGuild);

private:
    void BuildLayout() override;

    std::string _name, _members;
    int _badgeId;
    bool _isApplied;
    Callback<GuildJoinRow&> _onJoinGuildClicked;
    Handle<ButtonWidget> _joinButton;
};

}  // namespace tandix
