/*
 * Opens the debug console by a tap or by a held press. Pressing starts a timer that releasing
 * stops; if it runs out, the hold is remembered and later presses open the panel at once. Each of
 * these paths ends in OpenDebugPanel, which asks the gate again.
 */
#include "debug/gate/DebuggerButton.h"

#include "debug/console/DebugConsole.h"
#include "debug/gate/DebuggerValidUsers.h"

namespace tandix {

void DebuggerButton::OnEnable() {
    Widget::OnEnable();
    SetOnTap({this, &DebuggerButton::OpenDebugPanel});
    SetOnPress({this, [this](bool down) { down ? OnPointerDown() : OnPointerUp(); }});
    // Input stays off until the gate calls EnableDebuggerButton.
    SetImage(false);
    Global<DebugConsole>().PanelVisibilityChanged.Add(this, [](bool) {});
    ValidUsers.Initialize(*this, {this, &DebuggerButton::EnableDebuggerButton});
}

void DebuggerButton::SetImage(bool enabled) {
    _isImageEnabled = enabled;
    SetBlocksInput(enabled);
    SetSolid(enabled);
}

void DebuggerButton::OpenDebugPanel() {
    if (ValidUsers.IsValid()) Global<DebugConsole>().ShowDebugPanel(true);
}

void DebuggerButton::EnableDebuggerButton() {
    SetImage(true);
}

void DebuggerButton::OnPointerDown() {
    if (_isValid) return OpenDebugPanel();
    StartCounter();
}

void DebuggerButton::OnPointerUp() {
    StopCounter();
}

void DebuggerButton::StartCounter() {
    // A second press without a release must not leave two timers running.
    StopCounter();
    _holdCounter = Run(HoldCounter());
}

void DebuggerButton::StopCounter() {
    _holdCounter.Stop();
    _holdCounter = {};
}

Task DebuggerButton::HoldCounter() {
    co_await Seconds(HoldSeconds);
    _isValid = true;
    // The timer has run out, so its handle is dropped before the panel opens.
    _holdCounter = {};
    OpenDebugPanel();
}

}  // namespace tandix
