// The debug console, its gate and its overlays.

#include "debug/console/DebugConsole.h"
#include "debug/gate/DebuggerButton.h"
#include "debug/gate/DebuggerValidUsers.h"
#include "debug/overlays/FPSDisplay.h"
#include "debug/overlays/MemoryDisplay.h"
#include "debug/overlays/ResourceViewerController.h"
#include "drive/Command.h"
#include "platform/immediate/ImmediateGui.h"
#include "platform/runtime/Scenes.h"

namespace tandix {
namespace {

// Looks the button up anew on each call and throws while it does not exist, so callers need no
// null check.
DebuggerButton& Button() {
    Node* node = Scenes::PersistentRoot().FindNode("DebuggerButton");
    DebuggerButton* button = node ? node->Find<DebuggerButton>() : nullptr;
    if (!button) throw DriverError("there is no debug button yet");
    return *button;
}

// Touches count y from the opposite edge to the node's screen position, hence the flip.
Vec2 ButtonPixel() {
    return Driver::FlipY(Button().ScreenPosition());
}

// Lists the options with their current values as the console's own text. `member` is the name that
// `debug option` takes.
json::Value OptionsState() {
    DebugConsole& console = Global<DebugConsole>();
    json::Value options = json::Value::Array();
    for (const DebugOption& option : console.Options()) {
        options.Add(json::Value::Object({{"member", option.member},
                                         {"label", option.Caption()},
                                         {"category", option.category},
                                         {"sort", option.sort},
                                         {"value", console.ValueText(option)}}));
    }
    return options;
}

// debug tap | debug hold S | debug option MEMBER [VALUE] | debug close
const Command DebugCommand("debug", [](Driver& driver, Arguments& arguments, json::Value& answer) {
    const std::string what = arguments.Word();
    DebugConsole& console = Global<DebugConsole>();
    // A tap is a hold of 0 seconds, so both take the same path from touch to release.
    if (what == "tap" || what == "hold") {
        const float seconds = what == "hold" ? static_cast<float>(arguments.Number()) : 0;
        driver.Touch(TouchPhase::Began, ButtonPixel());
        driver.Wait(seconds);
        // Read while the finger is still down. `visible`, at the end, is read after the release,
        // so a script can tell whether the panel opened during the hold or on letting go.
        answer.Set("visibleWhileHeld", console.IsDebugPanelVisible());
        // The position is asked for again, because the button may have moved during the wait.
        driver.Touch(TouchPhase::Ended, ButtonPixel());
    } else if (what == "option") {
        // Options can be invoked only while the panel is open, as they would be by hand.
        if (!console.IsDebugPanelVisible()) throw DriverError("the debug panel is not open");
        const std::string member = arguments.Word();
        // A missing value is passed as 0, so `debug option MEMBER` works without one.
        const double value = arguments.IsEmpty() ? 0 : arguments.Number();
        if (!console.Invoke(member, value)) throw DriverError("no such option, or it is read-only: " + member);
        // A frame runs first, so that `visible` below is answered after the option has had a
        // chance to act.
        driver.StepFrames(1);
    } else if (what == "close") {
        console.HideDebugPanel();
        driver.StepFrames(1);
    } else {
        throw DriverError("debug tap, hold S, option MEMBER [VALUE] or close");
    }
    answer.Set("visible", console.IsDebugPanelVisible());
});

// The first four keys are present in each answer. The others are added only when the thing they
// describe exists, or for `options` when the panel is open, so a script has to allow for their
// absence.
const StateField DebugState("debug", [](Driver&) {
    DebugConsole& console = Global<DebugConsole>();
    json::Value state = json::Value::Object({
        {"started", console.IsInitialized()},
        {"visible", console.IsDebugPanelVisible()},
        {"logEntries", static_cast<int>(console.GetAllEntries().size())},
        {"windows", json::ToValue(Global<ImmediateGui>().ShownWindows())},
    });
    // Searched for here rather than through Button(), which would throw and fail the whole state
    // query before the button exists.
    if (Node* node = Scenes::PersistentRoot().FindNode("DebuggerButton")) {
        if (auto* button = node->Find<DebuggerButton>()) state.Set("button", button->IsImageEnabled());
    }
    if (console.IsDebugPanelVisible()) state.Set("options", OptionsState());
    // If there are several displays, the last one found sets the value, since they share one key.
    // The same goes for the memory text.
    for (auto* fps : Scenes::PersistentRoot().FindAllInChildren<FPSDisplay>()) state.Set("fps", fps->AverageFPS());
    for (auto* memory : Scenes::PersistentRoot().FindAllInChildren<MemoryDisplay>())
        state.Set("memory", memory->Text());
    if (ResourceViewerController* viewer = ResourceViewerController::Inst()) {
        json::Value rows = json::Value::Array();
        // A row is one text, the size first and then the description.
        for (const auto& row : viewer->Rows()) rows.Add(row.size + " " + row.description);
        state.Set("resources", json::Value::Object({{"total", viewer->TotalLine()}, {"rows", rows}}));
    }
    return state;
});

}  // namespace
}  // namespace tandix
