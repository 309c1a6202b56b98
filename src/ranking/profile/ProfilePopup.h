#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "player/network/wire/GuildRecords.h"
#include "player/record/PlayerStatsDTO.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class PictureWidget;
struct GetPlayerStatsResponseDTO;

/// One statistic of the card: its name over its value.
class ProfileStatItem : public Widget {
public:
    ProfileStatItem(std::string name, Image icon) : _name(std::move(name)), _icon(std::move(icon)) {}
    void SetValue(const std::string& value);

private:
    void BuildLayout() override;

    std::string _name;
    Image _icon;
    Handle<LabelWidget> _value;
};

/// A player's card: picture, name, id, team, country, pro pass and nine statistics. The player's own card has edit
/// buttons for the sticker and the name; another player's is filled from the row it was opened from and from that
/// player's statistics on the backend.
class ProfilePopup : public Popup {
public:
    static constexpr int StatCount = 9;
    /// The texts of the nine statistics, in the card's order.
    static std::vector<std::string> FormatStats(const PlayerStatsDTO& stats);

private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void SetupUI();
    void SetupUIForRemotePlayer();
    void SetupButtons(bool isMe);
    void SetupStats(const PlayerStatsDTO& stats);
    void SetGuildName(const std::string& name);
    void OnGetRemoteStatsComplete(const GetPlayerStatsResponseDTO& answer);
    void OnGuildDataFetched(ReturnCodes code, const GuildInfoDTO* guild);
    void OnPlayerIdCopyButtonClicked();
    void OnProfileStickerEditButtonClicked();
    void OnPlayerNameEditButtonClicked();
    void OnBadgeEditButtonClicked();
    void OnCloseButtonClicked() override;

    bool _isGuildRequestRunning = false;
    Handle<PictureWidget> _picture, _regionFlag;
    Handle<Widget> _stickerEditArea, _nicknameEditArea, _redDot, _proPassHud, _proBadge, _guildRow;
    Handle<LabelWidget> _nickname, _playerId, _guildName, _regionName;
    Handle<ButtonWidget> _copyButton;
    std::vector<Handle<ProfileStatItem>> _stats;
};

/// Introduces the profile once to players past level 9. Its one button is the only way on, so that the introduction
/// ends only once the player has seen the profile; the back key does nothing.
class ProfileAnnouncementPopup : public Popup {
private:
    void BuildLayout() override;
    void OnButtonClicked();
};

/// The menu's profile button, with a red dot while the profile has something new.
class ProfileButtonUI : public Widget {
public:
    explicit ProfileButtonUI(Action onTap) : _onTap(std::move(onTap)) {}
    void UpdateUI();

private:
    void BuildLayout() override;
    void OnCreate() override;

    Action _onTap;
    Handle<Widget> _redDot;
};

}  // namespace tandix
