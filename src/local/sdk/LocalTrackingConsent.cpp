/*
 * Both prompts run through Ask, which shows a dialog and turns a button or a dismissal into yes or
 * no. The tracking answer is stored in Prefs, where GetStatus reads it; the other prompt's answer
 * goes to its caller alone.
 */
#include "local/sdk/LocalTrackingConsent.h"

#include "local/sdk/StandInPictures.h"
#include "local/sdk/SystemDialog.h"
#include "platform/storage/Prefs.h"

namespace tandix {
namespace {

constexpr const char* StatusKey = "local_tracking_status";
// These numbers are stored and also handed out as text, "2" or "3", so changing one would change
// what an answer already stored means.
constexpr int Denied = 2;
constexpr int Authorized = 3;

void Ask(const std::string& title, const std::string& question, std::function<void(bool)> onAnswered) {
    SystemDialog& dialog = SystemDialog::Show(title);
    // Called only while Ask is running, so it may capture by reference; the action it returns runs
    // later and therefore holds its own copies of the callback and the choice.
    const auto answer = [&](bool isAllowed) {
        return Action(&dialog, [&dialog, onAnswered, isAllowed] {
            dialog.Close();
            onAnswered(isAllowed);
        });
    };
    dialog.OnDismissed = {&dialog, [onAnswered] { onAnswered(false); }};
    dialog.Add(Picture(StandInPicture::Shield).Size(260));
    dialog.Add(Label(question).Plain());
    dialog.Add(Button("Allow").Named("allow").Width(560).OnTap(answer(true)));
    dialog.Add(Button("Don't Allow", Theme::Secondary).Named("deny").Width(560).OnTap(answer(false)));
}

}  // namespace

int LocalTrackingConsent::GetStatus() const {
    return Prefs::GetInt(StatusKey);
}

void LocalTrackingConsent::RequestPermission(Callback<std::string> onAnswered) {
    Ask("Tracking", "May Tandix follow what you do in other companies' apps, to show ads that suit you?",
        [onAnswered](bool isAllowed) {
            const int status = isAllowed ? Authorized : Denied;
            // Stored before the callback runs, so that GetStatus already agrees with the answer it
            // receives.
            Prefs::SetInt(StatusKey, status);
            onAnswered(std::to_string(status));
        });
}

void LocalTrackingConsent::ShowGdprDialog(const std::string& title, const std::string& message,
                                          Callback<std::string> onAnswered) {
    Ask(title, message, [onAnswered](bool isAllowed) { onAnswered(isAllowed ? "1" : "0"); });
}

}  // namespace tandix
