#pragma once

#include <string>

#include "guild/pages/GuildBasePage.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class PictureWidget;
class TextFieldWidget;

/// The form of a new team: name, description, badge, open or closed, required level; 200 gold when the backend
/// has made it.
class GuildCreatePage : public GuildBasePage {
public:
    explicit GuildCreatePage(GuildMenuPage& menuPage) : GuildBasePage(menuPage, GuildPages::GuildCreate) {}

    /// A fresh form each time: open, level 0, a random badge, empty fields.
    void ShowPage();
    void HidePage() override;
    void UpdatePage() {}
    void ShowInvalidText(const std::string& message);
    void ToggleInvalidText(bool shown);
    bool IsKeyBoardActive() const;
    void HideKeyboard();

private:
    void BuildLayout() override;
    void ArrangeAppropriateUI();
    void ShowBadge();
    void OnCreateGuildNameInputFieldValueChanged(const std::string& text);
    void OnCreateGuildDescriptionInputFieldValueChanged(const std::string& text);
    void OnSelectGuildBadgeButtonClicked();
    void OnCreateGuildStatusArrowButtonClicked();
    void OnCreateGuildMinLevelRequirementArrowButtonClicked(int changeValue);
    void OnCreateGuildButtonClicked();

    bool _guildCreateStatus = true;  // open
    int _guildCreateBadgeId = 1;
    int _guildCreateMinLevelRequirement = 0;
    Handle<TextFieldWidget> _nameField, _descriptionField;
    Handle<LabelWidget> _statusText, _minLevelText, _invalidText;
    Handle<ButtonWidget> _createButton;
    Handle<Widget> _coinImage;
    Handle<PictureWidget> _badgeImage;
};

}  // namespace tandix
