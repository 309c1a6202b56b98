#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Says whether it is the connection or the server that failed, as things stand when it opens.
class NoConnectionPopup : public Popup {
    void BuildLayout() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

}  // namespace tandix
