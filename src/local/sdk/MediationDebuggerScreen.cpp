#include "local/sdk/MediationDebuggerScreen.h"

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"

namespace tandix {
namespace {

Ui Line(const std::string& caption, const std::string& value) {
    return Row({Label(caption).FontSize(40).AlignLeft().Grow(), Label(value, Theme::Strong).FontSize(40).AlignRight()})
        .FillWidth();
}

}  // namespace

void ShowMediationDebuggerScreen(const MediationDebuggerState& state) {
    SystemDialog& dialog = SystemDialog::Show("Mediation Debugger");
    dialog.Add(Picture(StandInPicture::Cloud).Size(200));
    dialog.Add(Well({Line("SDK", state.isInitialized ? "Started" : "Not started"), Line("Network", "House ads"),
                     Line("Connection", state.isOnline ? "Online" : "Offline"), Line("Failures", state.fault),
                     Line("Country", state.countryCode.empty() ? "-" : state.countryCode)})
                   .Gap(10));
    UiList loaded;
    for (const MediationDebuggerRow& row : state.loaded) {
        const std::string detail = row.creative.empty() ? row.adUnitId : row.adUnitId + "  " + row.creative;
        loaded.push_back(Line(row.format, detail));
    }
    if (loaded.empty()) loaded.push_back(Label("No ad is loaded.").FontSize(40));
    dialog.Add(Label("Loaded ads", Theme::Strong));
    dialog.Add(Well(std::move(loaded)).Gap(10));
}

}  // namespace tandix
