#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class GuildInfoItem;
class LabelWidget;
class TextFieldWidget;

/// The player's own team in brief, with the way to edit it (leader and co-leader) and to leave it.
class GuildBasicInfoPopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnUpdateGuildButtonClicked();
    void OnLeaveGuildButtonClicked();
};

/// The settings of the player's own team: description, required level, open or closed.
class GuildUpdatePopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnUpdateGuildStatusArrowButtonClicked();
    void OnUpdateGuildMinLevelRequirementArrowButtonClicked(int changeValue);
    void OnUpdateGuildDescriptionInputFieldValueChanged(const std::string& text);
    void OnUpdateGuildButtonClicked();
    void SetBusy(bool busy);

    bool _guildUpdateStatus = true;
    int _guildUpdateMinLevelRequirement = 0;
    Handle<TextFieldWidget> _updateGuildDescriptionInputField;
    Handle<LabelWidget> _updateGuildStatusText, _updateGuildMinLevelRequirementText;
    Handle<ButtonWidget> _updateGuildButton;
    Handle<Widget> _updateGuildMinLevelRequirementRow;  // its two arrows
    Handle<Widget> _updateGuildStatusRow;               // its two arrows
};

/// A new name for a team whose name the backend found unacceptable.
class GuildRenamePopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnGuildNameInputFieldValueChanged(const std::string& text);
    void OnDoneClicked();
    /// Too short, or a character outside letters, digits and spaces: a toast, and false.
    static bool IsCreateGuildRequirementsAppropriate(const std::string& guildName);
    void Close() { ClosePopup(); }

    Handle<TextFieldWidget> _teamNameInputField;
    Handle<LabelWidget> _invalidNameText;
    Handle<ButtonWidget> _doneButton;
};

/// The 80 badges in a recycling grid; a tap on one picks it.
class GuildBadgeSelectPopup : public Popup {
public:
    void OnBadgeSelected(int badgeId);

private:
    void ArrangePopup() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

    Callback<int> _onSelectBadge;
    Action _onClose;
    int _currentBadgeId = 0;  // the grid does not mark it
    Handle<class ZundVerticalScrollRectPoolController> _selectBadgeScrollRect;
};

}  // namespace tandix
