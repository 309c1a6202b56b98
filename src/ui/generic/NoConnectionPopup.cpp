#include "ui/generic/NoConnectionPopup.h"

#include "core/ControllerManager.h"
#include "platform/ui/Ui.h"
#include "player/network/NetworkController.h"
#include "ui/theme/Icon.h"

namespace tandix {

void NoConnectionPopup::BuildLayout() {
    const bool isConnected = Controllers().NetworkController->IsNetworkConnected();
    const UiList content = {
        Picture(isConnected ? Icon::Warning : Icon::NoConnection).Size(280).Bob(),
        Label(isConnected ? "Internal server error" : "No internet connection", Theme::Strong),
        Label("Please try again in a moment."),
        Button("OK").Named("ok").OnTap(this, &NoConnectionPopup::OnCloseButtonClicked),
    };
    Add(Dialog("Oops!", content).OnClose(this, &NoConnectionPopup::OnCloseButtonClicked));
}

}  // namespace tandix
