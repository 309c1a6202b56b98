#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace tandix {

struct NicknameInfoDTO;

struct NicknamePopupArgs : PopupArgs {
    /// Hides the close button. The back key still closes the popup.
    bool ForceRename = false;
};

/// Where the player chooses a name of letters and digits.
class NicknamePopup : public Popup {
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnNicknameInputFieldValueChanged(const std::string& typed);
    void OnDoneClicked();
    void OnNicknameSet(const NicknameInfoDTO& answer);
    void SetWaiting(bool waiting);

    Handle<class TextFieldWidget> _nicknameInputField;
    Handle<class ButtonWidget> _doneButton;
    Handle<Widget> _invalidNameText;
};

}  // namespace tandix
