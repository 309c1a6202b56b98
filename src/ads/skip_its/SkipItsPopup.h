#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

struct SkipItPopupArgs : PopupArgs {
    /// The skip-it is spent already.
    Action OnSkipItUsed;
    Action OnWatchAdButtonClicked;
};

/// Lets the player choose between a skip-it and the video.
class SkipItsPopup : public Popup {
private:
    /// Followed by the balance; the picture is the skip-it's.
    static std::string SkipItsText();
    void BuildLayout() override;
    void OnSkipItButtonClicked();
    void OnWatchAdButtonClicked();
};

}  // namespace tandix
