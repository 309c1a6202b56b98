/*
 * Declares a two-state widget whose look is fixed at construction; code sets it silently through
 * SetOn, while a tap also calls the handler.
 */
#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

enum class ToggleLook { Switch, Checkbox };

class ToggleWidget : public Widget {
public:
    explicit ToggleWidget(bool on = false, ToggleLook look = ToggleLook::Switch);

    /// Does not call the handler.
    void SetOn(bool on, bool animate = false);
    bool IsOn() const { return _on; }
    void SetOnChanged(Callback<bool> handler) { _onChanged = std::move(handler); }

private:
    bool LooksGrey() const override { return Widget::LooksGrey() || !IsInteractable(); }
    void Draw(Painter& painter) override;
    void HandleTap(Vec2 local) override;

    Callback<bool> _onChanged;
    ToggleLook _look;
    // Far enough back that a new toggle draws settled: even at clock 0, 10 s have passed.
    double _changedAt = -10;
    bool _on = false;
};

}  // namespace tandix
