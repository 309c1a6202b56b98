#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace tandix {

class ButtonWidget;
struct GuildInfoDTO;

/// A team that the player may join, in the suggestion list; `GuildSearchItem` is its twin in the search list.
class GuildSuggestItem : public Widget {
public:
    GuildSuggestItem(const GuildInfoDTO& guild, bool isAppliedToGuild, Callback<GuildSuggestItem&> onJoinGuildClicked);

    const std::string GuildId;

    /// "Waiting", greyed and disabled after an application; "Join" otherwise.
    void ChangeJoinButtonStatus(bool isAppliedToGuild);

private:
    void BuildLayout() override;

    std::string _name, _members;
    int _badgeId;
    bool _isApplied;
    Callback<GuildSuggestItem&> _onJoinGuildClicked;
    Handle<ButtonWidget> _joinButton;
};

/// A row of the search list, the same as a suggested team's.
class GuildSearchItem final : public GuildSuggestItem {
public:
    using GuildSuggestItem::GuildSuggestItem;
};

}  // namespace tandix
