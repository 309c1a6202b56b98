#pragma once

#include <optional>

#include "player/network/wire/GuildEventRecords.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class CountdownLabel;
class LabelWidget;
class PictureWidget;
class ProgressBarWidget;
class ScrollWidget;

/// The team's star chest: how far the team has filled it, each member's stars, the time left, and the claim of the
/// player's share once it is full.
class GuildStarChestPopup : public Popup {
private:
    void ArrangePopup() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnActiveEvent(ReturnCodes code, const GetActiveGuildEventResponseDTO* answer);
    void ArrangeState();
    void FillChest(const GuildStarChestDTO& chest);
    void OnClaimGuildStarChestRewardButtonClicked();
    void SetLoading(bool loading);
    void ShowWarning();
    bool IsPopupClosed() const { return IsClosed() || !GetNode().IsActiveInHierarchy(); }

    std::optional<GuildStarChestDataDTO> _currentGuildStarChestDataDto;
    Handle<Widget> _content, _claimState, _preloader, _warning, _countdownRow;
    Handle<LabelWidget> _guildNameText, _progressText, _progressDescriptionText, _remainingProgressText, _warningText;
    Handle<PictureWidget> _badgeImage, _chestImage;
    Handle<ProgressBarWidget> _progressBar;
    Handle<CountdownLabel> _countdown;
    Handle<ScrollWidget> _memberList;
    Handle<ButtonWidget> _claimButton;
};

}  // namespace tandix
