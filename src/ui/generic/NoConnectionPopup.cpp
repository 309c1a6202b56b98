/*
 * Shows one of two failure notices, chosen by whether the network is connected while the layout is
 * built.
 */
#include "ui/generic/NoConnectionPopup.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"

namespace tandix {

void NoConnectionPopup::BuildLayout() {
    // Read once, so that icon and header agree. A connection that returns later does not change an
    // open popup.
    const bool isConnected = Controllers().NetworkController->IsNetworkConnected();
    const UiList content = {
        Picture(isConnected ? Icon::Warning : Icon::NoConnection).Size(280).Bob(),
        Button("OK").Named("ok").OnTap(this, &NoConnectionPopup::OnCloseButtonClicked),
    };
    const char* header = isConnected ? "Internal server error" : "No internet connection";
    Add(Dialog(header, content).OnClose(this, &NoConnectionPopup::OnCloseButtonClicked));
}

}  // namespace tandix
