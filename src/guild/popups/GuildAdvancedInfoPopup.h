#pragma once

#include <optional>

#include "player/network/wire/GuildRecords.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class GuildInfoItem;
class LabelWidget;
class ScrollWidget;

/// Any team by id, with its members; joins it, applies to it, or hands over to the change-team warning. The join
/// rules are checked here only to spare the player a request the backend would refuse.
class GuildAdvancedInfoPopup : public Popup {
public:
    /// Refusals show a toast and answer false.
    bool IsJoinGuildRequirementsAppropriate(const std::string& currentGuildId, const GuildInfoDTO& newGuildInfo) const;
    bool IsPopupClosed() const { return IsClosed() || !GetNode().IsActiveInHierarchy(); }

private:
    void ArrangePopup() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void GetForeignGuildInfo(const std::string& guildId,
                             Callback<ReturnCodes, const GuildInfoDTO*> onGetForeignGuildInfo);
    void InitializeGuildInfo(const GuildInfoDTO& guildInfo);
    void OnJoinGuildButtonClicked();
    void Apply();
    void SetLoading(bool loading);

    std::optional<GuildInfoDTO> _newGuildInfo;
    Handle<Widget> _guildInfoParent, _guildDescParent, _guildMembersParent, _preloader;
    Handle<GuildInfoItem> _guildInfoItem;
    Handle<LabelWidget> _guildTotalScoreText, _guildWeeklyHelpText, _guildRequiredLevelText, _guildTeamStatusText;
    Handle<ScrollWidget> _guildMembersScrollRect;
    Handle<ButtonWidget> _joinGuildButton;
};

}  // namespace tandix
