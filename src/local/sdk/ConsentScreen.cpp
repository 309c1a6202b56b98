/*
 * Builds a dialog with two toggles whose state is kept in Prefs. A toggle stores its choice the
 * moment it changes, so Done has nothing to save: it closes the dialog and calls back.
 */
#include "local/sdk/ConsentScreen.h"

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

Ui Choice(SystemDialog& dialog, const char* caption, const std::string& name) {
    const std::string key = "local_consent_" + name;
    // Only a stored 1 shows as on. The "measure" toggle reads and writes local_consent_measure.
    const Ui toggle =
        Toggle(Prefs::GetInt(key) == 1).Named(name).OnChanged(&dialog, [key](bool isOn) { Prefs::SetInt(key, isOn); });
    return Row({Label(caption, Theme::Strong).FontSize(44).AlignLeft().Grow(), toggle}).FillWidth();
}

}  // namespace

void ShowConsentScreen(Action onClosed) {
    SystemDialog& dialog = SystemDialog::Show("Your Privacy");
    // Dismissing the dialog is a way out besides Done, so it is wired to the callback separately.
    dialog.OnDismissed = onClosed;
    dialog.Add(Picture(StandInPicture::Shield).Size(240));
    dialog.Add(Label("Choose what advertisers may do."));
    dialog.Add(
        Well({Choice(dialog, "Personalize ads", "personalise"), Choice(dialog, "Measure ads", "measure")}).Gap(12));
    dialog.Add(Button("Done").Named("consent-done").OnTap(&dialog, [&dialog, onClosed] {
        dialog.Close();
        onClosed();
    }));
}

}  // namespace tandix
