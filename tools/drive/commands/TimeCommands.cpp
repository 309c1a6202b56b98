/*
 * Lets a script pass time in three ways. `wait` runs the driver for some seconds, `until` runs it
 * until a named condition holds, and `skip` only moves the engine's clock on, with no frames
 * stepped here.
 */
#include "drive/Command.h"
#include "drive/Observe.h"
#include "ui/popup/Popup.h"

namespace tandix {
namespace {

bool IsPopupShown(const std::string& name) {
    // The name is compared first, so the popup is asked only on a match. One still on its way in
    // does not count as shown.
    return ActivePopupName() == name && ActivePopup()->IsFullyShown();
}

const Command WaitCommand("wait", [](Driver& driver, Arguments& arguments, json::Value&) {
    driver.Wait(static_cast<float>(arguments.Number()));
});

const Command UntilCommand("until", [](Driver& driver, Arguments& arguments, json::Value&) {
    static const std::map<std::string, bool (*)(const std::string&)> Conditions = {
        {"scene", IsSceneShown},
        {"popup", IsPopupShown},
        {"text", IsTextShown},
        {"button", CanTap},
        {"no", [](const std::string& what) { return what == "popup" && ActivePopupName().empty(); }},
    };
    const std::string kind = arguments.Word();
    const std::string what = arguments.Rest();
    // Checked before the waiting starts, so that at() in the condition cannot throw.
    if (!Conditions.contains(kind)) throw DriverError("cannot wait for a " + kind);
    driver.WaitUntil(kind + " " + what, [&] { return Conditions.at(kind)(what); });
});

const Command SkipCommand("skip", [](Driver& driver, Arguments& arguments, json::Value&) {
    driver.GetEngine().clock->Advance(arguments.Number());
});

}  // namespace
}  // namespace tandix
