#include "ui/nickname/NicknamePopup.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/record/UserController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

constexpr size_t MinLength = 3;
constexpr int MaxLength = 16;

/// Bytes of other characters, multi-byte ones included, are never letters or digits here.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool HasOnlyLettersAndDigits(std::string_view name) {
    return std::ranges::all_of(name, IsLetterOrDigit);
}

/// Null for a name that may be sent.
const char* FindFault(const std::string& name) {
    if (name.empty()) return "Nickname cannot be empty!";
    if (text::Length(name) < MinLength) return "At least 3 character needed!";
    return HasOnlyLettersAndDigits(name) ? nullptr : "Invalid character!";
}

}  // namespace

void NicknamePopup::ArrangePopup() {
    const UiList content = {
        Picture(Icon::Avatar).Size(240).Bob(),
        Label("What shall we call you?", Theme::Strong),
        TextField("Nickname")
            .MaxLength(MaxLength)
            .FillWidth()
            .Named("nickname")
            .Bind(_nicknameInputField)
            .OnChanged(this, &NicknamePopup::OnNicknameInputFieldValueChanged)
            .OnSubmit(this, &NicknamePopup::OnDoneClicked),
        Label("That name could not be saved.\nTry another!")
            .Colored(Theme::Bad)
            .FontSize(40)
            .Hidden()
            .Bind(_invalidNameText),
        Button("Done").Named("done").Bind(_doneButton).OnTap(this, &NicknamePopup::OnDoneClicked),
    };
    const DialogUi dialog = Dialog("Your Name", content);
    if (!Args<NicknamePopupArgs>().ForceRename) dialog.OnClose(this, &NicknamePopup::OnCloseButtonClicked);
    Add(dialog);

    const UserController& user = *Controllers().UserController;
    if (user.IsNicknameChanged()) _nicknameInputField->SetText(user.GetNickname());
}

// Only the last character goes, so a typed space or symbol disappears at once, while a paste that brings one in
// elsewhere keeps it, and Done then refuses the name.
void NicknamePopup::OnNicknameInputFieldValueChanged(const std::string& typed) {
    if (typed.empty() || HasOnlyLettersAndDigits(typed)) return;
    _nicknameInputField->SetText(text::Substring(typed, 0, text::Length(typed) - 1));
}

void NicknamePopup::OnDoneClicked() {
    if (!IsInteractable() || IsClosed()) return;  // the enter key gets past a blocked popup
    const std::string name = _nicknameInputField->Text();
    if (const char* fault = FindFault(name)) return Controllers().InformationTextController->ShowInfoText(fault);

    _invalidNameText->SetVisible(false);
    SetWaiting(true);
    Controllers().UserController->SetNickname(name, {this, &NicknamePopup::OnNicknameSet});
    PlayClickButtonAudio();
}

void NicknamePopup::OnNicknameSet(const NicknameInfoDTO& answer) {
    SetWaiting(false);
    if (!answer.IsOk()) return _invalidNameText->SetVisible(true);
    ClosePopup();
    Prefs::SetInt("invalid_nickname_checked", 0);  // the backend has just accepted it
}

void NicknamePopup::SetWaiting(bool waiting) {
    SetInteractable(!waiting);
    _doneButton->SetLoading(waiting);
}

}  // namespace tandix
