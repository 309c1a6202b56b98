#pragma once

#include "platform/runtime/Task.h"
#include "platform/ui/Widget.h"

namespace tandix {

class DebuggerValidUsers;

/// An invisible button that opens the debug console for the players the gate allows; for everybody else it lets
/// every touch through. A click opens the panel, and so does a press held for 0.5 s, after which every press does.
class DebuggerButton : public Widget {
public:
    static constexpr float HoldSeconds = 0.5f;

    explicit DebuggerButton(DebuggerValidUsers& validUsers) : ValidUsers(validUsers) {}

    void OpenDebugPanel();
    void EnableDebuggerButton();
    bool IsImageEnabled() const { return _isImageEnabled; }
    bool IsHoldValid() const { return _isValid; }

    void OnPointerDown();
    void OnPointerUp();

protected:
    void OnEnable() override;

private:
    void StartCounter();
    void StopCounter();
    Task HoldCounter();
    void SetImage(bool enabled);

    DebuggerValidUsers& ValidUsers;
    TaskHandle _holdCounter;
    bool _isValid = false;
    bool _isImageEnabled = false;
};

}  // namespace tandix
